// The window definition against the window's layout tables: every control's
// kind, parent, bounds, caption and visibility at start, the slider ranges,
// fonts and colours; and the definition's own rules (names unique, parents
// first, one tab order, every event and view field where a front end looks
// for it). The Qt window's widget tests check that the built window is this
// definition; the page's layout table is written from it.
#include "program/LayoutScript.h"
#include "program/WindowDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// One expected control, written out independently of Form1() so that the table and the definition
// can disagree. ControlLayout runs one test per row, and HoldsExactlyTheTablesControls compares
// the row count with the definition's.
struct ControlRow
{
    // The lookup key for Find, and also the suffix of the generated test's name. It must therefore
    // be unique among the rows and made of letters, digits or underscores, as GoogleTest requires.
    std::string name;
    ControlKind kind;
    std::string parent; // empty for the window's own controls
    // In desktop pixels, relative to the parent, not to the window. Labels are entered with width
    // 0, and that 0 is compared like any other number.
    int32_t left, top, width, height;
    const char* caption; // null: not checked
    bool visible;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ControlRow. Without it, a row would be printed as a dump of its bytes, and a failing case
// would be hard to recognise.
void PrintTo(const ControlRow& row, std::ostream* os)
{
    *os << row.name;
}

using K = ControlKind;

// Rows are looked up by name, so their order has no effect on the result. Stacking and parent
// order are tested separately below. Button6 and Button10 share the place 16, 288 in GroupBox3,
// which works because one of them starts hidden. The same holds for the cards in Panel1, which lie
// on one another at 168, 16.
const ControlRow Controls[] = {
    {"Image1", K::Diagram, "", 8, 8, 740, 500, nullptr, true},
    {"PaintBox1", K::PaintBox, "", 48, 8, 698, 500, nullptr, true},
    {"GroupBox1", K::Group, "", 8, 512, 740, 193, " Parameter ", true},
    {"GroupBox2", K::Group, "", 752, 512, 265, 193, " Ergebnisse ", true},
    {"GroupBox3", K::Group, "", 752, 176, 265, 332, " Exoplaneten ", true},
    {"GroupBox4", K::Group, "", 752, 8, 265, 97, " Steuerung ", true},
    {"Panel1", K::Panel, "", 8, 8, 740, 500, nullptr, false},
    {"GroupBox5", K::Group, "", 752, 107, 265, 65, " Zwischenspeicher ", true},
    {"Panel3", K::Panel, "", 8, 8, 1017, 697, nullptr, true},
    {"Panel2", K::Panel, "", 320, 16, 121, 25, nullptr, true},
    {"ScrollBar3", K::Slider, "GroupBox1", 208, 29, 409, 12, nullptr, true},
    {"Edit3", K::Readout, "GroupBox1", 632, 26, 65, 19, nullptr, true},
    {"ScrollBar4", K::Slider, "GroupBox1", 208, 61, 409, 12, nullptr, true},
    {"Edit4", K::Readout, "GroupBox1", 632, 58, 65, 19, nullptr, true},
    {"ScrollBar1", K::Slider, "GroupBox1", 208, 93, 409, 12, nullptr, true},
    {"Edit1", K::Readout, "GroupBox1", 632, 90, 65, 19, nullptr, true},
    {"ScrollBar2", K::Slider, "GroupBox1", 208, 125, 409, 12, nullptr, true},
    {"Edit2", K::Readout, "GroupBox1", 632, 122, 65, 19, nullptr, true},
    {"ScrollBar5", K::Slider, "GroupBox1", 208, 157, 409, 12, nullptr, true},
    {"Edit8", K::Edit, "GroupBox1", 624, 160, 97, 24, "Edit8", false},
    {"Label3", K::Label, "GroupBox1", 32, 25, 0, 16, "Umlaufzeit  T", true},
    {"Label12", K::Label, "GroupBox1", 128, 27, 0, 13, "( Tage )", true},
    {"Label4", K::Label, "GroupBox1", 32, 57, 0, 16, "Planetenmasse ", true},
    {"Label13", K::Label, "GroupBox1", 144, 59, 0, 13, "(  MJupiter )", true},
    {"Label1", K::Label, "GroupBox1", 32, 89, 0, 16, "Exzentrizität", true},
    {"Label2", K::Label, "GroupBox1", 32, 121, 0, 16, "Periastronwinkel", true},
    {"Label11", K::Label, "GroupBox1", 152, 123, 0, 13, "( Grad )", true},
    {"Label5", K::Label, "GroupBox1", 32, 153, 0, 16, "Offset - Zeit", true},
    {"Label8", K::Label, "GroupBox2", 16, 25, 0, 16, "Summe der Abweichungsquadrate", true},
    {"Label6", K::Label, "GroupBox2", 40, 89, 0, 16, "große Halbachse (in AU)", true},
    {"Label7", K::Label, "GroupBox2", 16, 140, 0, 16, "Geschwindigkeitsamplitude (m/s)", true},
    {"Edit7", K::Readout, "GroupBox2", 72, 45, 105, 26, nullptr, true},
    {"Edit6", K::Readout, "GroupBox2", 88, 108, 73, 19, nullptr, true},
    {"Edit5", K::Readout, "GroupBox2", 88, 160, 73, 19, nullptr, true},
    {"Label10", K::Label, "GroupBox3", 72, 24, 0, 16, "Jupiterähnlich", true},
    {"Label14", K::Label, "GroupBox3", 88, 168, 0, 16, "Erdähnlich", true},
    {"RadioButton1", K::Radio, "GroupBox3", 16, 52, 113, 17, "Kepler 5b", true},
    {"RadioButton2", K::Radio, "GroupBox3", 144, 52, 113, 17, "HD 17156 b", true},
    {"RadioButton3", K::Radio, "GroupBox3", 16, 78, 113, 17, "XO-3b", true},
    {"RadioButton4", K::Radio, "GroupBox3", 144, 78, 113, 17, "Corot-10b", true},
    {"RadioButton6", K::Radio, "GroupBox3", 16, 104, 113, 17, "HAT-P-14b", true},
    {"RadioButton7", K::Radio, "GroupBox3", 144, 104, 105, 17, "HAT-P-2b", true},
    {"RadioButton8", K::Radio, "GroupBox3", 16, 130, 113, 17, "HD 80606", true},
    {"RadioButton9", K::Radio, "GroupBox3", 144, 130, 97, 17, "Corot-9b", true},
    {"RadioButton10", K::Radio, "GroupBox3", 16, 196, 113, 17, "Proxima C.-b", true},
    {"RadioButton11", K::Radio, "GroupBox3", 144, 196, 105, 17, "Gliese 581 c", true},
    {"RadioButton12", K::Radio, "GroupBox3", 16, 220, 113, 17, "HD 85512 b", true},
    {"RadioButton15", K::Radio, "GroupBox3", 144, 220, 113, 17, "Gliese 686 b", true},
    {"RadioButton13", K::Radio, "GroupBox3", 16, 244, 113, 17, "LHS 1140 b", true},
    {"RadioButton5", K::Radio, "GroupBox3", 144, 244, 113, 17, "keine Daten", true},
    {"Button6", K::Button, "GroupBox3", 16, 288, 97, 24, "Daten ", true},
    {"Button10", K::Button, "GroupBox3", 16, 288, 97, 25, "Diagramm", false},
    {"Button7", K::Button, "GroupBox3", 128, 282, 121, 33, "Vorschlag für Kurvenanpassung", true},
    {"Button1", K::Button, "GroupBox4", 24, 24, 105, 17, "Kurve --> aus", true},
    {"Button9", K::Button, "GroupBox4", 24, 48, 105, 17, "Kurve --> dünn", true},
    {"Button11", K::Button, "GroupBox4", 24, 72, 105, 17, "Kurve --> fett", true},
    {"Button5", K::Button, "GroupBox4", 168, 24, 73, 25, "Info", true},
    {"Button2", K::Button, "GroupBox4", 168, 64, 73, 25, "Ende", true},
    {"Button3", K::Button, "GroupBox5", 18, 29, 103, 20, "Diagramm", true},
    {"Button4", K::Button, "GroupBox5", 138, 29, 103, 20, "Oberfäche", true},
    {"Image2", K::Picture, "Panel1", 168, 16, 445, 161, nullptr, true},
    {"Image3", K::Picture, "Panel1", 168, 16, 445, 161, nullptr, true},
    {"Image4", K::Picture, "Panel1", 168, 16, 445, 161, nullptr, true},
    {"Image5", K::Picture, "Panel1", 168, 16, 445, 161, nullptr, true},
    {"Image6", K::Picture, "Panel1", 168, 16, 445, 161, nullptr, true},
    {"Image8", K::Picture, "Panel1", 168, 16, 445, 161, nullptr, true},
    {"Image10", K::Picture, "Panel1", 168, 16, 445, 159, nullptr, false},
    {"Image11", K::Picture, "Panel1", 168, 16, 445, 160, nullptr, false},
    {"Image9", K::Picture, "Panel1", 168, 16, 445, 160, nullptr, true},
    {"Image12", K::Picture, "Panel1", 168, 16, 445, 160, nullptr, true},
    {"Image13", K::Picture, "Panel1", 168, 16, 445, 160, nullptr, true},
    {"Image14", K::Picture, "Panel1", 168, 16, 445, 160, nullptr, true},
    {"Image15", K::Picture, "Panel1", 168, 16, 445, 160, nullptr, false},
    {"StringGrid1", K::Grid, "Panel1", 168, 184, 445, 300, nullptr, true},
    {"Button8", K::Button, "Panel1", 704, 8, 25, 25, "X", true},
    {"Image7", K::Picture, "Panel3", 8, 8, 1000, 650, nullptr, true},
    {"Label15", K::Label, "Panel3", 776, 668, 0, 13, nullptr, true},
    {"Button12", K::Button, "Panel3", 448, 664, 153, 25, "zum Programm", true},
    {"Label9", K::Label, "Panel2", 0, 2, 0, 16, "", true},
};

// An empty fixture: it only carries the row as the test parameter. With a separate test for every
// row, one wrong control does not hide the state of the others.
class ControlLayout : public testing::TestWithParam<ControlRow>
{
};

// Compares one row with the control of the same name. The lookup is asserted rather than expected,
// because the lines after it dereference the pointer. The other checks go on after a mismatch, so
// one run shows all the differences of a control.
TEST_P(ControlLayout, MatchesTheLayoutTable)
{
    const ControlRow& row = GetParam();
    const ControlDefinition* control = Form1().Find(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind, row.kind);
    EXPECT_EQ(control->Parent, row.parent);
    EXPECT_EQ(control->BoundsIn(Arrangement::Desktop),
              (Bounds{row.left, row.top, row.width, row.height}));
    // The test is for a null pointer, not for empty text: Label9 has the caption "" and is checked
    // to start empty, while Image1 has null and is skipped.
    if (row.caption) {
        EXPECT_EQ(control->Caption, row.caption);
    }
    // The definition stores the opposite sense, a Hidden flag, hence the negation. For Button10
    // the flag is set and the row says false.
    EXPECT_EQ(!control->Has(ControlFlags::Hidden), row.visible);
}

// The lambda replaces GoogleTest's running numbers with the control's name, so a failure reads as
// MatchesTheLayoutTable/Edit5 and a single control can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Form1, ControlLayout, testing::ValuesIn(Controls),
                         [](const testing::TestParamInfo<ControlRow>& info) {
                             return info.param.name;
                         });

