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

// The two lengths tell two states apart: the sum readout holds ten blanks at start and eleven once
// a pipeline run has written it for "keine Daten". Swapping them would hide a run that never
// touched the field.
const std::string TenBlanks(10, ' ');
const std::string ElevenBlanks(11, ' ');

// The black rows at y = 0 and y = 250 make this picture differ from the plain one the program
// falls back on, so a comparison with it fails if the picture passed in is ignored.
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

// One event: a slider move, an entry chosen, a command pressed.
struct Event
{
    // Play() picks the enum to cast value back to by this kind, so a new kind needs its own case
    // there.
    enum Kind
    {
        Slider,
        Choice,
        Command
    } kind;
    int32_t value; // the Parameter, the Entry or the Command
    // Read for Slider events alone; C() and P() leave it at 0.
    int32_t position = 0;
};

using S = Parameter;
using E = Entry;
using K = Command;

// The three makers squeeze different enums into one int32_t, so a single vector can hold a mixed
// sequence. The casts do no range check, which lets the tables pass values such as Entry 99 or
// Command -1.
Event M(Parameter slider, int32_t position)
{
    return {Event::Slider, static_cast<int32_t>(slider), position};
}
Event C(Entry entry)
{
    return {Event::Choice, static_cast<int32_t>(entry)};
}
Event P(Command command)
{
    return {Event::Command, static_cast<int32_t>(command)};
}

// Replays events as a front end that draws at once: Finish() after each one completes a curve
// drawing that was left pending. Tests that look at the pending state itself must call Program
// directly instead.
void Play(Program& program, const std::vector<Event>& events)
{
    for (const Event& e : events) {
        switch (e.kind) {
        case Event::Slider:
            program.Move(static_cast<Parameter>(e.value), e.position);
            break;
        case Event::Choice:
            program.Choose(static_cast<Entry>(e.value));
            break;
        case Event::Command:
            program.Press(static_cast<Command>(e.value));
            break;
        }
        program.Finish(); // a front end without a repaint step
    }
}

TEST(ProgramStart, IsTheInfoPanelOverKeineDaten)
{
    Program program(Background());
    const ProgramView& v = program.View();
    EXPECT_EQ(v.ChosenEntry, Entry::NoData);
    // Compares addresses, not contents: the selected entry has to be the catalogue's own object.
    EXPECT_EQ(&program.SelectedEntry(), &EntryProfile(NoDataEntry));
    EXPECT_TRUE(v.InfoPanelShown);
    EXPECT_FALSE(v.DataPanelShown);
    EXPECT_TRUE(v.DataButtonShown);
    EXPECT_FALSE(v.DataButtonEnabled);
    EXPECT_FALSE(v.DiagramButtonShown);
    EXPECT_FALSE(v.CurveShown);
    // Nothing is computed until an event asks for it; closing the info panel is what brings the
    // count to 1 in the sequences below.
    EXPECT_EQ(v.PipelineRuns, 0);
    EXPECT_EQ(v.MassCaption, "Planetenmasse");
    EXPECT_EQ(v.MassCaptionColour, MakeRgb(255, 255, 255));
    EXPECT_EQ(v.MassName, "Planetenmasse (MJupiter)");
    EXPECT_EQ(v.OffsetStepSeconds, 1);
    EXPECT_EQ(v.Title, std::string(12, ' '));
    // Only the sum readout starts with blanks; the six before it start as empty strings.
    EXPECT_EQ(v.Readouts[6], TenBlanks);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(v.Readouts[i], "") << "Edit" << i + 1;
    // The start text is literally "Edit8", not a number. Once the time offset has been moved the
    // field shows its position, as in "-1400" further down.
    EXPECT_EQ(v.OffsetText, "Edit8");
    EXPECT_EQ(v.CardEntry, Entry::NoData);
    for (int32_t i = 0; i < SliderCount; ++i)
        EXPECT_EQ(v.Sliders[static_cast<std::size_t>(i)],
                  SliderRanges[static_cast<std::size_t>(i)].Start);
    // Cell() takes the column first and then the row. Row 0 carries the headings and column 0 the
    // row numbers, so measurement k stands in row k.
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
    // Braces are needed here: with parentheses, Program program(PixelImage()) would declare a
    // function instead of creating an object.
    Program program{PixelImage()};
    EXPECT_EQ(program.DiagramPicture().Width(), 740);
    EXPECT_EQ(program.DiagramPicture().Height(), 500);
    EXPECT_EQ(program.BackgroundBitmap(), PixelImage(740, 500, MakeRgb(238, 238, 238)));
}

