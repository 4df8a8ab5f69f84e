/*
 * Works out, for one state of the program's view, which controls can take the keyboard and where
 * the focus goes when that state changes. The constructor fills tables by control position: it
 * carries bounds and visibility down from parent to child and sorts the tab stops. The queries
 * look a name up once and then read these tables. TakesKeysAt joins all the conditions, and the
 * tab list, the next stop, the focus change and the Escape command rest on it. Nothing is updated
 * later, so a changed view needs a new object.
 */
#include "program/KeyboardAccess.h"

#include <algorithm>

namespace sw {

namespace {

// The panels that open and close: the view field that shows each, the
// command of the button that opens it, and the command Escape sends while
// it is open (none for the info panel, which is left by "zum Programm").
struct PanelRule
{
    ViewField Field;
    Command Opens;
    std::optional<Command> Escape;
};

// The order matters when both panels change at once: FocusAfter answers for the first changed one
// that gives a result.
constexpr PanelRule PanelRules[] = {
    {ViewField::DataPanelShown, Command::ShowData, Command::CloseData},
    {ViewField::InfoPanelShown, Command::ShowInfo, std::nullopt},
};

bool Overlap(const Bounds& a, const Bounds& b)
{
    // The comparisons are strict, so rectangles that only touch do not overlap: with columns 0 to
    // 9 beside a control at Left 10, the test 10 < 10 fails.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

} // namespace

KeyboardAccess::Inputs KeyboardAccess::Inputs::Of(const ProgramView& view)
{
    // Filled by position, so the order must match the fields of Inputs; two swapped bools would
    // still compile.
    return {
        view.DataPanelShown,     view.InfoPanelShown, view.DataButtonShown, view.DataButtonEnabled,
        view.DiagramButtonShown, view.CardEntry,      view.Closed};
}

// Keeps a reference to the window definition, which must outlive this object, but copies what it
// needs of the view.
KeyboardAccess::KeyboardAccess(const WindowDefinition& window, const ProgramView& view,
                               Arrangement arrangement)
    : window_(window), view_(Inputs::Of(view))
{
    const auto controls = window_.Controls;
    parent_.assign(controls.size(), None);
    bounds_.resize(controls.size());
    shown_.assign(controls.size(), false);
    // Parents come before their children.
    for (std::size_t k = 0; k < controls.size(); ++k) {
        const ControlDefinition& control = controls[k];
        bounds_[k] = control.BoundsIn(arrangement);
        shown_[k] = ShownItself(control);
        // Only earlier controls are searched, so the parent's bounds are already in client-area
        // coordinates and its visibility already includes its own parents. One addition per level
        // is enough: a child at Left 8 in a parent at 100 ends at 108.
        for (std::size_t p = 0; p < k && !control.Parent.empty(); ++p) {
            if (controls[p].Name == control.Parent) {
                parent_[k] = p;
                bounds_[k].Left += bounds_[p].Left;
                bounds_[k].Top += bounds_[p].Top;
                shown_[k] = shown_[k] && shown_[p];
                break;
            }
        }
        if (control.TabIndex >= 0) {
            tabOrder_.push_back(k);
        }
    }
    // Stable, so controls with equal TabIndex keep the definition's order.
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(), [&controls](std::size_t a, std::size_t b) {
        return controls[a].TabIndex < controls[b].TabIndex;
    });
}

std::size_t KeyboardAccess::IndexOf(std::string_view name) const
{
    const auto controls = window_.Controls;
    for (std::size_t k = 0; k < controls.size() && !name.empty(); ++k) {
        if (controls[k].Name == name) {
            return k;
        }
    }
    return None;
}

bool KeyboardAccess::ShownItself(const ControlDefinition& control) const
{
    switch (control.Shows.Field) {
    case ViewField::DataPanelShown:
        return view_.DataPanelShown;
    case ViewField::InfoPanelShown:
        return view_.InfoPanelShown;
    case ViewField::DataButton:
        return view_.DataButtonShown;
    case ViewField::DiagramButtonShown:
        return view_.DiagramButtonShown;
    case ViewField::InfoCard:
        // Until a planet is chosen the cards keep their visibility at start.
        return view_.CardEntry == Entry::NoData
                   ? !control.Has(ControlFlags::Hidden)
                   : static_cast<int32_t>(view_.CardEntry) == control.Shows.Index;
    default:
        return !control.Has(ControlFlags::Hidden);
    }
}

bool KeyboardAccess::Enabled(const ControlDefinition& control) const
{
    return control.Shows.Field != ViewField::DataButton || view_.DataButtonEnabled;
}

bool KeyboardAccess::Shown(std::string_view name) const
{
    const std::size_t index = IndexOf(name);
    return index != None && shown_[index];
}

std::vector<std::size_t> KeyboardAccess::Branch(std::size_t index) const
{
    std::vector<std::size_t> branch;
    // Ends because a parent's position is always smaller than its child's.
    for (std::size_t k = index; k != None; k = parent_[k]) {
        branch.push_back(k);
    }
    std::reverse(branch.begin(), branch.end()); // the window's own child first
    return branch;
}

bool KeyboardAccess::Above(std::size_t upper, std::size_t lower) const
{
    const std::vector<std::size_t> a = Branch(upper);
    const std::vector<std::size_t> b = Branch(lower);
    // The first difference is where the branches part. For branches 2, 5 and 2, 7 it compares 5
    // with 7, so the control at 7 and everything inside it lies above. If one branch is the start
    // of the other, there is no such pair.
    const auto [differ, other] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // One inside the other: a parent never covers its children, and a child
    // lies inside its parent rather than over it.
    if (differ == a.end() || other == b.end()) {
        return false;
    }
    // Siblings stack in the definition's order, the later one above.
    return *differ > *other;
}

bool KeyboardAccess::CoveredAt(std::size_t index) const
{
    for (std::size_t k = 0; k < bounds_.size(); ++k) {
        // Only the covering control has to be shown; the covered one is not checked, so a hidden
        // control can count as covered.
        if (k != index && shown_[k] && Overlap(bounds_[k], bounds_[index]) && Above(k, index)) {
            return true;
        }
    }
    return false;
}

bool KeyboardAccess::Covered(std::string_view name) const
{
    const std::size_t index = IndexOf(name);
    return index != None && CoveredAt(index);
}

bool KeyboardAccess::TakesKeysAt(std::size_t index) const
{
    const ControlDefinition& control = window_.Controls[index];
    // CoveredAt comes last because it scans all controls and builds branches for those that
    // overlap.
    return control.TabIndex >= 0 && !view_.Closed && Enabled(control) && shown_[index] &&
           !CoveredAt(index);
}

bool KeyboardAccess::TakesKeys(std::string_view name) const
{
    const std::size_t index = IndexOf(name);
    return index != None && TakesKeysAt(index);
}

std::vector<std::string_view> KeyboardAccess::TabStops() const
{
    std::vector<std::string_view> names;
    for (const std::size_t k : tabOrder_) {
        if (TakesKeysAt(k)) {
            names.push_back(window_.Controls[k].Name);
        }
    }
    return names;
}

std::vector<std::string_view> KeyboardAccess::Unreachable() const
{
    std::vector<std::string_view> names;
    for (const std::size_t k : tabOrder_) {
        if (view_.Closed || CoveredAt(k)) {
            names.push_back(window_.Controls[k].Name);
        }
    }
    return names;
}

std::string_view KeyboardAccess::NextTabStop(std::string_view name) const
{
    const std::size_t index = IndexOf(name);
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), index);
    if (at == tabOrder_.end()) {
        return {};
    }
    const auto start = static_cast<std::size_t>(at - tabOrder_.begin());
    // The last step returns to the start, so the named control itself is the answer when no other
    // takes keys. With four stops and start 2 the order is 3, 0, 1, 2.
    for (std::size_t step = 1; step <= tabOrder_.size(); ++step) {
        const std::size_t k = tabOrder_[(start + step) % tabOrder_.size()];
        if (TakesKeysAt(k)) {
            return window_.Controls[k].Name;
        }
    }
    return {};
}