// Closes the gap that ControlLayout leaves. That suite proves that every row exists in the
// definition, but it would not notice an extra control. Equal counts together with unique names
// leave no room for one, so a new control needs a new row in the table.
TEST(WindowDefinition, HoldsExactlyTheTablesControls)
{
    EXPECT_EQ(Form1().Controls.size(), std::size(Controls));
    std::set<std::string_view> names;
    for (const ControlDefinition& control : Form1().Controls) {
        // insert() reports false in second when the name is already in the set, so the message
        // names the repeated control.
        EXPECT_TRUE(names.insert(control.Name).second) << control.Name << " twice";
    }
}

// Code that walks the list once from the front can rely on a parent being there before its
// children. The walk here does the same: it remembers the names passed so far and looks for the
// parent among them.
TEST(WindowDefinition, ParentsComeBeforeTheirChildren)
{
    std::set<std::string_view> seen;
    for (const ControlDefinition& control : Form1().Controls) {
        if (!control.Parent.empty()) {
            EXPECT_TRUE(seen.count(control.Parent)) << control.Name << " before " << control.Parent;
            const ControlDefinition* parent = Form1().Find(control.Parent);
            ASSERT_NE(parent, nullptr);
            // Groups and panels are the kinds that may hold other controls. A child placed in a
            // picture or a paint box fails here even when the order is right.
            EXPECT_TRUE(parent->Kind == K::Group || parent->Kind == K::Panel) << control.Name;
        }
        // Inserted after the parent check, not before it, so a control that names itself as its
        // parent is reported too.
        seen.insert(control.Name);
    }
}