// Holds a sequence and the state expected after its last event, not after each one. The rows of
// the table are filled by position, so a field added or moved here must be added or moved in each
// row as well.
struct SequenceCase
{
    std::string name;
    std::vector<Event> events;
    int32_t runs;                 // pipeline runs
    Entry chosen;                 // the chosen entry
    bool dataPanel, infoPanel;    // data panel, info panel
    bool dataButton, dataEnabled; // "Daten " shown, enabled
    bool diagramButton;           // "Diagramm" in its place
    bool curve;                   // the diagram shows the curve
    bool sumBlank;                // the sum of squares holds only blanks
    Entry card;                   // the info card's entry
    // Counts the heading row too: 8 points give 9 and 185 points give 186. The start count is 186
    // as well, and it stays until a planet is chosen.
    int32_t rows;                 // the table's row count
    int32_t widthMode;            // LineWidthMode
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// in place of the object's raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Kepler 5b has 8 points, HD 85512 b 185. Columns: runs, chosen entry, data
// panel, info panel, "Daten " shown and enabled, "Diagramm", curve, sum blank,
// card, rows, width mode.
// clang-format off
const SequenceCase Sequences[] = {
    {"ZumProgrammAfterStart", {P(K::CloseInfo)},
     1, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
    {"InfoThenZumProgramm", {P(K::CloseInfo), P(K::ShowInfo), P(K::CloseInfo)},
     2, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
    {"SliderMoveRunsThePipeline", {P(K::CloseInfo), M(S::Period, 5000)},
     2, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
    {"SamePositionRunsNothing", {P(K::CloseInfo), M(S::Period, 4000), M(S::Eccentricity, 0)},
     1, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
    {"OutOfRangeIsClamped", {P(K::CloseInfo), M(S::Eccentricity, 5000), M(S::Eccentricity, 951)},
     2, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
    {"SelectionRemovesTheCurve", {P(K::CloseInfo), C(E::Kepler5b)},
     1, E::Kepler5b, false, false, true, true, false, false, true, E::Kepler5b, 9, 0},
    {"SelectionKeepsTheSumUntilTheNextRun",
     {P(K::CloseInfo), C(E::Kepler5b), M(S::PlanetMass, 1200)},
     2, E::Kepler5b, false, false, true, true, false, true, false, E::Kepler5b, 9, 0},
    {"ChosenEntryRunsNothing",
     {P(K::CloseInfo), C(E::Kepler5b), M(S::PlanetMass, 1200), C(E::Kepler5b)},
     2, E::Kepler5b, false, false, true, true, false, true, false, E::Kepler5b, 9, 0},
    {"DataPanelOpens", {P(K::CloseInfo), C(E::HD85512b), P(K::ShowData)},
     1, E::HD85512b, true, false, false, true, true, false, true, E::HD85512b, 186, 0},
    {"PlanetChosenWithPanelOpen",
     {P(K::CloseInfo), C(E::HD85512b), P(K::ShowData), C(E::Kepler5b)},
     1, E::Kepler5b, true, false, false, true, true, false, true, E::Kepler5b, 9, 0},
    {"CloseDataClosesThePanel",
     {P(K::CloseInfo), C(E::Kepler5b), P(K::ShowData), P(K::CloseData)},
     2, E::Kepler5b, false, false, true, true, false, true, false, E::Kepler5b, 9, 0},
    {"KeineDatenWithPanelOpenLeavesTheStrayButton",
     {P(K::CloseInfo), C(E::Kepler5b), P(K::ShowData), C(E::NoData)},
     1, E::NoData, false, false, false, false, true, false, true, E::Kepler5b, 9, 0},
    {"StrayButtonBringsBackADisabledDaten",
     {P(K::CloseInfo), C(E::Kepler5b), P(K::ShowData), C(E::NoData), P(K::CloseData)},
     2, E::NoData, false, false, true, false, false, true, true, E::Kepler5b, 9, 0},
    {"KurveAusRemovesTheCurve", {P(K::CloseInfo), P(K::HideCurve)},
     1, E::NoData, false, false, true, false, false, false, true, E::NoData, 186, 0},
    {"KurveAusThenSliderDrawsAgain",
     {P(K::CloseInfo), P(K::HideCurve), M(S::PeriastronAngle, 900)},
     2, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
    {"ThinRunsThePipeline", {P(K::CloseInfo), P(K::ThinCurve)},
     2, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 1},
    {"BoldUnderTheDataPanel",
     {P(K::CloseInfo), C(E::Kepler5b), P(K::ShowData), P(K::BoldCurve)},
     2, E::Kepler5b, true, false, false, true, true, true, false, E::Kepler5b, 9, 2},
    {"InfoKeepsTheDataPanelBeneath",
     {P(K::CloseInfo), C(E::Kepler5b), P(K::ShowData), P(K::ShowInfo)},
     1, E::Kepler5b, true, true, false, true, true, false, true, E::Kepler5b, 9, 0},
    {"ExportsAndUnknownCommandsDoNothingHere",
     {P(K::CloseInfo), P(K::CopyDiagram), P(K::CopySurface),
      P(static_cast<Command>(CommandCount)), P(static_cast<Command>(-1))},
     1, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
    {"UnknownEntryRunsNothing",
     {P(K::CloseInfo), C(static_cast<Entry>(EntryChoices)), C(static_cast<Entry>(-1)),
      C(static_cast<Entry>(99))},
     1, E::NoData, false, false, true, false, false, true, true, E::NoData, 186, 0},
};
// clang-format on

class ProgramSequence : public testing::TestWithParam<SequenceCase>
{
};

TEST_P(ProgramSequence, LeavesTheState)
{
    const SequenceCase& c = GetParam();
    Program program(Background());
    // Play() has finished each event by the time the view is read, so the expectations describe a
    // settled state.
    Play(program, c.events);
    const ProgramView& v = program.View();
    // Counts runs, not events. In OutOfRangeIsClamped, closing the info panel is run 1,
    // eccentricity 5000 is clamped to 950 and is run 2, and 951 is clamped to the same 950 and
    // runs nothing, which leaves 2.
    EXPECT_EQ(v.PipelineRuns, c.runs);
    EXPECT_EQ(v.ChosenEntry, c.chosen);
    EXPECT_EQ(v.DataPanelShown, c.dataPanel);
    EXPECT_EQ(v.InfoPanelShown, c.infoPanel);
    // Normally one of the two buttons takes the other's place. Choosing "keine Daten" under an
    // open data panel closes the panel but leaves "Diagramm" showing; pressing it then brings
    // "Daten " back disabled and costs one more run.
    EXPECT_EQ(v.DataButtonShown, c.dataButton);
    EXPECT_EQ(v.DataButtonEnabled, c.dataEnabled);
    EXPECT_EQ(v.DiagramButtonShown, c.diagramButton);
    // Choosing another entry or pressing HideCurve takes the curve away without a run, and the
    // next run draws it again. The sum readout is not cleared with it and keeps its old text until
    // that run.
    EXPECT_EQ(v.CurveShown, c.curve);
    // Accepts any number of blanks, and an empty text too, so the ten blanks of the start and the
    // eleven after a run both count as blank.
    EXPECT_EQ(v.Readouts[6].find_first_not_of(' ') == std::string::npos, c.sumBlank)
        << v.Readouts[6];
    EXPECT_EQ(v.CardEntry, c.card);
    EXPECT_EQ(program.Table().RowCount(), c.rows);
    EXPECT_EQ(program.LineWidthMode(), c.widthMode);
    // Holds because Play() calls Finish() after the last event as well.
    EXPECT_FALSE(program.CurveDrawPending());
}

// The case name becomes part of the test name, so it must be unique in the table and use only
// characters GoogleTest allows there, with no spaces.
INSTANTIATE_TEST_SUITE_P(Events, ProgramSequence, testing::ValuesIn(Sequences),
                         [](const auto& info) { return info.param.name; });

// Checks the program against a second OrbitModel that is fed the same entry and slider positions
// directly, so a slider wired to the wrong model input shows up as a difference.
TEST(ProgramPipeline, ReadoutsAndCurveAreTheModelsForTheSliders)
{
    Program program(Background());
    // All five moves leave their start positions, so the program recomputes five times while the
    // model below runs once. Anything an earlier run left behind in the result would break the
    // comparison.
    Play(program, {C(E::HATP2b), M(S::Eccentricity, 517), M(S::PeriastronAngle, 1887),
                   M(S::Period, 5633), M(S::PlanetMass, 9090), M(S::TimeOffset, -1400)});
    OrbitModel model;
    MeasurementSet set{};
    const PlanetProfile& entry = Program::ProfileOf(Entry::HATP2b);
    model.SelectEntry(entry);
    set.Count = entry.PointCount;
    LoadMeasurementSet(entry, set);
    // The positions stand in slider order: eccentricity, periastron angle, period, planet mass,
    // time offset. The separator must match the one Program uses when it is given none, or the
    // readout texts differ.
    model.Recompute(SliderPositions{517, 1887, 5633, 9090, -1400}, entry, set, ",");
    const ProgramView& v = program.View();
    EXPECT_EQ(v.Readouts[0], model.ParameterReadouts.Edit1);
    EXPECT_EQ(v.Readouts[1], model.ParameterReadouts.Edit2);
    EXPECT_EQ(v.Readouts[2], model.ParameterReadouts.Edit3);
    EXPECT_EQ(v.Readouts[3], model.ParameterReadouts.Edit4);
    EXPECT_EQ(v.Readouts[4], model.CurveReadouts.Edit5);
    EXPECT_EQ(v.Readouts[5], model.CurveReadouts.Edit6);
    EXPECT_EQ(v.Readouts[6], model.CurveReadouts.Edit7);
    EXPECT_EQ(v.OffsetText, "-1400");
    // The counts must agree before the loop reads both curves by the same index, hence ASSERT and
    // not EXPECT.
    ASSERT_EQ(program.Model().Curve.Count, model.Curve.Count);
    // Samples are numbered from 1 to Count inclusive.
    for (int32_t k = 1; k <= model.Curve.Count; ++k) {
        // Compared exactly, without a tolerance. ASSERT stops at the first differing sample
        // instead of reporting a whole curve of them.
        ASSERT_EQ(program.Model().Curve.Sample(k).X, model.Curve.Sample(k).X) << k;
        ASSERT_EQ(program.Model().Curve.Sample(k).Y, model.Curve.Sample(k).Y) << k;
    }
    // The overlay is the diagram picture with exactly this curve.
    CurveOverlay overlay(program.DiagramPicture());
    // Width mode 0 is the one in force while neither curve button has been pressed. This overlay
    // is drawn on a fresh copy, so remains of the program's earlier curves would show as a
    // difference.
    overlay.Draw(program.DiagramPicture(), model.Curve, 0);
    EXPECT_EQ(program.OverlayBitmap(), overlay.Bitmap());
}

TEST(ProgramPipeline, KeineDatenComputesTheCurveWithABlankFit)
{
    Program program(Background());
    Play(program, {P(K::CloseInfo)});
    // Eleven blanks, not the ten of the start: the run did write this readout, but with no
    // measured points to fit against.
    EXPECT_EQ(program.View().Readouts[6], ElevenBlanks);
    EXPECT_FALSE(program.View().Readouts[5].empty());
    EXPECT_GT(program.Model().Curve.Count, 0);
    EXPECT_NE(program.OverlayBitmap(), program.DiagramPicture());
}

TEST(ProgramPipeline, RepaintFirstLeavesTheCurveToTheFrontEnd)
{
    Program program(Background());
    // Calls Press() without Finish(), so the program stays in the state between computing the
    // curve and drawing it: the run is counted and the panel is gone, but the curve is not yet
    // shown.
    program.Press(Command::CloseInfo);
    EXPECT_TRUE(program.CurveDrawPending());
    EXPECT_FALSE(program.View().InfoPanelShown);
    EXPECT_EQ(program.View().PipelineRuns, 1);
    EXPECT_FALSE(program.View().CurveShown);
    // Read while the first drawing is still pending, so it counts none of the drawings that
    // follow.
    const uint64_t before = program.View().OverlayVersion;
    // Events that arrive in between run completely, their pipeline included.
    program.Move(Parameter::Period, 9000);
    EXPECT_EQ(program.View().PipelineRuns, 2);
    EXPECT_TRUE(program.View().CurveShown);
    program.DrawCurveOverlay();
    EXPECT_FALSE(program.CurveDrawPending());
    // The Move() and the DrawCurveOverlay() since the version was read must raise it by exactly
    // two together; a skipped or an extra drawing changes the sum.
    EXPECT_EQ(program.View().OverlayVersion, before + 2);
}

TEST(ProgramSuggestion, RunsThePipelineOncePerSliderThatMoves)
{
    Program program(Background());
    Play(program, {P(K::CloseInfo), C(E::HATP2b)});
    // The suggestion has its own order, not that of the sliders: period, planet mass,
    // eccentricity, periastron angle, time offset.
    const auto& s = program.SelectedEntry().Suggestion;
    // Move two sliders to the suggestion already: three remain.
    Play(program, {M(S::Period, s[0]), M(S::Eccentricity, s[2])});
    // Taken after the two moves, so the difference counts Suggest alone: five sliders less the two
    // already in place gives 3 runs.
    const int32_t before = program.View().PipelineRuns;
    Play(program, {P(K::Suggest)});
    // HAT-P-2b's suggestion moves every slider away from its start.
    EXPECT_EQ(program.View().PipelineRuns, before + 3);
    // Slider indices follow Parameter, so suggestion 0 (period) lands in slider 2 and suggestion 2
    // (eccentricity) in slider 0. Only the time offset has the same index in both.
    EXPECT_EQ(program.View().Sliders[2], s[0]);
    EXPECT_EQ(program.View().Sliders[3], s[1]);
    EXPECT_EQ(program.View().Sliders[0], s[2]);
    EXPECT_EQ(program.View().Sliders[1], s[3]);
    EXPECT_EQ(program.View().Sliders[4], s[4]);
    // The second press moves nothing and runs nothing.
    const int32_t after = program.View().PipelineRuns;
    Play(program, {P(K::Suggest)});
    EXPECT_EQ(program.View().PipelineRuns, after);
}

TEST(ProgramSuggestion, KeineDatenReturnsToTheStartPositions)
{
    Program program(Background());
    // Each slider is moved off its start first; one left alone would match the expected position
    // even if Suggest never set it.
    Play(program,
         {P(K::CloseInfo), M(S::Eccentricity, 300), M(S::PeriastronAngle, 20), M(S::Period, 777),
          M(S::PlanetMass, 5000), M(S::TimeOffset, 4000), P(K::Suggest)});
    const ProgramView& v = program.View();
    EXPECT_EQ(v.Sliders, (std::array<int32_t, 5>{0, 0, 4000, 1000, 0}));
    EXPECT_EQ(v.OffsetText, "0");
}

TEST(ProgramTable, HoldsTheEntrysRowsAndKeepsTheCountForKeineDaten)
{
    Program program(Background());
    Play(program, {C(E::HD85512b)});
    // This reference still names HD 85512 b after "keine Daten" is chosen below, because
    // SelectedEntry() returns the catalogue's object itself. The later loops rely on its
    // PointCount.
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
    Play(program, {C(E::NoData)});
    // Choosing "keine Daten" counts as one table reset: the measurement cells are emptied, while
    // the row count and the headings stay.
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
    Play(comma, {C(E::Kepler5b)});
    Play(point, {C(E::Kepler5b)});
    // Copies, because the comma is replaced in place below.
    std::string a = comma.Table().Cell(1, 1);
    std::string b = point.Table().Cell(1, 1);
    // Without this check two identical texts would pass even if the program ignored the separator,
    // since the replacement would find nothing to change.
    ASSERT_NE(a.find(','), std::string::npos) << a;
    std::replace(a.begin(), a.end(), ',', '.');
    EXPECT_EQ(a, b);
}

TEST(MeasurementGrid, KeepsRowsWrittenBelowTheCountAndDiscardsRowsCutOff)
{
    MeasurementGrid grid;
    grid.SetRowCount(3);
    // With a count of 3 the rows are 0 to 2, so row 5 lies outside the table but inside its
    // storage. The text is kept and can be read back.
    grid.SetCell(1, 5, "below");
    EXPECT_EQ(grid.Cell(1, 5), "below");
    grid.SetRowCount(6);
    EXPECT_EQ(grid.Cell(1, 5), "below");
    // Shrinking discards what lies beyond the new count. Reading below the count worked above, so
    // the empty text means that the cell was really cleared.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Cell(1, 5), "");
    grid.SetCell(1, 1, "kept");
    grid.SetCell(7, 1, "outside");
    // Row RowCapacity is one past the last storable row. Writes outside the columns or the storage
    // are dropped, and reading outside gives an empty text.
    grid.SetCell(1, MeasurementGrid::RowCapacity, "outside");
    EXPECT_EQ(grid.Cell(7, 1), "");
    grid.ClearRows();
    EXPECT_EQ(grid.Cell(1, 1), "");
    // The count is held between 1, which keeps the heading row, and RowCapacity: 0 becomes 1 and
    // 1000 becomes RowCapacity.
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetRowCount(1000);
    EXPECT_EQ(grid.RowCount(), MeasurementGrid::RowCapacity);
}

TEST(ProgramEnde, ReleasesTheBitmapsAndIgnoresEveryLaterEvent)
{
    Program program(Background());
    Play(program, {P(K::CloseInfo), C(E::Kepler5b)});
    // A copy on purpose: a reference could follow the program's later state, and the comparisons
    // below would then compare the view with itself.
    const ProgramView before = program.View();
    program.Press(Command::Quit);
    EXPECT_TRUE(program.View().Closed);
    EXPECT_TRUE(program.OverlayBitmap().IsNull());
    EXPECT_TRUE(program.BackgroundBitmap().IsNull());
    // These events would each change something in a running program. Play() also calls Finish()
    // after each, so that call too must do nothing once the bitmaps are gone.
    Play(program, {M(S::Period, 9000), C(E::HATP2b), P(K::CloseInfo), P(K::ShowData), P(K::Suggest),
                   P(K::ThinCurve), P(K::Quit)});
    program.DrawCurveOverlay();
    EXPECT_EQ(program.View().PipelineRuns, before.PipelineRuns);
    EXPECT_EQ(program.View().ChosenEntry, Entry::Kepler5b);
    EXPECT_EQ(program.View().Sliders, before.Sliders);
    // The curve was already off, since choosing Kepler 5b removed it. This shows that neither the
    // later events nor DrawCurveOverlay() bring it back.
    EXPECT_FALSE(program.View().CurveShown);
}

} // namespace
} // namespace sw::test
