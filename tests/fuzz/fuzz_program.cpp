// libFuzzer target: random sequences of the events a front end sends drive a
// Program (slider positions within and beyond their ranges, every radio
// button and button, the repaint step, and everything again after "Ende").
// Built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, so
// any memory error or undefined behaviour is a finding too.
//
// After every event the view must be one the window can show:
//   - exactly one of "Daten " (Button6) and "Diagramm" (Button10) is shown,
//     and the open data panel shows with "Diagramm";
//   - the checked radio button is the selected entry (its title, mass
//     caption, "Daten " enabled exactly for a planet, its info card);
//   - the measurement set is the entry's, and for a planet the table has a
//     header row and one numbered row per measurement;
//   - the sliders stand within their ranges, Edit8 holds ScrollBar5's
//     position once it has moved, the change counters never go back;
//   - an event number that names no control changes nothing;
//   - after "Ende" no event changes anything, and the bitmaps are gone.
// At the end the program runs its pipeline once more; its readouts, diagram
// picture, curve and table must equal those of a fresh Program brought to
// the same entry and slider positions: nothing of the event history remains
// in the results.
#include "assets/AssetData.h"
#include "catalogue/PlanetCatalogue.h"
#include "fuzz/ProgramEvent.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sw::fuzz {
namespace {

// At most this many events per input: each pipeline run integrates three
// orbits, and a run should stay well below a second.
constexpr int MaxEvents = 40;

[[noreturn]] void Fail(const char* what, int line)
{
    std::fprintf(stderr, "invariant broken (line %d): %s\n", line, what);
    std::abort();
}
#define SW_CHECK(condition)                                                                        \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            Fail(#condition, __LINE__);                                                            \
        }                                                                                          \
    } while (false)

const PixelImage& Background()
{
    static const PixelImage background = AssetData::DiagramBackground();
    return background;
}

bool SameView(const ProgramView& a, const ProgramView& b)
{
    return a.Sliders == b.Sliders && a.Readouts == b.Readouts && a.Edit8 == b.Edit8 &&
           a.Label4Caption == b.Label4Caption && a.Label4Colour == b.Label4Colour &&
           a.Label9Caption == b.Label9Caption && a.CheckedRadio == b.CheckedRadio &&
           a.Panel1Visible == b.Panel1Visible && a.Panel3Visible == b.Panel3Visible &&
           a.Button6Visible == b.Button6Visible && a.Button6Enabled == b.Button6Enabled &&
           a.Button10Visible == b.Button10Visible && a.InfoCard == b.InfoCard &&
           a.CurveShown == b.CurveShown && a.PictureVersion == b.PictureVersion &&
           a.OverlayVersion == b.OverlayVersion && a.TableVersion == b.TableVersion &&
           a.TableResets == b.TableResets && a.PipelineRuns == b.PipelineRuns &&
           a.Closed == b.Closed;
}

bool NamesNoControl(const Event& event)
{
    switch (event.kind) {
    case Event::Kind::Slider:
        return !IsSliderNumber(event.number);
    case Event::Kind::Radio:
        return !IsRadioNumber(event.number);
    case Event::Kind::Button:
        return !IsButtonNumber(event.number);
    default:
        return false;
    }
}

void CheckView(const Program& program, const ProgramView& before)
{
    const ProgramView& view = program.View();
    const PlanetProfile& entry = program.SelectedEntry();

    // The panels and their buttons.
    SW_CHECK(view.Button6Visible != view.Button10Visible);
    SW_CHECK(!view.Panel1Visible || view.Button10Visible);
    SW_CHECK(!view.Panel1Visible || entry.HasData);

    // The checked radio button is the selection.
    SW_CHECK(IsRadioNumber(view.CheckedRadio));
    SW_CHECK(&Program::EntryOfRadio(view.CheckedRadio) == &entry);
    SW_CHECK(view.Label9Caption == entry.Title);
    SW_CHECK(view.Label4Caption == entry.MassCaption);
    SW_CHECK(view.Button6Enabled == entry.HasData);
    SW_CHECK(!entry.HasData || view.InfoCard == (entry.InfoCard ? entry.InfoCard : ""));

    // The set and the table.
    const int32_t count = program.Measurements().Count;
    SW_CHECK(count == entry.PointCount);
    if (entry.HasData) {
        SW_CHECK(program.Table().RowCount() == count + 1);
        for (int32_t row = 1; row <= count; ++row) {
            SW_CHECK(program.Table().Cell(0, row) == std::to_string(row));
        }
    }

    // Sliders, Edit8 and the counters.
    for (std::size_t i = 0; i < SliderRanges.size(); ++i) {
        SW_CHECK(view.Sliders[i] == SliderRanges[i].Clamp(view.Sliders[i]));
    }
    SW_CHECK(view.Edit8 == std::to_string(view.Sliders[4]) ||
             (view.Edit8 == "Edit8" && view.Sliders[4] == SliderRanges[4].Start));
    SW_CHECK(view.PictureVersion >= before.PictureVersion);
    SW_CHECK(view.OverlayVersion >= before.OverlayVersion);
    SW_CHECK(view.TableVersion >= before.TableVersion);
    SW_CHECK(view.TableResets >= before.TableResets);
    SW_CHECK(view.PipelineRuns >= before.PipelineRuns);

    // The pictures.
    SW_CHECK(program.DiagramPicture().Width() == 740 && program.DiagramPicture().Height() == 500);
    if (view.Closed) {
        SW_CHECK(program.OverlayBitmap().IsNull() && program.BackgroundBitmap().IsNull());
        SW_CHECK(!view.CurveShown && !program.CurveDrawPending());
    } else {
        SW_CHECK(program.OverlayBitmap().Width() == 740);
        SW_CHECK(program.BackgroundBitmap() == Background());
    }
}

// The results of the program against a fresh one at the same entry and
// slider positions, both after one more pipeline run.
void CheckAgainstFreshProgram(Program& program, const std::string& separator)
{
    program.Finish();
    RunPipeline(program);
    Program fresh(Background(), separator);
    Select(fresh, program.View().CheckedRadio);
    for (int32_t slider = 1; slider <= SliderCount; ++slider) {
        MoveSlider(fresh, slider, program.View().Sliders[static_cast<std::size_t>(slider - 1)]);
    }
    RunPipeline(fresh);

    SW_CHECK(fresh.View().Sliders == program.View().Sliders);
    SW_CHECK(fresh.View().Readouts == program.View().Readouts);
    SW_CHECK(fresh.DiagramPicture() == program.DiagramPicture());
    SW_CHECK(fresh.OverlayBitmap() == program.OverlayBitmap());
    SW_CHECK(fresh.View().CurveShown && program.View().CurveShown);
    const int32_t rows = program.Measurements().Count + 1;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < MeasurementGrid::ColumnCount; ++column) {
            SW_CHECK(fresh.Table().Cell(column, row) == program.Table().Cell(column, row));
        }
    }
}

void Run(const uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    const std::string separator = in.Byte() % 2 == 0 ? "," : ".";
    Program program(Background(), separator);
    CheckView(program, program.View());

    for (int n = 0; n < MaxEvents && !in.AtEnd(); ++n) {
        const ProgramView before = program.View();
        const Event event = NextEvent(in, program);
        Send(program, event);
        if (before.Closed || NamesNoControl(event)) {
            SW_CHECK(SameView(before, program.View()));
        }
        CheckView(program, before);
    }
    if (!program.View().Closed) {
        CheckAgainstFreshProgram(program, separator);
    }
}

} // namespace
} // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    sw::fuzz::Run(data, size);
    return 0;
}