// The order of the definition is the stacking order, so moving an entry changes what covers what.
// Panel3 (8, 8, 1017 by 697) spans the diagram and the groups, and Panel2 at 320, 16 lies within
// Panel3's area. That is why these two close the list.
TEST(WindowDefinition, TheWindowsOwnControlsStackAsLaidOut)
{
    std::vector<std::string_view> order;
    for (const ControlDefinition& control : Form1().Controls) {
        if (control.Parent.empty()) {
            order.push_back(control.Name);
        }
    }
    const std::vector<std::string_view> expected = {
        "Image1",    "PaintBox1", "GroupBox1", "GroupBox2", "GroupBox3",
        "GroupBox4", "Panel1",    "GroupBox5", "Panel3",    "Panel2"};
    EXPECT_EQ(order, expected);
}

// Checks three things in turn: that exactly the focusable kinds have a tab index, that the indices
// run from 0 without gaps or doubles, and that the resulting order is the expected one. Inserting
// a stop therefore means renumbering the stops after it.
TEST(WindowDefinition, OneTabOrderWithEveryControlThatTakesTheFocus)
{
    std::vector<std::pair<int32_t, std::string_view>> stops;
    for (const ControlDefinition& control : Form1().Controls) {
        // The kind alone decides, not the visibility: Edit8 and Button10 start hidden and still
        // hold an index. Readouts count as well. For labels, pictures, groups and panels the index
        // must be negative.
        const bool focusable = control.Kind == K::Slider || control.Kind == K::Readout ||
                               control.Kind == K::Edit || control.Kind == K::Radio ||
                               control.Kind == K::Button || control.Kind == K::Grid;
        EXPECT_EQ(control.TabIndex >= 0, focusable) << control.Name;
        if (control.TabIndex >= 0) {
            stops.emplace_back(control.TabIndex, control.Name);
        }
    }
    // Pairs sort by index first and by name second, so the order stays defined even when two
    // controls share an index.
    std::sort(stops.begin(), stops.end());
    std::vector<std::string_view> order;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        // After sorting, the k-th stop must have index k. The indices 0, 1, 3 fail at k = 2
        // because of the gap, and 0, 1, 1, 2 fail at k = 2 because of the double.
        EXPECT_EQ(stops[k].first, static_cast<int32_t>(k)) << "a gap or a double at " << k;
        order.push_back(stops[k].second);
    }
    const std::vector<std::string_view> expected = {
        "ScrollBar1",    "ScrollBar2",   "ScrollBar3",    "ScrollBar4",    "ScrollBar5",
        "Edit1",         "Edit2",        "Edit3",         "Edit4",         "Edit8",
        "Edit6",         "Edit7",        "Edit5",         "RadioButton1",  "RadioButton2",
        "RadioButton3",  "RadioButton4", "Button6",       "RadioButton5",  "RadioButton6",
        "RadioButton7",  "RadioButton8", "RadioButton9",  "Button10",      "RadioButton10",
        "RadioButton11", "Button7",      "RadioButton12", "RadioButton15", "RadioButton13",
        "Button1",       "Button2",      "Button5",       "Button9",       "Button11",
        "StringGrid1",   "Button8",      "Button12",      "Button3",       "Button4"};
    EXPECT_EQ(order, expected);
}

