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
#include "diagram/PixelImage.h"
#include "model/OrbitModel.h"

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

const char* const SweepFile = SW_DIAGRAM_TEST_DATA_DIR "/pixel_sweep.txt";

struct SweepLine
{
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    uint64_t hash = 0;

    bool operator==(const SweepLine&) const = default;
};

std::string Text(const SweepLine& line)
{
    char hash[24];
    std::snprintf(hash, sizeof hash, "0x%016" PRIx64, line.hash);
    return line.name + " " + std::to_string(line.width) + " " + std::to_string(line.height) + " " +
           hash;
}

uint64_t Fnv1a(uint64_t h, uint32_t word)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        h ^= (word >> shift) & 0xFFu;
        h *= 0x100000001b3u;
    }
    return h;
}

SweepLine Hash(const std::string& name, const sw::PixelImage& image)
{
    uint64_t h = 0xcbf29ce484222325u;
    for (int32_t y = 0; y < image.Height(); ++y) {
        const sw::Rgb* line = image.Line(y);
        for (int32_t x = 0; x < image.Width(); ++x) {
            h = Fnv1a(h, line[x] | 0xFF000000u);
        }
    }
    return {name, image.Width(), image.Height(), h};
}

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

struct Setting
{
    std::string name;
    sw::SliderPositions sliders;
};

std::vector<Setting> Settings(const sw::PlanetProfile& entry)
{
    const auto& s = entry.Suggestion; // ScrollBar3, ScrollBar4, ScrollBar1, ScrollBar2, ScrollBar5
    const sw::SliderPositions suggestion{s[2], s[3], s[0], s[1], s[4]};
    std::vector<Setting> out{{"suggestion", suggestion}, {"start", {0, 0, 4000, 1000, 0}}};
    auto with = [&](const char* name, int32_t sw::SliderPositions::*slider, int32_t value) {
        sw::SliderPositions p = suggestion;
        p.*slider = value;
        out.push_back({name, p});
    };
    with("ScrollBar1.min", &sw::SliderPositions::ScrollBar1, 0);
    with("ScrollBar1.max", &sw::SliderPositions::ScrollBar1, 950);
    with("ScrollBar2.min", &sw::SliderPositions::ScrollBar2, 0);
    with("ScrollBar2.max", &sw::SliderPositions::ScrollBar2, 3600);
    with("ScrollBar3.min", &sw::SliderPositions::ScrollBar3, 100);
    with("ScrollBar3.max", &sw::SliderPositions::ScrollBar3, 120000);
    with("ScrollBar4.min", &sw::SliderPositions::ScrollBar4, 100);
    with("ScrollBar4.max", &sw::SliderPositions::ScrollBar4, 15000);
    with("ScrollBar5.min", &sw::SliderPositions::ScrollBar5, -900000);
    with("ScrollBar5.max", &sw::SliderPositions::ScrollBar5, 600000);
    return out;
}

std::vector<SweepLine> SweepNow()
{
    std::vector<SweepLine> lines;
    for (const sw::PlanetProfile& entry : sw::PlanetCatalogue()) {
        const std::string entryName = entry.Selector;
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

std::vector<SweepLine> Recorded()
{
    std::vector<SweepLine> lines;
    std::ifstream in(SweepFile);
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        std::istringstream fields(text);
        SweepLine line;
        std::string hash;
        fields >> line.name >> line.width >> line.height >> hash;
        line.hash = std::strtoull(hash.c_str(), nullptr, 16);
        lines.push_back(line);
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
    const std::vector<SweepLine> recorded = Recorded();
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
    const std::vector<SweepLine> recorded = Recorded();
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
