// The interaction flow, scenario by scenario: from the start state a user's
// clicks and slider moves, then the pipeline runs counted, the readouts, the
// curve as the window shows it (pixel for pixel against an independent model
// and overlay), the diagram picture and the view state.
#include "FormDriver.h"

#include <QApplication>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace sw::test {
namespace {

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

struct View
{
    bool panel3, panel1, button6, button10, button6Enabled;
};

constexpr View Info{true, false, true, false, false};
constexpr View Diagram{false, false, true, false, false};
constexpr View DiagramWithData{false, false, true, false, true};
constexpr View Data{false, true, false, true, true};
constexpr View StrayButton{false, false, false, true, false};

struct Scenario
{
    std::string name;
    std::vector<Step> steps;
    int runs; // pipeline runs in all
    Curve curve;
    View view;
    Readouts readouts;
    std::vector<std::pair<std::string, QString>> texts; // exact texts of edits
};

void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

const Step ZumProgramm{"Button12", {}};
const Step Kepler5b{"RadioButton1", {}};
const Step Hd17156b{"RadioButton2", {}};
const Step NoData{"RadioButton5", {}};
const Step Suggestion{"Button7", {}};
const Step Thin{"Button9", {}};
const Step Bold{"Button11", {}};
const Step CurveOff{"Button1", {}};
const Step InfoButton{"Button5", {}};
const Step DataButton{"Button6", {}};
const Step DiagramButton{"Button10", {}};
const Step CloseX{"Button8", {}};

const QString Blanks10(10, QLatin1Char(' '));
const QString Blanks11(11, QLatin1Char(' '));

const Scenario Scenarios[] = {
    {"Start", {}, 0, Curve::None, Info, Readouts::Start, {}},
    {"ZumProgrammAfterStart",
     {ZumProgramm},
     1,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {{"Edit1", "0.000"},
      {"Edit2", "0.0"},
      {"Edit3", "4.000"},
      {"Edit4", "1.000"},
      {"Edit7", Blanks11}}},
    {"SliderRedrawsCurveAndReadouts",
     {ZumProgramm, {"ScrollBar3", 5000}},
     2,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {{"Edit3", "5.000"}}},
    {"EverySliderRunsThePipeline",
     {ZumProgramm,
      {"ScrollBar1", 300},
      {"ScrollBar2", 900},
      {"ScrollBar3", 2500},
      {"ScrollBar4", 3000},
      {"ScrollBar5", -139430}},
     6,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {{"Edit1", "0.300"}, {"Edit2", "90.0"}, {"Edit4", "3.000"}, {"Edit8", "-139430"}}},
    {"SamePositionRunsNothing",
     {ZumProgramm, {"ScrollBar3", 4000}},
     1,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {}},
    {"CurveOffRemovesTheCurveOnly",
     {ZumProgramm, CurveOff},
     1,
     Curve::None,
     Diagram,
     Readouts::Current,
     {{"Edit3", "4.000"}, {"Edit7", Blanks11}}},
    {"CurveOffBeforeAnyCurve", {CurveOff}, 0, Curve::None, Info, Readouts::Start, {}},
    {"SliderAfterCurveOffBringsItBack",
     {ZumProgramm, CurveOff, {"ScrollBar1", 100}},
     2,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {}},
    {"BoldButton", {ZumProgramm, Bold}, 2, Curve::Bold, Diagram, Readouts::Current, {}},
    {"BoldStaysBoldAfterSliders",
     {ZumProgramm, Bold, {"ScrollBar2", 450}, {"ScrollBar4", 2000}},
     4,
     Curve::Bold,
     Diagram,
     Readouts::Current,
     {}},
    {"ThinAfterBold", {ZumProgramm, Bold, Thin}, 3, Curve::Thin, Diagram, Readouts::Current, {}},
    {"WidthButtonUnderTheDataPanel",
     {ZumProgramm, Kepler5b, DataButton, Bold},
     2,
     Curve::Bold,
     Data,
     Readouts::Current,
     {}},
    {"ClosingTheDataPanelDrawsItAgain",
     {ZumProgramm, Kepler5b, DataButton, Bold, DiagramButton},
     3,
     Curve::Bold,
     DiagramWithData,
     Readouts::Current,
     {}},
    {"ClosingWithX",
     {ZumProgramm, Kepler5b, DataButton, CloseX},
     2,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {}},
    {"OpeningTheDataPanelRecomputesNothing",
     {ZumProgramm, Kepler5b, DataButton},
     1,
     Curve::None,
     Data,
     Readouts::Kept,
     {}},
    {"InfoThenZumProgrammRecomputes",
     {ZumProgramm, InfoButton, ZumProgramm},
     2,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {}},
    {"InfoOverTheDataPanelThenBack",
     {ZumProgramm, Kepler5b, DataButton, InfoButton, ZumProgramm},
     2,
     Curve::Thin,
     Data,
     Readouts::Current,
     {}},
    {"SuggestionForNoDataMovesNothing",
     {ZumProgramm, Suggestion},
     1,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {}},
    // Kepler 5b's suggestion moves ScrollBar3, ScrollBar4 and ScrollBar5.
    {"SuggestionOnce",
     {ZumProgramm, Kepler5b, Suggestion},
     4,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {{"Edit3", "3.546"}, {"Edit4", "2.120"}, {"Edit8", "-139430"}}},
    {"SuggestionTwiceSecondRunsNothing",
     {ZumProgramm, Kepler5b, Suggestion, Suggestion},
     4,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {{"Edit3", "3.546"}}},
    {"AnotherEntryRemovesTheCurve",
     {ZumProgramm, Kepler5b, Suggestion, Hd17156b},
     4,
     Curve::None,
     DiagramWithData,
     Readouts::Kept,
     {{"Edit3", "3.546"}, {"Edit4", "2.120"}}},
    {"BackToTheEntryNoCurveUntilASliderMoves",
     {ZumProgramm, Kepler5b, Suggestion, Hd17156b, Kepler5b, Suggestion},
     4,
     Curve::None,
     DiagramWithData,
     Readouts::Kept,
     {{"Edit3", "3.546"}}},
    {"BackToTheEntryThenASlider",
     {ZumProgramm, Kepler5b, Suggestion, Hd17156b, Kepler5b, {"ScrollBar1", 5}},
     5,
     Curve::Thin,
     DiagramWithData,
     Readouts::Current,
     {}},
    {"NoDataWithTheDataPanelOpenLeavesTheStrayButton",
     {ZumProgramm, Kepler5b, DataButton, NoData},
     1,
     Curve::None,
     StrayButton,
     Readouts::Kept,
     {{"Edit7", Blanks10}}},
    {"StrayButtonBringsBackADisabledDatenButton",
     {ZumProgramm, Kepler5b, DataButton, NoData, DiagramButton},
     2,
     Curve::Thin,
     Diagram,
     Readouts::Current,
     {{"Edit7", Blanks11}}},
};

class Interaction : public testing::TestWithParam<Scenario>
{
protected:
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(Interaction, RunsReadoutsCurveAndView)
{
    const Scenario& s = GetParam();
    for (const Step& step : s.steps)
        ASSERT_TRUE(driver.Take(step));
    QApplication::processEvents();

    EXPECT_EQ(driver.form.PipelineRuns(), s.runs);
    EXPECT_EQ(driver.form.property("PipelineRuns").toInt(), s.runs);

    // The view.
    EXPECT_EQ(driver.Get("Panel3")->isVisible(), s.view.panel3);
    EXPECT_EQ(driver.Get("Panel1")->isVisible(), s.view.panel1);
    EXPECT_EQ(driver.Get("Button6")->isVisible(), s.view.button6);
    EXPECT_EQ(driver.Get("Button10")->isVisible(), s.view.button10);
    EXPECT_EQ(driver.Get("Button6")->isEnabled(), s.view.button6Enabled);

    // The readouts.
    const PlanetProfile& entry = driver.form.SelectedEntry();
    const auto model = FreshModel(entry, driver.Sliders());
    if (s.readouts == Readouts::Start) {
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
            EXPECT_EQ(driver.Text(name), QString()) << name;
        EXPECT_EQ(driver.Text("Edit7"), Blanks10);
    } else if (s.readouts == Readouts::Current) {
        const std::pair<const char*, const std::string*> expected[] = {
            {"Edit1", &model->ParameterReadouts.Edit1}, {"Edit2", &model->ParameterReadouts.Edit2},
            {"Edit3", &model->ParameterReadouts.Edit3}, {"Edit4", &model->ParameterReadouts.Edit4},
            {"Edit5", &model->CurveReadouts.Edit5},     {"Edit6", &model->CurveReadouts.Edit6},
            {"Edit7", &model->CurveReadouts.Edit7}};
        for (const auto& [name, text] : expected)
            EXPECT_EQ(driver.Text(name).toStdString(), *text) << name;
    }
    for (const auto& [name, text] : s.texts)
        EXPECT_EQ(driver.Text(name), text) << name;

    // The diagram picture: the selected entry's, never with a curve pixel.
    const QImage& picture = driver.Picture();
    EXPECT_EQ(picture, ExpectedDiagram(entry).convertToFormat(picture.format()));
    EXPECT_EQ(PixelsOfColour(picture, CurveRgb), 0);

    // The curve: held by the paint box, and what the window shows where no
    // panel covers the diagram.
    EXPECT_EQ(driver.PaintBox1().HasDrawing(), s.curve != Curve::None);
    QImage shownPicture = picture;
    if (s.curve != Curve::None) {
        shownPicture = ExpectedOverlay(picture, model->Curve, s.curve == Curve::Bold ? 2 : 1);
        const QImage& drawing = driver.PaintBox1().Drawing();
        EXPECT_EQ(drawing, shownPicture.convertToFormat(drawing.format()));
        EXPECT_EQ(driver.PaintBox1().DrawingOrigin(), QPoint(-40, 0));
    }
    if (!s.view.panel1 && !s.view.panel3) {
        EXPECT_EQ(DifferingPixels(driver.Shown(), shownPicture), 0);
        EXPECT_EQ(PixelsOfColour(driver.Shown(), CurveRgb) > 0, s.curve != Curve::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Interaction, testing::ValuesIn(Scenarios), RowName());

// ---------------------------------------------------------------------------
// Dragging a thumb: every intermediate position is a change and runs the
// pipeline at once, the last one leaving its curve.

TEST(SliderDrag, EveryIntermediatePositionRunsThePipeline)
{
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    auto* slider = driver.Get<QScrollBar>("ScrollBar3");
    slider->setSliderDown(true);
    for (int position = 4001; position <= 4010; ++position) {
        const int paints = driver.PaintBox1().PaintCount();
        slider->setSliderPosition(position);
        EXPECT_EQ(driver.form.PipelineRuns(), 1 + position - 4000);
        EXPECT_GT(driver.PaintBox1().PaintCount(), paints) << "painted before the next position";
        EXPECT_EQ(
            driver.Text("Edit3").toStdString(),
            FreshModel(driver.form.SelectedEntry(), driver.Sliders())->ParameterReadouts.Edit3);
    }
    slider->setSliderDown(false);
    EXPECT_EQ(driver.form.PipelineRuns(), 11);
}

} // namespace
} // namespace sw::test