// The expected slider and its range. The range is not stored with the control: the test reads it
// through RangeOf from the parameter, so the row ties both together.
struct SliderRow
{
    const char* name;
    Parameter parameter;
    int32_t minimum, maximum, start, arrowStep, pageStep;
};

// A slider has to send the same parameter that it displays. If the two differed, moving one slider
// would change a value shown by another. ScrollBar4, for example, sends PlanetMass and shows
// SliderPosition at that parameter's index, which is 3 in ShownFields below.
TEST(WindowDefinition, SlidersSendTheirParameterInItsRange)
{
    const SliderRow rows[] = {
        {"ScrollBar1", Parameter::Eccentricity, 0, 950, 0, 1, 10},
        {"ScrollBar2", Parameter::PeriastronAngle, 0, 3600, 0, 1, 10},
        {"ScrollBar3", Parameter::Period, 100, 120000, 4000, 1, 100},
        {"ScrollBar4", Parameter::PlanetMass, 100, 15000, 1000, 1, 10},
        {"ScrollBar5", Parameter::TimeOffset, -900000, 600000, 0, 200, 1000},
    };
    for (const SliderRow& row : rows) {
        const ControlDefinition* control = Form1().Find(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Event, Sends(row.parameter)) << row.name;
        EXPECT_EQ(control->Shows,
                  (FieldSpec{ViewField::SliderPosition, static_cast<int32_t>(row.parameter)}));
        const SliderRange& range = RangeOf(row.parameter);
        EXPECT_EQ(range.Minimum, row.minimum) << row.name;
        EXPECT_EQ(range.Maximum, row.maximum) << row.name;
        EXPECT_EQ(range.Start, row.start) << row.name;
        EXPECT_EQ(range.ArrowStep, row.arrowStep) << row.name;
        EXPECT_EQ(range.PageStep, row.pageStep) << row.name;
    }
}

// CloseData appears twice on purpose: Button8, the X on Panel1, and Button10, which takes the
// place of Button6, both lead back from the data. A front end must therefore not assume that a
// command belongs to a single button.
TEST(WindowDefinition, EveryCommandHasItsButtons)
{
    const std::pair<const char*, Command> rows[] = {
        {"Button1", Command::HideCurve},   {"Button2", Command::Quit},
        {"Button3", Command::CopyDiagram}, {"Button4", Command::CopySurface},
        {"Button5", Command::ShowInfo},    {"Button6", Command::ShowData},
        {"Button7", Command::Suggest},     {"Button8", Command::CloseData},
        {"Button9", Command::ThinCurve},   {"Button10", Command::CloseData},
        {"Button11", Command::BoldCurve},  {"Button12", Command::CloseInfo},
    };
    for (const auto& [name, command] : rows) {
        const ControlDefinition* control = Form1().Find(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Event, Sends(command)) << name;
    }
}

// The radio buttons and info cards by entry, in the catalogue's order.
struct EntryControls
{
    // Its numeric value is the index used in the CheckedEntry and InfoCard fields and in the
    // script's entry numbers: 0 for Kepler5b up to 13 for NoData.
    Entry entry;
    const char* radio;
    const char* caption;
    // Null for NoData, which has a radio button but no card. Code that walks the rows has to test
    // for this before using the name.
    const char* card;
};

// The numbers in the control names do not follow the entries: RadioButton6 is entry 4,
// RadioButton5 is entry 13, and RadioButton15 comes before RadioButton13. The link has to be taken
// from this table and cannot be computed from a name.
const EntryControls EntryRows[] = {
    {Entry::Kepler5b, "RadioButton1", "Kepler 5b", "Image2"},
    {Entry::HD17156b, "RadioButton2", "HD 17156 b", "Image3"},
    {Entry::XO3b, "RadioButton3", "XO-3b", "Image4"},
    {Entry::Corot10b, "RadioButton4", "Corot-10b", "Image5"},
    {Entry::HATP14b, "RadioButton6", "HAT-P-14b", "Image6"},
    {Entry::HATP2b, "RadioButton7", "HAT-P-2b", "Image8"},
    {Entry::HD80606b, "RadioButton8", "HD 80606", "Image10"},
    {Entry::Corot9b, "RadioButton9", "Corot-9b", "Image11"},
    {Entry::ProximaCentaurib, "RadioButton10", "Proxima C.-b", "Image9"},
    {Entry::Gliese581c, "RadioButton11", "Gliese 581 c", "Image12"},
    {Entry::HD85512b, "RadioButton12", "HD 85512 b", "Image13"},
    {Entry::Gliese686b, "RadioButton15", "Gliese 686 b", "Image14"},
    {Entry::LHS1140b, "RadioButton13", "LHS 1140 b", "Image15"},
    {Entry::NoData, "RadioButton5", "keine Daten", nullptr},
};

// Counts the radio buttons over the whole definition first, because the rows alone would not show
// a surplus one. Then each row's button must send its entry, show itself checked for the same
// index, and give a screen reader the text that is visible.
TEST(WindowDefinition, RadioButtonsChooseTheirEntryAndShowTheCheckedOne)
{
    int32_t radios = 0;
    for (const ControlDefinition& control : Form1().Controls) {
        radios += control.Kind == K::Radio ? 1 : 0;
    }
    EXPECT_EQ(radios, EntryChoices);
    for (const EntryControls& row : EntryRows) {
        const ControlDefinition* control = Form1().Find(row.radio);
        ASSERT_NE(control, nullptr) << row.radio;
        const auto index = static_cast<int32_t>(row.entry);
        EXPECT_EQ(control->Kind, K::Radio) << row.radio;
        EXPECT_EQ(control->Event, Sends(row.entry)) << row.radio;
        EXPECT_EQ(control->Shows, (FieldSpec{ViewField::CheckedEntry, index})) << row.radio;
        EXPECT_EQ(control->Caption, row.caption) << row.radio;
        EXPECT_EQ(control->AccessibleName, control->Caption) << row.radio;
    }
}

