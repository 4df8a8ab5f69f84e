// Which of the window's controls the keyboard may reach, decided once for
// every front end from the window definition (parents, bounds, painting order,
// tab order) and the program's view (which panels and buttons are shown,
// "Ende"): no key may act on a control the user cannot see.
//
// Covered: another shown control overlaps it (their bounds in the client
// area share at least one pixel), is painted above it, and is not one of its
// parents. Two controls stack where their branches meet: the window's own
// children in their painting order (Panel3 over the groups, Panel1 over the
// diagram), and so each parent's children. A label's bounds have no width
// (it follows its caption), so a label covers nothing.
//
// Takes keys: a tab stop (TabIndex >= 0) that is shown with all its parents,
// enabled ("Daten " only while a planet is selected), not covered, while the
// program runs (not after "Ende"). Any other control takes no focus and no
// keys.
//
// Focus: when a panel opens, the first of its controls in tab order that takes
// keys gets the focus ("zum Programm" on the info panel, the table on the data
// panel); when it closes, the button that opens it ("Info", "Daten ") gets it
// back, or, when that one takes no keys now, the next control in tab order
// that does. Escape closes the data panel while its "X" takes keys.
#pragma once

#include "program/ProgramView.h"
#include "program/WindowDefinition.h"

#include <optional>
#include <string_view>
#include <vector>

namespace sw {

class KeyboardAccess
{
public:
    // What the rule reads of the program's view: which panels, buttons and
    // card are shown, whether "Daten " is enabled, and "Ende". Views with the
    // same inputs get the same answers (a slider changes none of them).
    struct Inputs
    {
        bool DataPanelShown = false;
        bool InfoPanelShown = false;
        bool DataButtonShown = false;
        bool DataButtonEnabled = false;
        bool DiagramButtonShown = false;
        Entry CardEntry = Entry::NoData;
        bool Closed = false;

        static Inputs Of(const ProgramView& view);
        bool operator==(const Inputs&) const = default;
    };

    // Covering is decided with the controls' bounds in the arrangement the
    // front end shows (in the compact column the data panel also covers the
    // sliders).
    KeyboardAccess(const WindowDefinition& window, const ProgramView& view,
                   Arrangement arrangement = Arrangement::Desktop);

    // The control and all its parents are shown.
    bool Shown(std::string_view name) const;
    // A shown control above it overlaps it (see above).
    bool Covered(std::string_view name) const;
    bool TakesKeys(std::string_view name) const;

    // The controls that take keys, in tab order.
    std::vector<std::string_view> TabStops() const;
    // The tab stops that are covered, or all of them after "Ende": a front
    // end that keeps hidden and disabled controls out of the keyboard's way
    // anyway makes these unreachable too.
    std::vector<std::string_view> Unreachable() const;
    // The first control after the named one in tab order (going round) that
    // takes keys; empty for none.
    std::string_view NextTabStop(std::string_view name) const;

    // Where the focus goes now that the view has changed from before (the
    // state the front end showed) to this one; focused is the control with
    // the focus, empty when unknown. Empty: the focus stays where it is.
    std::string_view FocusAfter(const ProgramView& before, std::string_view focused = {}) const;

    // The command the Escape key sends: closing the data panel while its "X"
    // takes keys.
    std::optional<Command> EscapeCommand() const;

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // The control's position in the definition; None for an unknown name.
    std::size_t IndexOf(std::string_view name) const;
    bool ShownItself(const ControlDefinition& control) const;
    bool Enabled(const ControlDefinition& control) const;
    bool CoveredAt(std::size_t index) const;
    bool TakesKeysAt(std::size_t index) const;
    // The control with this position, its parent, ... up to the window's
    // own child.
    std::vector<std::size_t> Branch(std::size_t index) const;
    bool Above(std::size_t upper, std::size_t lower) const;

    const WindowDefinition& window_;
    Inputs view_;
    // By the controls' positions in the definition, worked out once: the
    // parent's position (None for the window's own children), the bounds in
    // the client area, shown with all parents.
    std::vector<std::size_t> parent_;
    std::vector<Bounds> bounds_;
    std::vector<bool> shown_;
    // The tab stops' positions in tab order.
    std::vector<std::size_t> tabOrder_;
};

} // namespace sw
