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

constexpr PanelRule PanelRules[] = {
    {ViewField::DataPanelShown, Command::ShowData, Command::CloseData},
    {ViewField::InfoPanelShown, Command::ShowInfo, std::nullopt},
};

bool Overlap(const Bounds& a, const Bounds& b)
{
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

} // namespace

KeyboardAccess::KeyboardAccess(const WindowDefinition& window, const ProgramView& view)
    : window_(window), view_(view)
{
}

const ControlDefinition* KeyboardAccess::Find(std::string_view name) const
{
    return name.empty() ? nullptr : window_.Find(name);
}

bool KeyboardAccess::ShownItself(const ControlDefinition& control) const
{
    switch (control.Shows.Field) {
    case ViewField::DataPanelShown:
        return view_.Panel1Visible;
    case ViewField::InfoPanelShown:
        return view_.Panel3Visible;
    case ViewField::DataButton:
        return view_.Button6Visible;
    case ViewField::DiagramButtonShown:
        return view_.Button10Visible;
    case ViewField::InfoCard:
        // Until a planet is chosen the cards keep their visibility at start.
        return view_.InfoCard.empty() ? !control.Has(ControlFlags::Hidden)
                                      : view_.InfoCard == control.Name;
    default:
        return !control.Has(ControlFlags::Hidden);
    }
}

bool KeyboardAccess::Enabled(const ControlDefinition& control) const
{
    return control.Shows.Field != ViewField::DataButton || view_.Button6Enabled;
}

bool KeyboardAccess::Shown(std::string_view name) const
{
    const ControlDefinition* control = Find(name);
    if (!control) {
        return false;
    }
    for (; control; control = Find(control->Parent)) {
        if (!ShownItself(*control)) {
            return false;
        }
    }
    return true;
}

std::vector<std::size_t> KeyboardAccess::Branch(std::size_t index) const
{
    std::vector<std::size_t> branch;
    const auto controls = window_.Controls;
    for (const ControlDefinition* control = &controls[index]; control;
         control = Find(control->Parent)) {
        branch.push_back(static_cast<std::size_t>(control - controls.data()));
    }
    std::reverse(branch.begin(), branch.end()); // the window's own child first
    return branch;
}

bool KeyboardAccess::Above(std::size_t upper, std::size_t lower) const
{
    const std::vector<std::size_t> a = Branch(upper);
    const std::vector<std::size_t> b = Branch(lower);
    const auto [differ, other] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // One inside the other: a parent never covers its children, and a child
    // lies inside its parent rather than over it.
    if (differ == a.end() || other == b.end()) {
        return false;
    }
    // Siblings stack in the definition's order, the later one above.
    return *differ > *other;
}

bool KeyboardAccess::Covered(std::string_view name) const
{
    const ControlDefinition* control = Find(name);
    if (!control) {
        return false;
    }
    const auto controls = window_.Controls;
    const auto index = static_cast<std::size_t>(control - controls.data());
    const Bounds bounds = window_.AbsoluteBounds(name);
    for (std::size_t k = 0; k < controls.size(); ++k) {
        if (k != index && Overlap(window_.AbsoluteBounds(controls[k].Name), bounds) &&
            Above(k, index) && Shown(controls[k].Name)) {
            return true;
        }
    }
    return false;
}

bool KeyboardAccess::TakesKeys(std::string_view name) const
{
    const ControlDefinition* control = Find(name);
    return control && control->TabIndex >= 0 && !view_.Closed && Enabled(*control) && Shown(name) &&
           !Covered(name);
}

std::vector<const ControlDefinition*> KeyboardAccess::TabOrder() const
{
    std::vector<const ControlDefinition*> stops;
    for (const ControlDefinition& control : window_.Controls) {
        if (control.TabIndex >= 0) {
            stops.push_back(&control);
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto* a, const auto* b) { return a->TabIndex < b->TabIndex; });
    return stops;
}

std::vector<std::string_view> KeyboardAccess::TabStops() const
{
    std::vector<std::string_view> names;
    for (const ControlDefinition* control : TabOrder()) {
        if (TakesKeys(control->Name)) {
            names.push_back(control->Name);
        }
    }
    return names;
}

std::vector<std::string_view> KeyboardAccess::Unreachable() const
{
    std::vector<std::string_view> names;
    for (const ControlDefinition* control : TabOrder()) {
        if (view_.Closed || Covered(control->Name)) {
            names.push_back(control->Name);
        }
    }
    return names;
}

std::string_view KeyboardAccess::NextTabStop(std::string_view name) const
{
    const std::vector<const ControlDefinition*> order = TabOrder();
    const auto at = std::find_if(order.begin(), order.end(),
                                 [name](const auto* control) { return control->Name == name; });
    if (at == order.end()) {
        return {};
    }
    const auto start = static_cast<std::size_t>(at - order.begin());
    for (std::size_t step = 1; step <= order.size(); ++step) {
        const ControlDefinition* control = order[(start + step) % order.size()];
        if (TakesKeys(control->Name)) {
            return control->Name;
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
            for (const ControlDefinition* control : TabOrder()) {
                bool inside = false;
                for (const ControlDefinition* p = Find(control->Parent); p && !inside;
                     p = Find(p->Parent)) {
                    inside = p == &*panel;
                }
                if (inside && TakesKeys(control->Name)) {
                    return control->Name;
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
        for (const ControlDefinition& control : window_.Controls) {
            const ControlDefinition* parent = Find(control.Parent);
            if (parent && parent->Shows.Field == rule.Field &&
                control.Event == Sends(*rule.Escape) && TakesKeys(control.Name)) {
                return rule.Escape;
            }
        }
    }
    return std::nullopt;
}

} // namespace sw