// Works from both sides. The first loop starts at the controls that show an InfoCard field and
// requires the matching flag and Panel1 as parent. The second starts at the entries and requires
// the right picture for each, so two swapped cards are noticed although the count is still
// correct.
TEST(WindowDefinition, EachPlanetHasItsInfoCard)
{
    int32_t cards = 0;
    for (const ControlDefinition& control : Form1().Controls) {
        if (control.Shows.Field == ViewField::InfoCard) {
            ++cards;
            EXPECT_TRUE(control.Has(ControlFlags::InfoCard)) << control.Name;
            EXPECT_EQ(control.Parent, "Panel1") << control.Name;
        }
    }
    // One less than the radio buttons, since NoData has no card: 14 choices give 13 cards.
    EXPECT_EQ(cards, EntryChoices - 1) << "one per planet";
    for (const EntryControls& row : EntryRows) {
        if (!row.card) {
            continue;
        }
        const ControlDefinition* control = Form1().Find(row.card);
        ASSERT_NE(control, nullptr) << row.card;
        EXPECT_EQ(control->Shows, (FieldSpec{ViewField::InfoCard, static_cast<int32_t>(row.entry)}))
            << row.card;
    }
}

// Collects the flagged controls instead of looking up two names, so a flag set on a third control
// also fails. The comparison includes the order of the definition, with the slider before its
// readout.
TEST(WindowDefinition, MassSliderAndReadoutAreNamedAfterTheCaption)
{
    std::vector<std::string> named;
    for (const ControlDefinition& control : Form1().Controls) {
        if (control.Has(ControlFlags::MassName)) {
            named.emplace_back(control.Name);
            EXPECT_EQ(control.AccessibleName, "Planetenmasse (MJupiter)") << control.Name;
        }
    }
    EXPECT_EQ(named, (std::vector<std::string>{"ScrollBar4", "Edit4"}));
    const ControlDefinition* slider = Form1().Find("ScrollBar4");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Event, Sends(Parameter::PlanetMass));
}

// Worked sums: Button12 lies at 448, 664 in Panel3, which lies at 8, 8, giving 456, 672. Edit5
// lies at 88, 160 in GroupBox2 at 752, 512, giving 840, 672. Width and height stay as they are. A
// control without a parent keeps its own place, and an unknown name gives empty bounds instead of
// an error.
TEST(WindowDefinition, AbsoluteBoundsAddTheParentsOffsets)
{
    EXPECT_EQ(Form1().AbsoluteBounds("Button12"), (Bounds{456, 672, 153, 25}));
    EXPECT_EQ(Form1().AbsoluteBounds("Edit5"), (Bounds{840, 672, 73, 19}));
    EXPECT_EQ(Form1().AbsoluteBounds("Image1"), (Bounds{8, 8, 740, 500}));
    EXPECT_EQ(Form1().AbsoluteBounds("NoSuchControl"), Bounds{});
}

// --- the compact arrangement ----------------------------------------------

Bounds Compact(std::string_view name)
{
    return Form1().AbsoluteBounds(name, Arrangement::Compact);
}

// Both rectangles must be in the same coordinate system. The comparisons are strict, so edges that
// merely touch do not count: a button from 0 to 48 and the next one starting at 48 are separate. A
// rectangle of width 0 strictly inside another one does count as overlapping.
bool Overlap(const Bounds& a, const Bounds& b)
{
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// Siblings that may share pixels: the curve over the diagram, the two
// buttons of which one is shown at a time, the info cards (one is seen), and
// the panels that lie over the others.
bool MayOverlap(const ControlDefinition& a, const ControlDefinition& b)
{
    // Accepts the names in either order, because the caller passes two controls in the order of
    // the definition, and this function should not depend on it.
    const auto pair = [&](std::string_view x, std::string_view y) {
        return (a.Name == x && b.Name == y) || (a.Name == y && b.Name == x);
    };
    // One such panel in the pair is enough to excuse it. Panel2 is not listed, so it must keep
    // clear of the diagram and the groups in the column, although it may share pixels with these
    // two panels.
    const auto overlay = [](const ControlDefinition& c) {
        return c.Name == "Panel1" || c.Name == "Panel3";
    };
    return pair("Image1", "PaintBox1") || pair("Button6", "Button10") ||
           (a.Has(ControlFlags::InfoCard) && b.Has(ControlFlags::InfoCard)) || overlay(a) ||
           overlay(b);
}

// Visits each pair once by letting j start after i. Only controls with the same parent are
// compared, because BoundsIn is relative to the parent and the numbers of two different groups
// have no common origin.
TEST(CompactArrangement, NoTwoSiblingsOverlapUnlessMeantTo)
{
    const auto& controls = Form1().Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const ControlDefinition& a = controls[i];
            const ControlDefinition& b = controls[j];
            // A label's width follows its text: its place is checked on the page.
            if (a.Parent != b.Parent || a.Kind == K::Label || b.Kind == K::Label ||
                MayOverlap(a, b)) {
                continue;
            }
            EXPECT_FALSE(
                Overlap(a.BoundsIn(Arrangement::Compact), b.BoundsIn(Arrangement::Compact)))
                << a.Name << " and " << b.Name;
        }
    }
}

