// libFuzzer target: random sequences of the events a front end sends drive a
// Program (slider positions within and beyond their ranges, every entry and
// command, the repaint step, and everything again after "Ende").
// Built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, so
// any memory error or undefined behaviour is a finding too.
//
// After every event the view must be one the window can show:
//   - exactly one of "Daten " and "Diagramm" is shown, and the open data
//     panel shows with "Diagramm";
//   - the chosen entry is the selected one (its title, mass caption, "Daten "
//     enabled exactly for a planet, its info card);
//   - the measurement set is the entry's, and for a planet the table has a
//     header row and one numbered row per measurement;
//   - the sliders stand within their ranges, OffsetText holds the time
//     offset's position once it has moved, the change counters never go back;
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

void CheckView(const Program& program, const ProgramView& before)
{
    const ProgramView& view = program.View();
    const PlanetProfile& entry = program.SelectedEntry();

    // The panels and their buttons.
    SW_CHECK(view.DataButtonShown != view.DiagramButtonShown);
    SW_CHECK(!view.DataPanelShown || view.DiagramButtonShown);
    SW_CHECK(!view.DataPanelShown || entry.HasData);

    // The chosen entry is the selection.
    SW_CHECK(IndexOf(view.ChosenEntry) < static_cast<std::size_t>(EntryCount));
    SW_CHECK(&Program::ProfileOf(view.ChosenEntry) == &entry);
    SW_CHECK(view.Title == entry.Title);
    SW_CHECK(view.MassCaption == entry.MassCaption);
    SW_CHECK(view.DataButtonEnabled == entry.HasData);
    SW_CHECK(!entry.HasData || view.CardEntry == view.ChosenEntry);

    // The set and the table.
    const int32_t count = program.Measurements().Count;
    SW_CHECK(count == entry.PointCount);
    if (entry.HasData) {
        SW_CHECK(program.Table().RowCount() == count + 1);
        for (int32_t row = 1; row <= count; ++row) {
            SW_CHECK(program.Table().Cell(0, row) == std::to_string(row));
        }
    }

    // Sliders, the offset's text and the counters.
    for (std::size_t i = 0; i < SliderRanges.size(); ++i) {
        SW_CHECK(view.Sliders[i] == SliderRanges[i].Clamp(view.Sliders[i]));
    }
    const std::size_t offset = IndexOf(Parameter::TimeOffset);
    SW_CHECK(view.OffsetText == std::to_string(view.Sliders[offset]) ||
             (view.OffsetText == "Edit8" && view.Sliders[offset] == SliderRanges[offset].Start));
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
    fresh.Choose(program.View().ChosenEntry);
    for (int32_t slider = 0; slider < SliderCount; ++slider) {
        fresh.Move(static_cast<Parameter>(slider),
                   program.View().Sliders[static_cast<std::size_t>(slider)]);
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
            SW_CHECK(before == program.View());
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
