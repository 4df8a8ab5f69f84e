// What a user's clicks and slider moves do, on the real diagram picture:
//   - scenario by scenario from the start, the pipeline runs counted, the
//     panels and buttons, the readouts (those of a fresh model for the
//     current sliders and entry once a pipeline has run since the last
//     selection), the diagram picture and the curve pixel for pixel against
//     an independent model and overlay;
//   - choosing every entry after another one: captions, colours, exactly the
//     entry's card, what is kept until the next run, the model constants, the
//     picture and the table's texts;
//   - the table's row count over a series of selections;
//   - the panels and the buttons that share a place;
//   - the time offset slider: Edit8 follows every real change only;
//   - the measurement markers on the picture until the next selection;
//   - "Ende" while a panel closes: the curve is not drawn.
// Every step is one the window lets the user take: a button that is shown
// and enabled. A front end shows exactly these states (tests/ui checks that
// they reach its controls).
#include "assets/AssetData.h"
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/CurveOverlay.h"
#include "diagram/MeasurementPlot.h"
#include "diagram/MeasurementTableFormat.h"
#include "model/OrbitModel.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace sw::test {
namespace {

// The readouts and the table in the C locale.
const std::string Separator = ".";
const Rgb CurveColour = MakeRgb(180, 0, 0);
const std::string Blanks10(10, ' ');
const std::string Blanks11(11, ' ');

// Image1's picture, as the window gives it to the Program.
const PixelImage& Diagram()
{
    static const PixelImage picture = AssetData::DiagramBackground();
    return picture;
}

// One step a user takes: a slider moved to a position, an entry's radio
// button, a command button.
struct Step
{
    enum Kind
    {
        Slider,
        Radio,
        Button
    } kind;
    int32_t value; // the Parameter, the radio number or the Command
    int32_t position = 0;
};

Step Slide(Parameter slider, int32_t position)
{
    return {Step::Slider, static_cast<int32_t>(slider), position};
}
Step Radio(int32_t radio)
{
    return {Step::Radio, radio};
}
Step Push(Command command)
{
    return {Step::Button, static_cast<int32_t>(command)};
}

// Whether the window shows and enables the button of the command.
::testing::AssertionResult CanPress(const ProgramView& v, Command command)
{
    bool can = true;
    switch (command) {
    case Command::ShowData:
        can = v.DataButtonShown && v.DataButtonEnabled;
        break;
    case Command::CloseData: // "X" on the data panel or "Diagramm" in place of "Daten "
        can = v.DataPanelShown || v.DiagramButtonShown;
        break;
    case Command::CloseInfo: // "zum Programm" on the info panel
        can = v.InfoPanelShown;
        break;
    default:
        break;
    }
    if (can)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "command " << static_cast<int32_t>(command) << " cannot be clicked";
}

// The entry that RadioButton<radio> chooses, and the entry whose card the
// named picture is, as the window definition says.
Entry RadioEntry(int32_t radio)
{
    const ControlDefinition* control = Form1().Find("RadioButton" + std::to_string(radio));
    return control ? static_cast<Entry>(control->Event.Value) : Entry::NoData;
}

Entry CardEntry(const std::string& card)
{
    const ControlDefinition* control = Form1().Find(card);
    return control ? static_cast<Entry>(control->Shows.Index) : Entry::NoData;
}

// Each step, then what a front end without a repaint step does.
::testing::AssertionResult Take(Program& program, const Step& step)
{
    switch (step.kind) {
    case Step::Slider:
        program.Move(static_cast<Parameter>(step.value), step.position);
        break;
    case Step::Radio:
        program.Choose(RadioEntry(step.value));
        break;
    case Step::Button: {
        const auto command = static_cast<Command>(step.value);
        if (auto can = CanPress(program.View(), command); !can)
            return can;
        program.Press(command);
        break;
    }
    }
    program.Finish();
    return ::testing::AssertionSuccess();
}

const Step ZumProgramm = Push(Command::CloseInfo);
const Step Kepler5b = Radio(1);
const Step Hd17156b = Radio(2);
const Step NoData = Radio(5);
const Step Suggestion = Push(Command::Suggest);
const Step Thin = Push(Command::ThinCurve);
const Step Bold = Push(Command::BoldCurve);
const Step CurveOff = Push(Command::HideCurve);
const Step InfoButton = Push(Command::ShowInfo);
const Step DataButton = Push(Command::ShowData);
const Step CloseData = Push(Command::CloseData); // "Diagramm" or "X"

// The model a single pipeline run leaves for these sliders and entry.
std::unique_ptr<OrbitModel> FreshModel(const PlanetProfile& entry,
                                       const SliderPositionArray& sliders)
{
    auto model = std::make_unique<OrbitModel>();
    MeasurementSet set{};
    set.Count = entry.PointCount;
    LoadMeasurementSet(entry, set);
    model->SelectEntry(entry);
    model->Recompute(SliderPositions{sliders[0], sliders[1], sliders[2], sliders[3], sliders[4]},
                     entry, set, Separator);
    return model;
}

ReadoutArray FreshReadouts(const PlanetProfile& entry, const SliderPositionArray& sliders)
{
    const auto model = FreshModel(entry, sliders);
    return {model->ParameterReadouts.Edit1, model->ParameterReadouts.Edit2,
            model->ParameterReadouts.Edit3, model->ParameterReadouts.Edit4,
            model->CurveReadouts.Edit5,     model->CurveReadouts.Edit6,
            model->CurveReadouts.Edit7};
}

// The picture after choosing the entry: the clean diagram, the entry's axes
// and, for a planet, its points.
PixelImage ExpectedDiagram(const PlanetProfile& entry)
{
    PixelImage picture = Diagram();
    DrawAxes(picture, entry.Axes);
    if (entry.HasData) {
        MeasurementSet set{};
        set.Count = entry.PointCount;
        LoadMeasurementSet(entry, set);
        PlotMeasurements(picture, set, entry);
    }
    return picture;
}

// The overlay bitmap for a curve on the picture in a pen width mode.
PixelImage ExpectedOverlay(const PixelImage& picture, const CurveTable& curve, int32_t mode)
{
    CurveOverlay overlay(picture);
    overlay.Draw(picture, curve, mode);
    return overlay.Bitmap();
}

int32_t PixelsOfColour(const PixelImage& image, Rgb colour)
{
    int32_t count = 0;
    for (int32_t y = 0; y < image.Height(); ++y)
        for (int32_t x = 0; x < image.Width(); ++x)
            count += (image.Pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu) ? 1 : 0;
    return count;
}

// ---------------------------------------------------------------------------
// Scenarios from the start.

enum class Curve
{
    None,
    Thin,
    Bold
};

enum class Readouts
{
    Start,   // Edit1 .. Edit6 empty, Edit7 ten blanks
    Current, // Edit1 .. Edit7 as a fresh model gives them for the sliders and entry
    Kept     // not compared with a model (a selection came after the last run)
};

struct Panels
{
    bool panel3, panel1, button6, button10, button6Enabled;
};

constexpr Panels Info{true, false, true, false, false};
constexpr Panels DiagramOnly{false, false, true, false, false};
constexpr Panels DiagramWithData{false, false, true, false, true};
constexpr Panels Data{false, true, false, true, true};
constexpr Panels StrayButton{false, false, false, true, false};

struct Scenario
{
    std::string name;
    std::vector<Step> steps;
    int32_t runs; // pipeline runs in all
    Curve curve;
    Panels panels;
    Readouts readouts;
    // Exact texts: the readouts by their number (1 = Edit1 .. 7 = Edit7) and
    // Edit8 (empty: not compared).
    std::vector<std::pair<int32_t, std::string>> texts;
    std::string edit8;
};

void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

const Scenario Scenarios[] = {
    {"Start", {}, 0, Curve::None, Info, Readouts::Start, {}, "Edit8"},
    {"ZumProgrammAfterStart",
     {ZumProgramm},
     1,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {{1, "0.000"}, {2, "0.0"}, {3, "4.000"}, {4, "1.000"}, {7, Blanks11}},
     "Edit8"},
    {"SliderRedrawsCurveAndReadouts",
     {ZumProgramm, Slide(Parameter::Period, 5000)},
     2,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {{3, "5.000"}},
     ""},
    {"EverySliderRunsThePipeline",
     {ZumProgramm, Slide(Parameter::Eccentricity, 300), Slide(Parameter::PeriastronAngle, 900),
      Slide(Parameter::Period, 2500), Slide(Parameter::PlanetMass, 3000),
      Slide(Parameter::TimeOffset, -139430)},
     6,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {{1, "0.300"}, {2, "90.0"}, {4, "3.000"}},
     "-139430"},
    {"SamePositionRunsNothing",
     {ZumProgramm, Slide(Parameter::Period, 4000)},
     1,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {},
     "Edit8"},
    {"CurveOffRemovesTheCurveOnly",
     {ZumProgramm, CurveOff},
     1,
     Curve::None,
     DiagramOnly,
     Readouts::Current,
     {{3, "4.000"}, {7, Blanks11}},
     ""},
    {"CurveOffBeforeAnyCurve", {CurveOff}, 0, Curve::None, Info, Readouts::Start, {}, ""},
    {"SliderAfterCurveOffBringsItBack",
     {ZumProgramm, CurveOff, Slide(Parameter::Eccentricity, 100)},
     2,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {},
     ""},
    {"BoldButton", {ZumProgramm, Bold}, 2, Curve::Bold, DiagramOnly, Readouts::Current, {}, ""},
    {"BoldStaysBoldAfterSliders",
     {ZumProgramm, Bold, Slide(Parameter::PeriastronAngle, 450),
      Slide(Parameter::PlanetMass, 2000)},
     4,
     Curve::Bold,
     DiagramOnly,
     Readouts::Current,
     {},
     ""},
    {"ThinAfterBold",
     {ZumProgramm, Bold, Thin},
     3,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {},
     ""},
    {"WidthButtonUnderTheDataPanel",
     {ZumProgramm, Kepler5b, DataButton, Bold},
     2,
     Curve::Bold,
     Data,
     Readouts::Current,
     {},
     ""},
    {"ClosingTheDataPanelDrawsItAgain",
     {ZumProgramm, Kepler5b, DataButton, Bold, CloseData},
     3,
     Curve::Bold,
     DiagramWithData,
     Readouts::Current,
     {},
     ""},
    {"ClosingWithoutAWidthButton",
     {ZumProgramm, Kepler5b, DataButton, CloseData},
     2,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {},
     ""},
    {"OpeningTheDataPanelRecomputesNothing",
     {ZumProgramm, Kepler5b, DataButton},
     1,
     Curve::None,
     Data,
     Readouts::Kept,
     {},
     ""},
    {"InfoThenZumProgrammRecomputes",
     {ZumProgramm, InfoButton, ZumProgramm},
     2,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {},
     ""},
    {"InfoOverTheDataPanelThenBack",
     {ZumProgramm, Kepler5b, DataButton, InfoButton, ZumProgramm},
     2,
     Curve::Thin,
     Data,
     Readouts::Current,
     {},
     ""},
    {"SuggestionForNoDataMovesNothing",
     {ZumProgramm, Suggestion},
     1,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {},
     "Edit8"},
    // Kepler 5b's suggestion moves the period, the mass and the time offset.
    {"SuggestionOnce",
     {ZumProgramm, Kepler5b, Suggestion},
     4,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {{3, "3.546"}, {4, "2.120"}},
     "-139430"},
    {"SuggestionTwiceSecondRunsNothing",
     {ZumProgramm, Kepler5b, Suggestion, Suggestion},
     4,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {{3, "3.546"}},
     ""},
    {"AnotherEntryRemovesTheCurve",
     {ZumProgramm, Kepler5b, Suggestion, Hd17156b},
     4,
     Curve::None,
     DiagramWithData,
     Readouts::Kept,
     {{3, "3.546"}, {4, "2.120"}},
     ""},
    {"BackToTheEntryNoCurveUntilASliderMoves",
     {ZumProgramm, Kepler5b, Suggestion, Hd17156b, Kepler5b, Suggestion},
     4,
     Curve::None,
     DiagramWithData,
     Readouts::Kept,
     {{3, "3.546"}},
     ""},
    {"BackToTheEntryThenASlider",
     {ZumProgramm, Kepler5b, Suggestion, Hd17156b, Kepler5b, Slide(Parameter::Eccentricity, 5)},
     5,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {},
     ""},
    {"NoDataWithTheDataPanelOpenLeavesTheStrayButton",
     {ZumProgramm, Kepler5b, DataButton, NoData},
     1,
     Curve::None,
     StrayButton,
     Readouts::Kept,
     {{7, Blanks10}},
     ""},
    {"StrayButtonBringsBackADisabledDatenButton",
     {ZumProgramm, Kepler5b, DataButton, NoData, CloseData},
     2,
     Curve::Thin,
     DiagramOnly,
     Readouts::Current,
     {{7, Blanks11}},
     ""},
};

class ProgramScenario : public testing::TestWithParam<Scenario>
{
};

TEST_P(ProgramScenario, RunsPanelsReadoutsPictureAndCurve)
{
    const Scenario& s = GetParam();
    Program program(Diagram(), Separator);
    for (const Step& step : s.steps)
        ASSERT_TRUE(Take(program, step));
    const ProgramView& v = program.View();

    EXPECT_EQ(v.PipelineRuns, s.runs);

    EXPECT_EQ(v.InfoPanelShown, s.panels.panel3);
    EXPECT_EQ(v.DataPanelShown, s.panels.panel1);
    EXPECT_EQ(v.DataButtonShown, s.panels.button6);
    EXPECT_EQ(v.DiagramButtonShown, s.panels.button10);
    EXPECT_EQ(v.DataButtonEnabled, s.panels.button6Enabled);

    const PlanetProfile& entry = program.SelectedEntry();
    if (s.readouts == Readouts::Start) {
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(v.Readouts[i], "") << "Edit" << i + 1;
        EXPECT_EQ(v.Readouts[6], Blanks10);
    } else if (s.readouts == Readouts::Current) {
        EXPECT_EQ(v.Readouts, FreshReadouts(entry, v.Sliders));
    }
    for (const auto& [number, text] : s.texts)
        EXPECT_EQ(v.Readouts.at(static_cast<std::size_t>(number - 1)), text) << "Edit" << number;
    if (!s.edit8.empty()) {
        EXPECT_EQ(v.OffsetText, s.edit8);
    }

    // The diagram picture: the selected entry's, never with a curve pixel.
    const PixelImage& picture = program.DiagramPicture();
    EXPECT_EQ(picture, ExpectedDiagram(entry));
    EXPECT_EQ(PixelsOfColour(picture, CurveColour), 0);

    // The curve: the overlay is the picture with a fresh model's curve in the
    // pen width of the last width button.
    EXPECT_EQ(v.CurveShown, s.curve != Curve::None);
    EXPECT_EQ(program.LineWidthMode() == 2, s.curve == Curve::Bold);
    if (s.curve != Curve::None) {
        const auto model = FreshModel(entry, v.Sliders);
        const PixelImage expected =
            ExpectedOverlay(picture, model->Curve, s.curve == Curve::Bold ? 2 : 1);
        EXPECT_EQ(program.OverlayBitmap(), expected);
        EXPECT_GT(PixelsOfColour(program.OverlayBitmap(), CurveColour), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, ProgramScenario, testing::ValuesIn(Scenarios),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Choosing an entry after another one (its curve drawn bold, the data panel
// open).

struct Cell
{
    int32_t col, row;
    std::string text;
};

struct SelectionCase
{
    std::string name;
    int32_t from;     // radio button chosen (and a curve computed) before
    int32_t radio;    // the entry chosen
    std::string card; // its info card; empty for "keine Daten"
    std::string massCaption;
    Rgb massColour;
    std::string title;
    int32_t rows;            // the table's row count afterwards
    std::vector<Cell> cells; // table cells afterwards
};

void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string Planetenmasse = "Planetenmasse";
const std::string MinimumMass = "m*sin(i) in Erdmassen    ";
const std::string TrueMass = "m in Erdmassen              ";
const Rgb White = MakeRgb(255, 255, 255);
const Rgb Yellow = MakeRgb(255, 255, 0);

const SelectionCase Selections[] = {
    {"Kepler5b",
     12,
     1,
     "Image2",
     Planetenmasse,
     White,
     " Kepler 5 ",
     9,
     {{0, 1, "1"}, {1, 1, "1.534447"}, {2, 1, "160.96"}, {3, 1, "6.1"}, {0, 8, "8"}}},
    {"Hd17156b", 12, 2, "Image3", Planetenmasse, White, " HD-17156 ", 44, {{0, 43, "43"}}},
    {"Xo3b", 12, 3, "Image4", Planetenmasse, White, " XO-3 ", 24, {}},
    {"Corot10b", 12, 4, "Image5", Planetenmasse, White, " Corot-10 ", 20, {}},
    {"HatP14b", 12, 6, "Image6", Planetenmasse, White, " HAT-P-14 ", 15, {}},
    {"HatP2b", 12, 7, "Image8", Planetenmasse, White, " HAT-P-2 ", 48, {}},
    {"Hd80606",
     12,
     8,
     "Image10",
     Planetenmasse,
     White,
     " HD 80606 ",
     74,
     {{2, 1, "39.83"}, {2, 18, "-94.60"}}},
    {"Corot9b", 12, 9, "Image11", Planetenmasse, White, " Corot-9b ", 15, {}},
    {"ProximaCb", 12, 10, "Image9", MinimumMass, Yellow, " Proxima Centauri b ", 53, {}},
    {"Gliese581c", 12, 11, "Image12", MinimumMass, Yellow, " Gliese 581 c ", 50, {}},
    {"Hd85512b",
     11,
     12,
     "Image13",
     MinimumMass,
     Yellow,
     " HD 85512 b ",
     186,
     {{1, 1, "0.338529999926699"}, {0, 185, "185"}}},
    {"Gliese686b", 12, 15, "Image14", MinimumMass, Yellow, " Gliese 686 b ", 85, {}},
    {"Lhs1140b",
     12,
     13,
     "Image15",
     TrueMass,
     Yellow,
     " LHS 1140 b",
     142,
     {{3, 1, "3.3589"}, {3, 76, "3.0000"}}},
    // "keine Daten" after HD 85512 b: the 185 data rows are emptied and stay.
    {"NoData",
     12,
     5,
     "",
     Planetenmasse,
     White,
     std::string(12, ' '),
     186,
     {{0, 1, ""}, {1, 1, ""}, {2, 100, ""}, {3, 185, ""}}},
};

class ProgramSelection : public testing::TestWithParam<SelectionCase>
{
};

TEST_P(ProgramSelection, TextsCardModelDiagramAndTable)
{
    const SelectionCase& c = GetParam();
    Program program(Diagram(), Separator);
    for (const Step& step : {ZumProgramm, Radio(c.from), DataButton, Bold})
        ASSERT_TRUE(Take(program, step));
    const ProgramView before = program.View();
    ASSERT_NE(before.CardEntry, Entry::NoData);

    ASSERT_TRUE(Take(program, Radio(c.radio)));
    const ProgramView& v = program.View();
    const PlanetProfile& entry = program.SelectedEntry();
    EXPECT_EQ(v.ChosenEntry, RadioEntry(c.radio));
    EXPECT_EQ(&entry, &Program::ProfileOf(RadioEntry(c.radio)));
    const bool planet = !c.card.empty();

    // Texts and colours.
    EXPECT_EQ(v.MassCaption, c.massCaption);
    EXPECT_EQ(v.MassCaptionColour, c.massColour);
    EXPECT_EQ(v.Title, c.title);
    EXPECT_EQ(v.DataButtonEnabled, planet);

    // Exactly the entry's card; "keine Daten" leaves the card as it was and
    // closes the data panel, leaving "Diagramm" in place of "Daten ".
    EXPECT_EQ(v.CardEntry, planet ? CardEntry(c.card) : before.CardEntry);
    EXPECT_EQ(v.DataPanelShown, planet);
    EXPECT_TRUE(v.DiagramButtonShown);
    EXPECT_FALSE(v.DataButtonShown);

    // The readouts keep the previous values until the next recompute;
    // "keine Daten" blanks the sum of squares at once. Nothing is recomputed.
    EXPECT_EQ(v.PipelineRuns, before.PipelineRuns);
    EXPECT_EQ(v.Readouts[4], before.Readouts[4]);
    EXPECT_EQ(v.Readouts[5], before.Readouts[5]);
    EXPECT_EQ(v.Readouts[6], planet ? before.Readouts[6] : Blanks10);

    // Model constants and the loaded set.
    EXPECT_EQ(program.Model().Parameters.StarMass, entry.StarMass);
    EXPECT_EQ(program.Model().Parameters.Inclination, entry.Inclination);
    EXPECT_EQ(program.Model().TimeSpan, entry.TimeSpan);
    EXPECT_EQ(program.Measurements().Count, entry.PointCount);

    // The clean diagram with only this entry's axes and points; no curve.
    EXPECT_EQ(program.DiagramPicture(), ExpectedDiagram(entry));
    EXPECT_FALSE(v.CurveShown);
    EXPECT_GT(v.PictureVersion, before.PictureVersion);

    // The table, emptied (the window scrolls it back to its first row).
    const MeasurementGrid& table = program.Table();
    EXPECT_EQ(v.TableResets, before.TableResets + 1);
    EXPECT_GT(v.TableVersion, before.TableVersion);
    EXPECT_EQ(table.RowCount(), c.rows);
    EXPECT_EQ(table.Cell(1, 0), "Zeit (Tage)");
    for (const Cell& cell : c.cells)
        EXPECT_EQ(table.Cell(cell.col, cell.row), cell.text) << cell.col << "," << cell.row;
    if (planet) {
        for (int32_t k = 1; k <= entry.PointCount; ++k) {
            const MeasurementRowTexts row =
                FormatMeasurementRow(k, program.Measurements().Record(k), entry, Separator);
            EXPECT_EQ(table.Cell(0, k), row.Number) << k;
            EXPECT_EQ(table.Cell(1, k), row.Time) << k;
            EXPECT_EQ(table.Cell(2, k), row.Velocity) << k;
            EXPECT_EQ(table.Cell(3, k), row.Sigma) << k;
        }
    } else {
        for (int32_t row = 1; row < table.RowCount(); ++row)
            for (int32_t col = 0; col < MeasurementGrid::ColumnCount; ++col)
                EXPECT_EQ(table.Cell(col, row), "") << col << "," << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ProgramSelection, testing::ValuesIn(Selections),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The table's row count over a series of selections: planets set it to their
// point count plus the header row, "keine Daten" keeps it, "Daten " sets it
// again; no row of an older, larger set remains.

struct RowCountCase
{
    std::string name;
    std::vector<Step> steps;
    std::vector<int32_t> rows; // after start, then after each step
};

void PrintTo(const RowCountCase& c, std::ostream* os)
{
    *os << c.name;
}

const RowCountCase RowCounts[] = {
    {"LargeThenSmall", {Radio(12), Radio(1)}, {186, 186, 9}},
    {"SmallThenLarge", {Radio(1), Radio(12)}, {186, 9, 186}},
    {"NoDataKeepsTheCount",
     {Radio(1), Radio(5), Radio(15), Radio(5), Radio(13)},
     {186, 9, 9, 85, 85, 142}},
    {"DatenButton", {Radio(8), DataButton, Radio(9)}, {186, 74, 74, 15}},
};

class ProgramTableRows : public testing::TestWithParam<RowCountCase>
{
};

TEST_P(ProgramTableRows, RowCountAfterEachStep)
{
    Program program(Diagram(), Separator);
    ASSERT_TRUE(Take(program, ZumProgramm));
    std::vector<int32_t> rows{program.Table().RowCount()};
    for (const Step& step : GetParam().steps) {
        ASSERT_TRUE(Take(program, step));
        rows.push_back(program.Table().RowCount());
        // Every row below the loaded set's is empty.
        const int32_t filled = program.SelectedEntry().HasData ? program.Measurements().Count : 0;
        for (int32_t row = filled + 1; row < program.Table().RowCount(); ++row)
            ASSERT_EQ(program.Table().Cell(0, row), "")
                << "step " << rows.size() - 1 << " row " << row;
    }
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Selections, ProgramTableRows, testing::ValuesIn(RowCounts),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The panel buttons switch between the diagram, the data panel and the info
// panel; "Daten " and "Diagramm" share one place and never show together.

struct PanelCase
{
    std::string name;
    std::vector<Step> steps;
    bool panel3, panel1, button6, button10;
};

void PrintTo(const PanelCase& c, std::ostream* os)
{
    *os << c.name;
}

const PanelCase PanelCases[] = {
    {"Start", {}, true, false, true, false},
    {"LeaveTheInfoPanel", {ZumProgramm}, false, false, true, false},
    {"InfoAgain", {ZumProgramm, InfoButton}, true, false, true, false},
    {"OpenTheDataPanel", {ZumProgramm, Kepler5b, DataButton}, false, true, false, true},
    {"CloseIt", {ZumProgramm, Kepler5b, DataButton, CloseData}, false, false, true, false},
    {"InfoOverTheOpenDataPanel",
     {ZumProgramm, Kepler5b, DataButton, InfoButton},
     true,
     true,
     false,
     true},
    {"BackFromInfoToTheDataPanel",
     {ZumProgramm, Kepler5b, DataButton, InfoButton, ZumProgramm},
     false,
     true,
     false,
     true},
};

class ProgramPanels : public testing::TestWithParam<PanelCase>
{
};

TEST_P(ProgramPanels, PanelsAndTheirButtons)
{
    const PanelCase& c = GetParam();
    Program program(Diagram(), Separator);
    for (const Step& step : c.steps)
        ASSERT_TRUE(Take(program, step));
    const ProgramView& v = program.View();
    EXPECT_EQ(v.InfoPanelShown, c.panel3);
    EXPECT_EQ(v.DataPanelShown, c.panel1);
    EXPECT_EQ(v.DataButtonShown, c.button6);
    EXPECT_EQ(v.DiagramButtonShown, c.button10);
    EXPECT_NE(v.DataButtonShown, v.DiagramButtonShown);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ProgramPanels, testing::ValuesIn(PanelCases),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The time offset slider notifies only real changes, positions clamp into
// its range; its change writes the position into Edit8, which makes the
// notifications visible.

struct OffsetCase
{
    std::string name;
    std::vector<int32_t> positions; // moved to in turn
    int32_t stored;                 // the slider's position afterwards
    std::string edit8;              // Edit8 afterwards
    bool lastNotifies;              // the last move ran the pipeline
};

void PrintTo(const OffsetCase& c, std::ostream* os)
{
    *os << c.name;
}

const OffsetCase Offsets[] = {
    {"Negative", {-139430}, -139430, "-139430", true},
    {"ClampsAboveMax", {600001}, 600000, "600000", true},
    {"ClampsBelowMin", {-2000000}, -900000, "-900000", true},
    {"SamePositionNotifiesNothing", {0}, 0, "Edit8", false},
    {"ClampedToTheCurrentPositionNotifiesNothing", {600000, 700000}, 600000, "600000", false},
    {"EveryChangeNotifies", {200, 400, 600}, 600, "600", true},
};

class ProgramOffsetSlider : public testing::TestWithParam<OffsetCase>
{
};

TEST_P(ProgramOffsetSlider, WritesItsPositionIntoEdit8OnEveryChange)
{
    const OffsetCase& c = GetParam();
    Program program(Diagram(), Separator);
    EXPECT_EQ(program.View().OffsetText, "Edit8") << "the start position notifies nothing";
    int32_t runs = 0;
    for (const int32_t position : c.positions) {
        runs = program.View().PipelineRuns;
        ASSERT_TRUE(Take(program, Slide(Parameter::TimeOffset, position)));
    }
    EXPECT_EQ(program.View().Sliders[IndexOf(Parameter::TimeOffset)], c.stored);
    EXPECT_EQ(program.View().OffsetText, c.edit8);
    EXPECT_EQ(program.View().PipelineRuns, runs + (c.lastNotifies ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Moves, ProgramOffsetSlider, testing::ValuesIn(Offsets),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The markers live on the diagram picture and go with the next selection.

TEST(ProgramMarkers, Kepler5bRecordOneOnThePictureUntilTheNextSelection)
{
    Program program(Diagram(), Separator);
    ASSERT_TRUE(Take(program, ZumProgramm));
    ASSERT_TRUE(Take(program, Kepler5b));
    const auto rgb = [&program](int32_t x, int32_t y) {
        return program.DiagramPicture().Pixel(x, y) & 0xFFFFFFu;
    };
    const Rgb blue = MakeRgb(0, 0, 255) & 0xFFFFFFu;
    const Rgb errorBar = MakeRgb(120, 120, 255) & 0xFFFFFFu;
    const Rgb grey = MakeRgb(238, 238, 238) & 0xFFFFFFu;
    EXPECT_EQ(rgb(255, 149), blue);
    EXPECT_EQ(rgb(254, 148), blue);
    EXPECT_EQ(rgb(256, 150), blue);
    EXPECT_EQ(rgb(255, 145), errorBar) << "top of the error bar";
    EXPECT_EQ(rgb(255, 153), errorBar) << "bottom of the error bar";
    EXPECT_EQ(rgb(255, 144), grey);
    ASSERT_TRUE(Take(program, NoData));
    EXPECT_EQ(rgb(255, 149), grey);
    EXPECT_EQ(rgb(255, 145), grey);
}

// ---------------------------------------------------------------------------
// "Ende" while a panel closes: the window lets waiting events run between the
// readouts and the curve; when "Ende" was among them, nothing is drawn.

struct ClosingCase
{
    std::string name;
    std::vector<Step> before; // opens the panel (none: the info panel of the start)
    Command closer;           // closes it, with repaint first
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << c.name;
}

const ClosingCase Closings[] = {
    {"ZumProgramm", {}, Command::CloseInfo},
    {"CloseData", {ZumProgramm, Kepler5b, DataButton}, Command::CloseData},
};

class ProgramEndeWhileAPanelCloses : public testing::TestWithParam<ClosingCase>
{
};

TEST_P(ProgramEndeWhileAPanelCloses, DrawsNothing)
{
    Program program(Diagram(), Separator);
    for (const Step& step : GetParam().before)
        ASSERT_TRUE(Take(program, step));
    const int32_t runs = program.View().PipelineRuns;
    const uint64_t overlays = program.View().OverlayVersion;
    ASSERT_TRUE(CanPress(program.View(), GetParam().closer));
    program.Press(GetParam().closer);
    ASSERT_TRUE(program.CurveDrawPending());
    EXPECT_EQ(program.View().PipelineRuns, runs + 1) << "the readouts are computed";
    program.Press(Command::Quit);
    EXPECT_FALSE(program.CurveDrawPending());
    program.DrawCurveOverlay();
    program.Finish();
    EXPECT_TRUE(program.View().Closed);
    EXPECT_FALSE(program.View().CurveShown);
    EXPECT_EQ(program.View().OverlayVersion, overlays);
    EXPECT_TRUE(program.OverlayBitmap().IsNull());
}

INSTANTIATE_TEST_SUITE_P(Panels, ProgramEndeWhileAPanelCloses, testing::ValuesIn(Closings),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace sw::test