// Needs two checks in two coordinate systems. The absolute bounds show that a control stays in the
// window. They would not show a child that sticks out of its group but is still in the window, so
// the right and bottom edges are also compared with the parent's size.
TEST(CompactArrangement, EveryControlLiesInsideItsParentAndTheColumn)
{
    const Bounds& client = Form1().Client[static_cast<std::size_t>(Arrangement::Compact)];
    EXPECT_EQ(client.Width, CompactWidth);
    // In this arrangement the stage and the client area are the same rectangle, so changing the
    // height of one means changing the other.
    EXPECT_EQ(Form1().Stage[static_cast<std::size_t>(Arrangement::Compact)], client);
    for (const ControlDefinition& control : Form1().Controls) {
        const Bounds b = Compact(control.Name);
        EXPECT_GE(b.Left, 0) << control.Name;
        EXPECT_GE(b.Top, 0) << control.Name;
        EXPECT_LE(b.Left + b.Width, client.Width) << control.Name;
        EXPECT_LE(b.Top + b.Height, client.Height) << control.Name;
        if (!control.Parent.empty()) {
            // Relative to the parent, so the parent's width and height are the limits and its
            // position does not enter.
            const Bounds& own = control.BoundsIn(Arrangement::Compact);
            const Bounds& parent = Form1().Find(control.Parent)->BoundsIn(Arrangement::Compact);
            EXPECT_LE(own.Left + own.Width, parent.Width) << control.Name;
            EXPECT_LE(own.Top + own.Height, parent.Height) << control.Name;
        }
    }
}

// Covers the kinds that are operated by touch, hidden ones such as Button10 included. The desktop
// bounds could not meet this, as a slider is 12 pixels high there, so the compact bounds must not
// simply be copied from them.
TEST(CompactArrangement, TouchTargetsAreAtLeast48Pixels)
{
    for (const ControlDefinition& control : Form1().Controls) {
        if (control.Kind == K::Slider || control.Kind == K::Radio || control.Kind == K::Button) {
            const Bounds& b = control.BoundsIn(Arrangement::Compact);
            EXPECT_GE(b.Height, 48) << control.Name;
            EXPECT_GE(b.Width, 48) << control.Name;
        }
    }
}

TEST(CompactArrangement, TheDiagramComesFirstThenTheGroupsInReadingOrder)
{
    // Top to bottom: the diagram, the sliders, the results, the planets, the
    // control buttons and the exports; every group at the column's width.
    const char* order[] = {"Image1",    "GroupBox1", "GroupBox2",
                           "GroupBox3", "GroupBox4", "GroupBox5"};
    // Starts at 1 because each step looks back at the item above. This also leaves the diagram out
    // of the width check: with a column of 390 a group needs at least 382, while Image1 is 370
    // wide. An item may begin exactly where the one above ends.
    for (std::size_t k = 1; k < std::size(order); ++k) {
        const Bounds above = Compact(order[k - 1]);
        EXPECT_LE(above.Top + above.Height, Compact(order[k]).Top) << order[k];
        EXPECT_GE(Compact(order[k]).Width, CompactWidth - 8) << order[k];
    }
}

TEST(CompactArrangement, TheCurveLiesOnTheDiagramAtTheDiagramsScale)
{
    // The diagram keeps its proportions, and PaintBox1 covers the same
    // picture columns as on the desktop: the curve meets the measurements.
    const Bounds desktopImage = Form1().AbsoluteBounds("Image1");
    const Bounds desktopCurve = Form1().AbsoluteBounds("PaintBox1");
    const Bounds image = Compact("Image1");
    const Bounds curve = Compact("PaintBox1");
    // Ratios are compared by cross-multiplying in 64 bits, which is exact where a division would
    // round. The compact diagram of 370 by 250 gives 370 * 500 = 185000 and 250 * 740 = 185000.
    EXPECT_EQ(int64_t{image.Width} * desktopImage.Height,
              int64_t{image.Height} * desktopImage.Width);
    // The curve starts 48 - 8 = 40 pixels into the desktop diagram of width 740. At width 370 the
    // scale is one half, so it must start 20 pixels in, and the curve's width of 698 must become
    // 349.
    EXPECT_EQ(int64_t{curve.Left - image.Left} * desktopImage.Width,
              int64_t{desktopCurve.Left - desktopImage.Left} * image.Width);
    EXPECT_EQ(int64_t{curve.Width} * desktopImage.Width, int64_t{desktopCurve.Width} * image.Width);
    EXPECT_EQ(curve.Top, image.Top);
    EXPECT_EQ(curve.Height, image.Height);
}

// Each pair sits in the same group, so the difference of the left edges needs no parent offset. On
// the desktop the distances are 128 - 32 = 96 for Label12, 144 - 32 = 112 for Label13 and 152 - 32
// = 120 for Label11. A pair may be moved in the column, but only as a whole.
TEST(CompactArrangement, ASlidersCaptionKeepsItsDistanceToItsUnit)
{
    // The page measures whether the mass caption covers its unit from the
    // desktop's distances; the column keeps them.
    for (const auto& [caption, unit] :
         {std::pair{"Label3", "Label12"}, {"Label4", "Label13"}, {"Label2", "Label11"}}) {
        const ControlDefinition* c = Form1().Find(caption);
        const ControlDefinition* u = Form1().Find(unit);
        ASSERT_TRUE(c && u);
        EXPECT_EQ(u->BoundsIn(Arrangement::Compact).Left - c->BoundsIn(Arrangement::Compact).Left,
                  u->BoundsIn().Left - c->BoundsIn().Left)
            << unit;
    }
}