std::string_view KeyboardAccess::FocusAfter(const ProgramView& before,
                                            std::string_view focused) const
{
    if (view_.Closed) {
        return {};
    }
    // Built with the default arrangement, which is enough because only Shown is asked of it and
    // visibility does not depend on bounds.
    const KeyboardAccess was(window_, before);
    for (const PanelRule& rule : PanelRules) {
        const auto panel = std::find_if(
            window_.Controls.begin(), window_.Controls.end(),
            [&rule](const ControlDefinition& c) { return c.Shows.Field == rule.Field; });
        if (panel == window_.Controls.end()) {
            continue;
        }
        const bool shown = Shown(panel->Name);
        if (shown == was.Shown(panel->Name)) {
            continue;
        }
        if (shown) {
            // Opened: its first control that takes keys.
            const auto panelIndex = static_cast<std::size_t>(panel - window_.Controls.begin());
            for (const std::size_t k : tabOrder_) {
                bool inside = false;
                // Climbs through all ancestors, so controls nested deeper in the panel count too,
                // but the panel itself does not.
                for (std::size_t p = parent_[k]; p != None && !inside; p = parent_[p]) {
                    inside = p == panelIndex;
                }
                if (inside && TakesKeysAt(k)) {
                    return window_.Controls[k].Name;
                }
            }
            return {};
        }
        // Closed: back to the button that opens it.
        for (const ControlDefinition& control : window_.Controls) {
            if (control.Event == Sends(rule.Opens)) {
                return TakesKeys(control.Name) ? control.Name : NextTabStop(control.Name);
            }
        }
    }
    // Reached when no panel change settled the focus. A focused control that still takes keys
    // keeps it; one that is no tab stop gives an empty result.
    if (!focused.empty() && !TakesKeys(focused)) {
        return NextTabStop(focused);
    }
    return {};
}

std::optional<Command> KeyboardAccess::EscapeCommand() const
{
    for (const PanelRule& rule : PanelRules) {
        if (!rule.Escape) {
            continue;
        }
        // The panel's own button that sends the command, seen and reachable.
        for (std::size_t k = 0; k < parent_.size(); ++k) {
            const std::size_t p = parent_[k];
            // Only a direct child of the panel counts. The test against None must come first,
            // since p is then used as a position.
            if (p != None && window_.Controls[p].Shows.Field == rule.Field &&
                window_.Controls[k].Event == Sends(*rule.Escape) && TakesKeysAt(k)) {
                return rule.Escape;
            }
        }
    }
    return std::nullopt;
}

} // namespace sw
