// The recorded pixel sweep: the diagram picture of every entry and the curve
// overlay for a table of slider settings per entry, as hashes of their pixels,
// against tests/diagram/data/pixel_sweep.txt (recorded from the program as the
// window drew them).
//
// Each case is drawn as the window draws it, by the diagram layer alone (no
// toolkit):
//   picture: the clean diagram (Image1's built-in picture, decoded from the
//            asset data), the entry's axes, and for an entry with data its
//            measurements (the selection of the entry's radio button);
//   overlay: a new overlay, the model's recompute for the slider setting
//            with the entry selected, then the overlay drawn over the entry's
//            picture with LineWidthMode 1 (".w1") or 2 (".w2").
// Slider settings per entry: the entry's suggestion, the start positions,
// and from the suggestion each of the five sliders at its minimum and its
// maximum (ScrollBar3 at 100 and 120000 is the shortest and the longest
// period).
//
// A line of the file: <case> <width> <height> <hash>, the hash a 64-bit
// FNV-1a over the pixels as 0xFFRRGGBB words, row by row from the top, each
// row from the left, each word fed as four bytes, most significant first
// (0xFF, red, green, blue); written as 0x and 16 hex digits.
//
// To record the file anew (only when a change of the pictures is intended):
//   SW_RECORD_PIXEL_SWEEP=1 build/dev/tests/diagram/test_diagram --gtest_filter='PixelSweep.*'
// writes tests/diagram/data/pixel_sweep.txt and the test passes.
#include "assets/AssetData.h"
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/CurveOverlay.h"
#include "diagram/MeasurementPlot.h"
#include "model/OrbitModel.h"
#include "pixels/PixelImage.h"
#include "support/PixelSweep.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace sw::test::pixel_sweep;

const char* const SweepFile = SW_DIAGRAM_TEST_DATA_DIR "/pixel_sweep.txt";

// Image1's picture after the entry's selection: the clean picture, then axes
// and measurements.
sw::PixelImage EntryPicture(const sw::PlanetProfile& entry, const sw::MeasurementSet& set)
{
    sw::PixelImage picture = sw::AssetData::DiagramBackground();
    sw::DrawAxes(picture, entry.Axes);
    if (entry.HasData) {
        sw::PlotMeasurements(picture, set, entry);
    }
    return picture;
}

std::vector<SweepLine> SweepNow()
{
    std::vector<SweepLine> lines;
    for (int index = 0; index < sw::EntryCount; ++index) {
        const sw::PlanetProfile& entry = sw::EntryProfile(index);
        const std::string entryName = CaseName(index);
        sw::MeasurementSet set;
        set.Count = entry.PointCount;
        sw::LoadMeasurementSet(entry, set);
        const sw::PixelImage picture = EntryPicture(entry, set);
        lines.push_back(Hash(entryName + ".picture", picture));

        auto model = std::make_unique<sw::OrbitModel>();
        model->SelectEntry(entry);
        for (const Setting& setting : Settings(entry)) {
            model->Recompute(setting.sliders, entry, set, ".");
            for (int32_t mode : {1, 2}) {
                sw::CurveOverlay overlay(picture);
                overlay.Draw(picture, model->Curve, mode);
                lines.push_back(Hash(entryName + "." + setting.name + ".w" + std::to_string(mode),
                                     overlay.Bitmap()));
            }
        }
    }
    return lines;
}

void Record(const std::vector<SweepLine>& lines)
{
    std::ofstream out(SweepFile);
    out << "# Pixel sweep of the diagram: <case> <width> <height> <FNV-1a 64 of the 0xFFRRGGBB "
           "words>\n";
    out << "# Recorded by tests/diagram/test_pixel_sweep.cpp (SW_RECORD_PIXEL_SWEEP=1).\n";
    for (const SweepLine& line : lines) {
        out << Text(line) << "\n";
    }
}

TEST(PixelSweep, PicturesAndOverlaysAsRecorded)
{
    const std::vector<SweepLine> now = SweepNow();
    ASSERT_EQ(now.size(), 14u * (1 + 12 * 2));
    if (std::getenv("SW_RECORD_PIXEL_SWEEP") != nullptr) {
        Record(now);
    }
    const std::vector<SweepLine> recorded = Recorded(SweepFile);
    ASSERT_EQ(recorded.size(), now.size()) << SweepFile;
    int changed = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(Text(now[i]), Text(recorded[i]));
        changed += !(now[i] == recorded[i]);
    }
    EXPECT_EQ(changed, 0);
}

// The cases differ: the sweep sees the axes, the points, the curve and its
// width (a hash that stayed the same everywhere would prove nothing).
TEST(PixelSweep, CasesAreDistinct)
{
    const std::vector<SweepLine> recorded = Recorded(SweepFile);
    ASSERT_FALSE(recorded.empty());
    int distinct = 0;
    for (size_t i = 0; i < recorded.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i; ++j) {
            seen = seen || recorded[j].hash == recorded[i].hash;
        }
        distinct += !seen;
    }
    // Settings whose curve lies wholly off the time axis give the bare
    // picture; most do not.
    EXPECT_GT(distinct, static_cast<int>(recorded.size() * 3 / 4));
}

} // namespace