// Compares text, so spaces and punctuation are part of what is checked, and a change in the
// script's format has to be made here as well. The compact searches start at the Compact heading,
// so an entry that stands before it cannot satisfy them.
TEST(LayoutScript, DeclaresEveryArrangementWithEveryControl)
{
    const std::string script = LayoutScript(Form1());
    const std::size_t desktop = script.find("  Desktop: { width: 1040, height: 740, bounds: {");
    const std::size_t compact = script.find("  Compact: { width: 390, height: 1702, bounds: {");
    ASSERT_NE(desktop, std::string::npos);
    ASSERT_NE(compact, std::string::npos);
    EXPECT_NE(script.find("    Image1: [10, 32, 370, 250],", compact), std::string::npos);
    EXPECT_NE(script.find("    Image1: [8, 8, 740, 500],", desktop), std::string::npos);
    for (const ControlDefinition& control : Form1().Controls) {
        const Bounds& b = control.BoundsIn(Arrangement::Compact);
        const std::string entry = "    " + std::string(control.Name) + ": [" +
                                  std::to_string(b.Left) + ", " + std::to_string(b.Top) + ", " +
                                  std::to_string(b.Width) + ", " + std::to_string(b.Height) + "],";
        EXPECT_NE(script.find(entry, compact), std::string::npos) << entry;
    }
}

// Each search begins at the previous control's entry, so a control written too early is not found
// and is reported as missing or out of order. The closing quote and comma in the pattern keep
// Image1 from matching Image10.
TEST(LayoutScript, DeclaresEveryControlOnceInOrder)
{
    const std::string script = LayoutScript(Form1());
    std::size_t from = script.find("const Layout = [");
    ASSERT_NE(from, std::string::npos);
    for (const ControlDefinition& control : Form1().Controls) {
        const std::string entry = "{ id: '" + std::string(control.Name) + "',";
        const std::size_t at = script.find(entry, from);
        ASSERT_NE(at, std::string::npos) << control.Name << " missing or out of order";
        // Starting one character further on skips the entry just found, so any hit is a second
        // one.
        EXPECT_EQ(script.find(entry, at + 1), std::string::npos) << control.Name << " twice";
        from = at;
    }
    for (const char* name :
         {"const Colours", "const StageWidth = 1040;", "const StageHeight = 740;",
          "const GridColumnWidths = [40, 89, 184, 105];", "const SliderRanges", "const Commands",
          "const TabOrder"}) {
        EXPECT_NE(script.find(name), std::string::npos) << name;
    }
    // The line break in the pattern matters: Edit8 still has its entry in the layout table, but
    // that line continues after the name. Its tab index in the definition is kept too; it is the
    // script's list that leaves it out.
    EXPECT_EQ(script.find("'Edit8',\n"), std::string::npos) << "the hidden edit is no tab stop";
}

// The line of the control in the layout table.
std::string LayoutLine(const std::string& script, const std::string& name)
{
    // Relies on the script writing a control's whole entry on one line, since the result ends at
    // the next line break.
    const std::size_t at = script.find("{ id: '" + name + "',");
    // A control that is not found gives an empty string. If no line break followed, the length
    // would be huge, and substr would cut it to the end of the script.
    return at == std::string::npos ? std::string() : script.substr(at, script.find('\n', at) - at);
}

TEST(LayoutScript, GivesThePageTheMeaningsOfItsControls)
{
    const std::string script = LayoutScript(Form1());
    EXPECT_NE(script.find("const Entries = {\n  Kepler5b: 0,\n"), std::string::npos);
    EXPECT_NE(script.find("  NoData: 13,\n};"), std::string::npos);
    // The area fits the desktop diagram: 40 + 700 = 740, the width of Image1, and 500 is its
    // height. The left edge of 40 is also the distance from Image1 to PaintBox1, 48 - 8.
    EXPECT_NE(script.find("const ExportArea = { left: 40, width: 700, height: 500, captionLeft: 4, "
                          "captionTop: 10 };"),
              std::string::npos);
    // A radio button and its card must carry the same entry number, because that number is what
    // connects them on the page. For RadioButton8 and Image10 it is 6.
    for (const EntryControls& row : EntryRows) {
        const std::string entry = ", entry: " + std::to_string(static_cast<int32_t>(row.entry));
        EXPECT_NE(LayoutLine(script, row.radio).find(entry), std::string::npos) << row.radio;
        if (row.card) {
            EXPECT_NE(LayoutLine(script, row.card).find(entry), std::string::npos) << row.card;
        }
    }
    for (const char* name : {"ScrollBar4", "Edit4"}) {
        EXPECT_NE(LayoutLine(script, name).find(", massName: true"), std::string::npos) << name;
    }
    // The counterpart to the loop above: a slider that has nothing to do with the mass must not
    // carry the mark.
    EXPECT_EQ(LayoutLine(script, "ScrollBar3").find("massName"), std::string::npos);
}

// The field of the view each control shows, as the page's layout table
// names it: every kind of field once at least, the indexed ones at both ends.
struct ShownField
{
    const char* control;
    // The exact text expected after ", shows: ", with the field's name and its index. Fields that
    // exist once use the index 0.
    const char* shows;
};

