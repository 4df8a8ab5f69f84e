// Which controls the keyboard reaches, for both front ends: a control that a
// shown panel covers takes no focus and no keys; an opened panel takes the
// focus and gives it back to the button that opened it; Escape closes the data
// panel. And the page's document order, which must give the desktop's tab
// order without changing what lies over what.
#include "program/KeyboardAccess.h"
#include "program/LayoutScript.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

using Names = std::vector<std::string_view>;

// Test names from the table rows' name field.
struct RowName
{
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

Program Started()
{
    return Program(PixelImage(740, 500, MakeRgb(238, 238, 238)));
}

// Button numbers (Button<n>) and radio numbers, as a user presses them: a
// positive n is Button<n>, a negative one RadioButton<-n>; each sends the
// event the window definition gives its control.
void Play(Program& program, const std::vector<int32_t>& steps)
{
    for (const int32_t n : steps) {
        const std::string name = (n > 0 ? "Button" : "RadioButton") + std::to_string(n > 0 ? n : -n);
        const ControlDefinition* control = Form1().Find(name);
        ASSERT_NE(control, nullptr) << name;
        if (control->Event.Kind == EventKind::Command) {
            program.Press(static_cast<Command>(control->Event.Value));
        } else if (control->Event.Kind == EventKind::Choose) {
            program.Choose(static_cast<Entry>(control->Event.Value));
        }
        program.Finish();
    }
}

// The window's controls outside the panels that take keys with a planet
// chosen, in tab order; "Daten " where given.
Names ProgramStops(bool data)
{
    Names stops = {
        "ScrollBar1",    "ScrollBar2",    "ScrollBar3",    "ScrollBar4",    "ScrollBar5",
        "Edit1",         "Edit2",         "Edit3",         "Edit4",         "Edit6",
        "Edit7",         "Edit5",         "RadioButton1",  "RadioButton2",  "RadioButton3",
        "RadioButton4",  "Button6",       "RadioButton5",  "RadioButton6",  "RadioButton7",
        "RadioButton8",  "RadioButton9",  "RadioButton10", "RadioButton11", "Button7",
        "RadioButton12", "RadioButton15", "RadioButton13", "Button1",       "Button2",
        "Button5",       "Button9",       "Button11",      "Button3",       "Button4"};
    if (!data) {
        stops.erase(std::find(stops.begin(), stops.end(), "Button6"));
    }
    return stops;
}

Names DataPanelStops()
{
    Names stops = ProgramStops(true);
    const auto six = std::find(stops.begin(), stops.end(), "Button6");
    stops.erase(six);
    stops.insert(std::find(stops.begin(), stops.end(), "RadioButton10"), "Button10");
    stops.insert(std::find(stops.begin(), stops.end(), "Button3"), {"StringGrid1", "Button8"});
    return stops;
}

struct StateRow
{
    std::string name;
    std::vector<int32_t> steps;
    Names stops;             // the controls that take keys, in tab order
    std::size_t unreachable; // tab stops covered (all 40 after "Ende"); with the data
                             // panel open "Diagramm" covers the hidden "Daten "
    bool escape;             // Escape closes the data panel
};

void PrintTo(const StateRow& row, std::ostream* os)
{
    *os << row.name;
}

const StateRow States[] = {
    // Only "zum Programm" on the info page; everything else lies beneath it.
    {"StartWithTheInfoPanel", {}, {"Button12"}, 39, false},
    {"ProgramWithoutData", {12}, ProgramStops(false), 0, false},
    {"ProgramWithAnEntry", {12, -1}, ProgramStops(true), 0, false},
    // The data panel covers the diagram only: the groups stay reachable.
    {"DataPanelOpen", {12, -1, 6}, DataPanelStops(), 1, true},
    {"InfoPanelOverTheDataPanel", {12, -1, 6, 5}, {"Button12"}, 39, false},
    {"DataPanelClosedByDiagramm", {12, -1, 6, 10}, ProgramStops(true), 0, false},
    {"AfterEnde", {12, -1, 2}, {}, 40, false},
    {"AfterEndeOnTheInfoPage", {2}, {}, 40, false},
};

class KeyboardState : public testing::TestWithParam<StateRow>
{
};

TEST_P(KeyboardState, OnlyWhatIsSeenTakesKeys)
{
    const StateRow& row = GetParam();
    Program program = Started();
    Play(program, row.steps);
    const KeyboardAccess access(Form1(), program.View());

    EXPECT_EQ(access.TabStops(), row.stops);
    EXPECT_EQ(access.Unreachable().size(), row.unreachable);
    EXPECT_EQ(access.EscapeCommand().has_value(), row.escape);
    if (row.escape) {
        EXPECT_EQ(*access.EscapeCommand(), Command::CloseData);
    }
    // Every control that takes keys is shown and uncovered.
    for (const std::string_view name : row.stops) {
        EXPECT_TRUE(access.Shown(name)) << name;
        EXPECT_FALSE(access.Covered(name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyboardState, testing::ValuesIn(States), RowName());

// The cases the covering rule turns on: the stacking where branches meet, a
// parent never covering its children, hidden controls covering nothing.
TEST(KeyboardAccess, CoveringFollowsTheStackingOfTheBranches)
{
    Program program = Started();
    const KeyboardAccess start(Form1(), program.View());
    EXPECT_TRUE(start.Covered("Button2")) << "\"Ende\" beneath the info panel";
    EXPECT_TRUE(start.Covered("ScrollBar1"));
    EXPECT_TRUE(start.Covered("GroupBox5")) << "painted before Panel3";
    EXPECT_FALSE(start.Covered("Button12")) << "inside the info panel, not under it";
    EXPECT_TRUE(start.Covered("Panel3")) << "the title strip lies over the info panel";
    EXPECT_FALSE(start.Covered("Panel2"));
    EXPECT_FALSE(start.TakesKeys("Image7")) << "no tab stop";

    Play(program, {12});
    const KeyboardAccess shown(Form1(), program.View());
    EXPECT_FALSE(shown.Covered("GroupBox1")) << "its own children lie inside it";
    EXPECT_FALSE(shown.Covered("Button6")) << "the hidden \"Diagramm\" in its place covers nothing";
    EXPECT_FALSE(shown.Covered("StringGrid1"));
    EXPECT_FALSE(shown.TakesKeys("StringGrid1")) << "on the hidden data panel";
    EXPECT_TRUE(shown.Shown("Button6"));
    EXPECT_FALSE(shown.TakesKeys("Button6")) << "disabled without a planet's data";

    // With the data panel open "Diagramm" lies over the hidden "Daten ".
    Play(program, {-1, 6});
    const KeyboardAccess data(Form1(), program.View());
    EXPECT_TRUE(data.Covered("Button6"));
    EXPECT_TRUE(data.TakesKeys("Button10"));
    EXPECT_TRUE(data.Covered("Image1")) << "beneath the data panel";
}

// The focus: a panel opened takes it, closed gives it back.
struct FocusRow
{
    std::string name;
    std::vector<int32_t> before; // steps to the state the front end shows
    std::vector<int32_t> event;  // the steps of the event
    std::string focused;         // the control with the focus before
    std::string expected;        // empty: the focus stays
};

void PrintTo(const FocusRow& row, std::ostream* os)
{
    *os << row.name;
}

const FocusRow FocusRows[] = {
    {"InfoOpensOnZumProgramm", {12}, {5}, "Button5", "Button12"},
    {"ZumProgrammBackToInfo", {12, 5}, {12}, "Button12", "Button5"},
    {"ZumProgrammAtStartToInfo", {}, {12}, "Button12", "Button5"},
    {"DatenOpensOnTheTable", {12, -1}, {6}, "Button6", "StringGrid1"},
    {"XBackToDaten", {12, -1, 6}, {8}, "Button8", "Button6"},
    {"DiagrammBackToDaten", {12, -1, 6}, {10}, "Button10", "Button6"},
    {"UnknownFocusBackToDaten", {12, -1, 6}, {8}, "", "Button6"},
    // "keine Daten" chosen with the panel open closes it; "Daten " is
    // disabled and hidden, so the next control in tab order: the radio button.
    {"KeineDatenClosesThePanel", {12, -1, 6}, {-5}, "RadioButton5", "RadioButton5"},
    {"InfoOverTheDataPanel", {12, -1, 6}, {5}, "Button5", "Button12"},
    {"BackFromInfoToInfo", {12, -1, 6, 5}, {12}, "Button12", "Button5"},
    {"SliderKeepsTheFocus", {12, -1}, {7}, "Button7", ""},
    {"AfterEndeNothing", {12}, {2}, "Button2", ""},
};

class KeyboardFocus : public testing::TestWithParam<FocusRow>
{
};

TEST_P(KeyboardFocus, GoesToThePanelAndBack)
{
    const FocusRow& row = GetParam();
    Program program = Started();
    Play(program, row.before);
    const ProgramView before = program.View();
    Play(program, row.event);
    const KeyboardAccess access(Form1(), program.View());
    const std::string_view target = access.FocusAfter(before, row.focused);
    EXPECT_EQ(target, row.expected);
    if (!target.empty()) {
        EXPECT_TRUE(access.TakesKeys(target));
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyboardFocus, testing::ValuesIn(FocusRows), RowName());

// The compact column lays the data panel over the sliders too: there they
// take no keys while it is open, while on the desktop they stay beside it.
TEST(KeyboardAccess, CoveringFollowsTheArrangementShown)
{
    Program program = Started();
    Play(program, {12, -1, 6});
    ASSERT_TRUE(program.View().DataPanelShown);
    const KeyboardAccess desktop(Form1(), program.View());
    const KeyboardAccess compact(Form1(), program.View(), Arrangement::Compact);
    for (const std::string_view slider :
         {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5"}) {
        EXPECT_TRUE(desktop.TakesKeys(slider)) << slider;
        EXPECT_FALSE(compact.TakesKeys(slider)) << slider;
    }
    EXPECT_TRUE(compact.TakesKeys("Button8")) << "\"X\" on the panel";
    EXPECT_TRUE(compact.TakesKeys("RadioButton1")) << "the planets below the panel";
    Play(program, {8});
    const KeyboardAccess closed(Form1(), program.View(), Arrangement::Compact);
    EXPECT_TRUE(closed.TakesKeys("ScrollBar1"));
}

TEST(KeyboardAccess, NextTabStopGoesRoundAndSkipsWhatTakesNoKeys)
{
    Program program = Started();
    Play(program, {12});
    const KeyboardAccess access(Form1(), program.View());
    EXPECT_EQ(access.NextTabStop("RadioButton4"), "RadioButton5") << "\"Daten \" is disabled";
    EXPECT_EQ(access.NextTabStop("Button4"), "ScrollBar1");
    EXPECT_EQ(access.NextTabStop("Edit4"), "Edit6") << "Edit8 is never shown";
    EXPECT_EQ(access.NextTabStop("NoSuchControl"), "");
}

// --- the page's document order --------------------------------------------------

TEST(DocumentOrder, HoldsEveryControlOnceParentsFirst)
{
    const Names order = DocumentOrder(Form1());
    ASSERT_EQ(order.size(), Form1().Controls.size());
    for (const ControlDefinition& control : Form1().Controls) {
        const auto at = std::find(order.begin(), order.end(), control.Name);
        ASSERT_NE(at, order.end()) << control.Name;
        if (!control.Parent.empty()) {
            EXPECT_LT(std::find(order.begin(), order.end(), control.Parent), at) << control.Name;
        }
    }
}

TEST(DocumentOrder, GivesTheTabOrder)
{
    std::vector<int32_t> tabs;
    for (const std::string_view name : DocumentOrder(Form1())) {
        if (const int32_t tab = Form1().Find(name)->TabIndex; tab >= 0) {
            tabs.push_back(tab);
        }
    }
    ASSERT_EQ(tabs.size(), 40u);
    EXPECT_TRUE(std::is_sorted(tabs.begin(), tabs.end()));
}

// Two siblings that the document order puts the other way round than the
// painting order must not overlap, or the later one in the document would
// be painted over the other. The window's own children are exempt: the
// page's stylesheet stacks each of them by its z-index.
TEST(DocumentOrder, SwapsOnlySiblingsThatDoNotOverlap)
{
    const Names order = DocumentOrder(Form1());
    const auto position = [&order](std::string_view name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    const auto controls = Form1().Controls;
    int swapped = 0;
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            if (controls[a].Parent != controls[b].Parent ||
                position(controls[a].Name) < position(controls[b].Name)) {
                continue;
            }
            ++swapped;
            if (controls[a].Parent.empty()) {
                continue;
            }
            const Bounds p = controls[a].BoundsIn();
            const Bounds q = controls[b].BoundsIn();
            const bool overlap = p.Left < q.Left + q.Width && q.Left < p.Left + p.Width &&
                                 p.Top < q.Top + q.Height && q.Top < p.Top + p.Height;
            EXPECT_FALSE(overlap) << controls[a].Name << " and " << controls[b].Name;
        }
    }
    EXPECT_GT(swapped, 0) << "the painting order is not the tab order";
}

TEST(DocumentOrder, IsInTheLayoutScript)
{
    const std::string script = LayoutScript(Form1());
    const std::size_t from = script.find("const DocumentOrder = [");
    ASSERT_NE(from, std::string::npos);
    std::size_t at = from;
    for (const std::string_view name : DocumentOrder(Form1())) {
        at = script.find("'" + std::string(name) + "',", at);
        ASSERT_NE(at, std::string::npos) << name;
    }
}

} // namespace
} // namespace sw::test
