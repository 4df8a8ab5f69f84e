// The window's behaviour without a window: the start state, sequences of
// events and the state they leave, the suggestion, the recompute pipeline
// with repaint first, the table's texts and "Ende". What a front end shows
// is exactly what these states say.
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/CurveOverlay.h"
#include "diagram/MeasurementTableFormat.h"
#include "model/OrbitModel.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

const std::string TenBlanks(10, ' ');
const std::string ElevenBlanks(11, ' ');

PixelImage Background()
{
    // A recognisable background: the plain diagram colour with a frame.
    PixelImage picture(740, 500, MakeRgb(238, 238, 238));
    for (int32_t x = 0; x < 740; ++x) {
        picture.SetPixel(x, 0, MakeRgb(0, 0, 0));
        picture.SetPixel(x, 250, MakeRgb(0, 0, 0));
    }
    return picture;
}

// One event: a slider move, a radio button, a button.
struct Event
{
    enum Kind
    {
        Slider,
        Radio,
        Button
    } kind;
    int32_t number;
    int32_t position = 0;
};

Event S(int32_t slider, int32_t position) { return {Event::Slider, slider, position}; }
Event R(int32_t radio) { return {Event::Radio, radio}; }
Event B(int32_t button) { return {Event::Button, button}; }

void Play(Program& program, const std::vector<Event>& events)
{
    for (const Event& e : events) {
        switch (e.kind) {
        case Event::Slider:
            program.SetSlider(e.number, e.position);
            break;
        case Event::Radio:
            program.ClickRadio(e.number);
            break;
        case Event::Button:
            program.ClickButton(e.number);
            break;
        }
        program.Finish(); // a front end without a repaint step
    }
}

TEST(ProgramStart, IsTheInfoPanelOverKeineDaten)
{
    Program program(Background());
    const ProgramView& v = program.View();
    EXPECT_EQ(v.CheckedRadio, 5);
    EXPECT_EQ(program.SelectedEntry().Selector, std::string("RadioButton5"));
    EXPECT_TRUE(v.Panel3Visible);
    EXPECT_FALSE(v.Panel1Visible);
    EXPECT_TRUE(v.Button6Visible);
    EXPECT_FALSE(v.Button6Enabled);
    EXPECT_FALSE(v.Button10Visible);
    EXPECT_FALSE(v.CurveShown);
    EXPECT_EQ(v.PipelineRuns, 0);
    EXPECT_EQ(v.Label4Caption, "Planetenmasse");
    EXPECT_EQ(v.Label4Colour, MakeRgb(255, 255, 255));
    EXPECT_EQ(v.Label9Caption, std::string(12, ' '));
    EXPECT_EQ(v.Readouts[6], TenBlanks);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(v.Readouts[i], "") << "Edit" << i + 1;
    EXPECT_EQ(v.Edit8, "Edit8");
    EXPECT_EQ(v.InfoCard, "");
    for (int32_t i = 0; i < SliderCount; ++i)
        EXPECT_EQ(v.Sliders[static_cast<std::size_t>(i)],
                  SliderRanges[static_cast<std::size_t>(i)].Start);
    EXPECT_EQ(program.Table().Cell(1, 0), "Zeit (Tage)");
    EXPECT_EQ(program.Table().Cell(2, 0), "Radialgeschwindigkeit (m/s)");
    EXPECT_EQ(program.Table().Cell(3, 0), "Messfehler (m/s)");
    EXPECT_EQ(program.Table().Cell(0, 0), "");
    EXPECT_EQ(program.Table().Cell(0, 1), "") << "no row numbers until measurements are shown";
    EXPECT_EQ(program.Table().RowCount(), MeasurementGrid::StartRowCount);
    EXPECT_EQ(program.LineWidthMode(), 0);
    // "keine Daten" loads the eight Kepler 5b points but plots none of them.
    EXPECT_EQ(program.Measurements().Count, 8);
    EXPECT_EQ(program.BackgroundBitmap(), Background());
    EXPECT_EQ(program.OverlayBitmap().Width(), 740);
}

TEST(ProgramStart, WithoutAPictureTheDiagramIsPlain)
{
    Program program{PixelImage()};
    EXPECT_EQ(program.DiagramPicture().Width(), 740);
    EXPECT_EQ(program.DiagramPicture().Height(), 500);
    EXPECT_EQ(program.BackgroundBitmap(), PixelImage(740, 500, MakeRgb(238, 238, 238)));
}