// Prints the control's name. The row holds two pointers, and a default dump would show their
// addresses, which can differ from run to run.
void PrintTo(const ShownField& row, std::ostream* os)
{
    *os << row.control;
}

const ShownField ShownFields[] = {
    {"ScrollBar1", "['SliderPosition', 0]"},
    {"ScrollBar4", "['SliderPosition', 3]"},
    {"ScrollBar5", "['SliderPosition', 4]"},
    {"Edit1", "['Readout', 0]"},
    {"Edit4", "['Readout', 3]"},
    {"Edit7", "['Readout', 6]"},
    {"Edit8", "['TimeOffsetText', 0]"},
    {"Label4", "['MassCaption', 0]"},
    {"Label9", "['Title', 0]"},
    {"RadioButton1", "['CheckedEntry', 0]"},
    {"RadioButton5", "['CheckedEntry', 13]"},
    {"Panel1", "['DataPanelShown', 0]"},
    {"Panel3", "['InfoPanelShown', 0]"},
    {"Button6", "['DataButton', 0]"},
    {"Button10", "['DiagramButtonShown', 0]"},
    {"Image2", "['InfoCard', 0]"},
    {"Image15", "['InfoCard', 12]"},
    {"Image1", "['DiagramPicture', 0]"},
    {"PaintBox1", "['Curve', 0]"},
    {"StringGrid1", "['Table', 0]"},
};

class LayoutShows : public testing::TestWithParam<ShownField>
{
};

TEST_P(LayoutShows, NamesTheFieldAndItsIndex)
{
    const std::string line = LayoutLine(LayoutScript(Form1()), GetParam().control);
    ASSERT_FALSE(line.empty()) << GetParam().control;
    // The pattern includes the closing bracket, so the index is compared in full: ['InfoCard', 1]
    // would not match ['InfoCard', 12].
    EXPECT_NE(line.find(std::string(", shows: ") + GetParam().shows), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Form1, LayoutShows, testing::ValuesIn(ShownFields),
                         [](const testing::TestParamInfo<ShownField>& info) {
                             return std::string(info.param.control);
                         });

// Runs over the whole definition, where LayoutShows checks selected rows against fixed text. The
// expected text is built with ViewFieldName here, so this test proves agreement with the
// definition, and the fixed rows above prove the spelling.
TEST(LayoutScript, EveryControlThatShowsAFieldSaysWhichAndNoOther)
{
    const std::string script = LayoutScript(Form1());
    std::set<ViewField> kinds;
    for (const ControlDefinition& control : Form1().Controls) {
        const std::string line = LayoutLine(script, std::string(control.Name));
        const std::size_t at = line.find(", shows: ");
        // A control that shows nothing must have no shows entry at all, and it does not count
        // towards the kinds collected below.
        if (control.Shows.Field == ViewField::None) {
            EXPECT_EQ(at, std::string::npos) << line;
            continue;
        }
        kinds.insert(control.Shows.Field);
        const std::string shows = ", shows: ['" + std::string(ViewFieldName(control.Shows.Field)) +
                                  "', " + std::to_string(control.Shows.Index) + "]";
        EXPECT_NE(line.find(shows), std::string::npos) << line;
        EXPECT_EQ(line.find(", shows: ", at + 1), std::string::npos) << line;
    }
    // Every kind but None is shown by some control, each under its own name.
    std::set<std::string_view> names;
    for (const ViewField kind : kinds) {
        EXPECT_FALSE(ViewFieldName(kind).empty());
        names.insert(ViewFieldName(kind));
    }
// SW_VIEW_FIELD_KINDS applies the macro to every kind in its list, so the sum expands to 0 +1 +1
// and so on; three kinds would give 3. The count follows the list by itself, and a new kind that
// no control shows makes the next check fail.
#define SW_COUNT_VIEW_FIELD(name) +1
    constexpr std::size_t kindCount = 0 SW_VIEW_FIELD_KINDS(SW_COUNT_VIEW_FIELD);
#undef SW_COUNT_VIEW_FIELD
    // One is taken off for None, which is in the list but is skipped in the loop above.
    EXPECT_EQ(kinds.size(), kindCount - 1);
    // Two kinds with the same name would fall together in the set and make it smaller than the set
    // of kinds.
    EXPECT_EQ(names.size(), kinds.size());
}

// The explanatory page is the one control that a screen reader reads as the
// page's text, in both front ends.
TEST(InfoPageFlag, MarksOnlyTheExplanatoryPage)
{
    std::vector<std::string> marked;
    for (const ControlDefinition& control : Form1().Controls) {
        if (control.Has(ControlFlags::InfoPage))
            marked.emplace_back(control.Name);
    }
    // Comparing the whole list catches both a missing mark on Image7 and an extra mark on another
    // control.
    EXPECT_EQ(marked, std::vector<std::string>{"Image7"});
    const std::string script = LayoutScript(Form1());
    const std::size_t at = script.find("{ id: 'Image7',");
    ASSERT_NE(at, std::string::npos);
    const std::string entry = script.substr(at, script.find('\n', at) - at);
    EXPECT_NE(entry.find(", infoPage: true"), std::string::npos) << entry;
    // Searches the whole script, not just the layout table. The first occurrence must come after
    // the start of Image7's entry and no second one may follow, so the word cannot be used
    // elsewhere in the script without failing here.
    const std::size_t first = script.find("infoPage");
    EXPECT_GT(first, at) << "only Image7";
    EXPECT_EQ(script.find("infoPage", first + 1), std::string::npos) << "only Image7";
}

} // namespace
} // namespace sw::test