struct SequenceCase
{
    std::string name;
    std::vector<Event> events;
    int32_t runs;        // pipeline runs
    int32_t radio;       // checked radio button
    bool panel1, panel3; // data panel, info panel
    bool button6, button6Enabled, button10;
    bool curve;          // PaintBox1 shows the curve
    bool edit7Blank;     // Edit7 holds only blanks
    std::string card;    // info card
    int32_t rows;        // the table's row count
    int32_t widthMode;   // LineWidthMode
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// Kepler 5b is RadioButton1 (card Image2, 8 points), HAT-P-2b RadioButton7,
// HD 85512 b RadioButton12 (card Image13, 185 points).
const SequenceCase Sequences[] = {
    {"ZumProgrammAfterStart", {B(12)}, 1, 5, false, false, true, false, false, true, true, "",
     186, 0},
    {"InfoThenZumProgramm", {B(12), B(5), B(12)}, 2, 5, false, false, true, false, false, true,
     true, "", 186, 0},
    {"SliderMoveRunsThePipeline", {B(12), S(3, 5000)}, 2, 5, false, false, true, false, false,
     true, true, "", 186, 0},
    {"SamePositionRunsNothing", {B(12), S(3, 4000), S(1, 0)}, 1, 5, false, false, true, false,
     false, true, true, "", 186, 0},
    {"OutOfRangeIsClamped", {B(12), S(1, 5000), S(1, 951)}, 2, 5, false, false, true, false,
     false, true, true, "", 186, 0},
    {"SelectionRemovesTheCurve", {B(12), R(1)}, 1, 1, false, false, true, true, false, false,
     true, "Image2", 9, 0},
    {"SelectionKeepsEdit7UntilTheNextRun", {B(12), R(1), S(4, 1200)}, 2, 1, false, false, true,
     true, false, true, false, "Image2", 9, 0},
    {"CheckedRadioRunsNothing", {B(12), R(1), S(4, 1200), R(1)}, 2, 1, false, false, true, true,
     false, true, false, "Image2", 9, 0},
    {"DataPanelOpens", {B(12), R(12), B(6)}, 1, 12, true, false, false, true, true, false, true,
     "Image13", 186, 0},
    {"PlanetChosenWithPanelOpen", {B(12), R(12), B(6), R(1)}, 1, 1, true, false, false, true, true,
     false, true, "Image2", 9, 0},
    {"XClosesThePanel", {B(12), R(1), B(6), B(8)}, 2, 1, false, false, true, true, false, true,
     false, "Image2", 9, 0},
    {"DiagrammClosesThePanel", {B(12), R(1), B(6), B(10)}, 2, 1, false, false, true, true, false,
     true, false, "Image2", 9, 0},
    {"KeineDatenWithPanelOpenLeavesTheStrayButton", {B(12), R(1), B(6), R(5)}, 1, 5, false, false,
     false, false, true, false, true, "Image2", 9, 0},
    {"StrayButtonBringsBackADisabledDaten", {B(12), R(1), B(6), R(5), B(10)}, 2, 5, false, false,
     true, false, false, true, true, "Image2", 9, 0},
    {"KurveAusRemovesTheCurve", {B(12), B(1)}, 1, 5, false, false, true, false, false, false, true,
     "", 186, 0},
    {"KurveAusThenSliderDrawsAgain", {B(12), B(1), S(2, 900)}, 2, 5, false, false, true, false,
     false, true, true, "", 186, 0},
    {"ThinRunsThePipeline", {B(12), B(9)}, 2, 5, false, false, true, false, false, true, true, "",
     186, 1},
    {"BoldUnderTheDataPanel", {B(12), R(1), B(6), B(11)}, 2, 1, true, false, false, true, true,
     true, false, "Image2", 9, 2},
    {"InfoKeepsTheDataPanelBeneath", {B(12), R(1), B(6), B(5)}, 1, 1, true, true, false, true,
     true, false, true, "Image2", 9, 0},
    {"ExportsAndUnknownButtonsDoNothingHere", {B(12), B(3), B(4), B(13), B(0)}, 1, 5, false,
     false, true, false, false, true, true, "", 186, 0},
    {"UnknownRadioRunsNothing", {B(12), R(14), R(0), R(16)}, 1, 5, false, false, true, false,
     false, true, true, "", 186, 0},
};

class ProgramSequence : public testing::TestWithParam<SequenceCase>
{
};

TEST_P(ProgramSequence, LeavesTheState)
{
    const SequenceCase& c = GetParam();
    Program program(Background());
    Play(program, c.events);
    const ProgramView& v = program.View();
    EXPECT_EQ(v.PipelineRuns, c.runs);
    EXPECT_EQ(v.CheckedRadio, c.radio);
    EXPECT_EQ(v.Panel1Visible, c.panel1);
    EXPECT_EQ(v.Panel3Visible, c.panel3);
    EXPECT_EQ(v.Button6Visible, c.button6);
    EXPECT_EQ(v.Button6Enabled, c.button6Enabled);
    EXPECT_EQ(v.Button10Visible, c.button10);
    EXPECT_EQ(v.CurveShown, c.curve);
    EXPECT_EQ(v.Readouts[6].find_first_not_of(' ') == std::string::npos, c.edit7Blank)
        << v.Readouts[6];
    EXPECT_EQ(v.InfoCard, c.card);
    EXPECT_EQ(program.Table().RowCount(), c.rows);
    EXPECT_EQ(program.LineWidthMode(), c.widthMode);
    EXPECT_FALSE(program.CurveDrawPending());
}

INSTANTIATE_TEST_SUITE_P(Events, ProgramSequence, testing::ValuesIn(Sequences),
                         [](const auto& info) { return info.param.name; });

TEST(ProgramPipeline, ReadoutsAndCurveAreTheModelsForTheSliders)
{
    Program program(Background());
    Play(program, {R(7), S(1, 517), S(2, 1887), S(3, 5633), S(4, 9090), S(5, -1400)});
    OrbitModel model;
    MeasurementSet set{};
    const PlanetProfile& entry = Program::EntryOfRadio(7);
    model.SelectEntry(entry);
    set.Count = entry.PointCount;
    LoadMeasurementSet(entry, set);
    model.Recompute(SliderPositions{517, 1887, 5633, 9090, -1400}, entry, set, ",");
    const ProgramView& v = program.View();
    EXPECT_EQ(v.Readouts[0], model.ParameterReadouts.Edit1);
    EXPECT_EQ(v.Readouts[1], model.ParameterReadouts.Edit2);
    EXPECT_EQ(v.Readouts[2], model.ParameterReadouts.Edit3);
    EXPECT_EQ(v.Readouts[3], model.ParameterReadouts.Edit4);
    EXPECT_EQ(v.Readouts[4], model.CurveReadouts.Edit5);
    EXPECT_EQ(v.Readouts[5], model.CurveReadouts.Edit6);
    EXPECT_EQ(v.Readouts[6], model.CurveReadouts.Edit7);
    EXPECT_EQ(v.Edit8, "-1400");
    ASSERT_EQ(program.Model().Curve.Count, model.Curve.Count);
    for (int32_t k = 1; k <= model.Curve.Count; ++k) {
        ASSERT_EQ(program.Model().Curve.Sample(k).X, model.Curve.Sample(k).X) << k;
        ASSERT_EQ(program.Model().Curve.Sample(k).Y, model.Curve.Sample(k).Y) << k;
    }
    // The overlay is Image1's picture with exactly this curve.
    CurveOverlay overlay(program.DiagramPicture());
    overlay.Draw(program.DiagramPicture(), model.Curve, 0);
    EXPECT_EQ(program.OverlayBitmap(), overlay.Bitmap());
}

TEST(ProgramPipeline, KeineDatenComputesTheCurveWithABlankFit)
{
    Program program(Background());
    Play(program, {B(12)});
    EXPECT_EQ(program.View().Readouts[6], ElevenBlanks);
    EXPECT_FALSE(program.View().Readouts[5].empty());
    EXPECT_GT(program.Model().Curve.Count, 0);
    EXPECT_NE(program.OverlayBitmap(), program.DiagramPicture());
}

TEST(ProgramPipeline, RepaintFirstLeavesTheCurveToTheFrontEnd)
{
    Program program(Background());
    program.ClickButton(12);
    EXPECT_TRUE(program.CurveDrawPending());
    EXPECT_FALSE(program.View().Panel3Visible);
    EXPECT_EQ(program.View().PipelineRuns, 1);
    EXPECT_FALSE(program.View().CurveShown);
    const uint64_t before = program.View().OverlayVersion;
    // Events that arrive in between run completely, their pipeline included.
    program.SetSlider(3, 9000);
    EXPECT_EQ(program.View().PipelineRuns, 2);
    EXPECT_TRUE(program.View().CurveShown);
    program.DrawCurveOverlay();
    EXPECT_FALSE(program.CurveDrawPending());
    EXPECT_EQ(program.View().OverlayVersion, before + 2);
}

TEST(ProgramSuggestion, RunsThePipelineOncePerSliderThatMoves)
{
    Program program(Background());
    Play(program, {B(12), R(7)});
    const auto& s = program.SelectedEntry().Suggestion;
    // Move two sliders to the suggestion already: three remain.
    Play(program, {S(3, s[0]), S(1, s[2])});
    const int32_t before = program.View().PipelineRuns;
    Play(program, {B(7)});
    // HAT-P-2b's suggestion moves every slider away from its start.
    EXPECT_EQ(program.View().PipelineRuns, before + 3);
    EXPECT_EQ(program.View().Sliders[2], s[0]);
    EXPECT_EQ(program.View().Sliders[3], s[1]);
    EXPECT_EQ(program.View().Sliders[0], s[2]);
    EXPECT_EQ(program.View().Sliders[1], s[3]);
    EXPECT_EQ(program.View().Sliders[4], s[4]);
    // The second press moves nothing and runs nothing.
    const int32_t after = program.View().PipelineRuns;
    Play(program, {B(7)});
    EXPECT_EQ(program.View().PipelineRuns, after);
}

TEST(ProgramSuggestion, KeineDatenReturnsToTheStartPositions)
{
    Program program(Background());
    Play(program, {B(12), S(1, 300), S(2, 20), S(3, 777), S(4, 5000), S(5, 4000), B(7)});
    const ProgramView& v = program.View();
    EXPECT_EQ(v.Sliders, (std::array<int32_t, 5>{0, 0, 4000, 1000, 0}));
    EXPECT_EQ(v.Edit8, "0");
}

TEST(ProgramTable, HoldsTheEntrysRowsAndKeepsTheCountForKeineDaten)
{
    Program program(Background());
    Play(program, {R(12)});
    const PlanetProfile& entry = program.SelectedEntry();
    ASSERT_EQ(program.Table().RowCount(), entry.PointCount + 1);
    for (int32_t k = 1; k <= entry.PointCount; ++k) {
        const MeasurementRowTexts row =
            FormatMeasurementRow(k, program.Measurements().Record(k), entry, ",");
        EXPECT_EQ(program.Table().Cell(0, k), row.Number);
        EXPECT_EQ(program.Table().Cell(1, k), row.Time);
        EXPECT_EQ(program.Table().Cell(2, k), row.Velocity);
        EXPECT_EQ(program.Table().Cell(3, k), row.Sigma);
    }
    const uint64_t resets = program.View().TableResets;
    Play(program, {R(5)});
    EXPECT_EQ(program.View().TableResets, resets + 1);
    EXPECT_EQ(program.Table().RowCount(), entry.PointCount + 1);
    for (int32_t k = 1; k <= entry.PointCount; ++k)
        EXPECT_EQ(program.Table().Cell(1, k), "") << k;
    EXPECT_EQ(program.Table().Cell(1, 0), "Zeit (Tage)");
}

TEST(ProgramTable, UsesTheDecimalSeparatorItWasGiven)
{
    Program comma(Background(), ",");
    Program point(Background(), ".");
    Play(comma, {R(1)});
    Play(point, {R(1)});
    std::string a = comma.Table().Cell(1, 1);
    std::string b = point.Table().Cell(1, 1);
    ASSERT_NE(a.find(','), std::string::npos) << a;
    std::replace(a.begin(), a.end(), ',', '.');
    EXPECT_EQ(a, b);
}

TEST(MeasurementGrid, KeepsRowsWrittenBelowTheCountAndDiscardsRowsCutOff)
{
    MeasurementGrid grid;
    grid.SetRowCount(3);
    grid.SetCell(1, 5, "below");
    EXPECT_EQ(grid.Cell(1, 5), "below");
    grid.SetRowCount(6);
    EXPECT_EQ(grid.Cell(1, 5), "below");
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Cell(1, 5), "");
    grid.SetCell(1, 1, "kept");
    grid.SetCell(7, 1, "outside");
    grid.SetCell(1, MeasurementGrid::RowCapacity, "outside");
    EXPECT_EQ(grid.Cell(7, 1), "");
    grid.ClearRows();
    EXPECT_EQ(grid.Cell(1, 1), "");
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetRowCount(1000);
    EXPECT_EQ(grid.RowCount(), MeasurementGrid::RowCapacity);
}

TEST(ProgramEnde, ReleasesTheBitmapsAndIgnoresEveryLaterEvent)
{
    Program program(Background());
    Play(program, {B(12), R(1)});
    const ProgramView before = program.View();
    program.ClickButton(2);
    EXPECT_TRUE(program.View().Closed);
    EXPECT_TRUE(program.OverlayBitmap().IsNull());
    EXPECT_TRUE(program.BackgroundBitmap().IsNull());
    Play(program, {S(3, 9000), R(7), B(12), B(6), B(7), B(9), B(2)});
    program.DrawCurveOverlay();
    EXPECT_EQ(program.View().PipelineRuns, before.PipelineRuns);
    EXPECT_EQ(program.View().CheckedRadio, 1);
    EXPECT_EQ(program.View().Sliders, before.Sliders);
    EXPECT_FALSE(program.View().CurveShown);
}

} // namespace
} // namespace sw::test
