// The recorded pixel sweep's shared parts: the line format, the hash, the
// slider settings per entry and the reading of the recorded file
// (tests/diagram/data/pixel_sweep.txt; see tests/diagram/test_pixel_sweep.cpp).
//
// A line of the file: <case> <width> <height> <hash>, the hash a 64-bit
// FNV-1a over the pixels as 0xFFRRGGBB words, row by row from the top, each
// row from the left, each word fed as four bytes, most significant first
// (0xFF, red, green, blue); written as 0x and 16 hex digits.
#pragma once

#include "catalogue/PlanetProfile.h"
#include "model/OrbitParameters.h"
#include "pixels/PixelImage.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sw::test::pixel_sweep {

struct SweepLine
{
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    uint64_t hash = 0;

    bool operator==(const SweepLine&) const = default;
};

inline std::string Text(const SweepLine& line)
{
    char hash[24];
    std::snprintf(hash, sizeof hash, "0x%016" PRIx64, line.hash);
    return line.name + " " + std::to_string(line.width) + " " + std::to_string(line.height) + " " +
           hash;
}

inline uint64_t Fnv1a(uint64_t h, uint32_t word)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        h ^= (word >> shift) & 0xFFu;
        h *= 0x100000001b3u;
    }
    return h;
}

inline SweepLine Hash(const std::string& name, const sw::PixelImage& image)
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

// The recorded cases' names of the catalogue's entries (index 0 .. 13),
// after the radio buttons that chose them when the sweep was recorded.
inline std::string CaseName(int index)
{
    static const char* const names[] = {
        "RadioButton1",  "RadioButton2",  "RadioButton3",  "RadioButton4",  "RadioButton6",
        "RadioButton7",  "RadioButton8",  "RadioButton9",  "RadioButton10", "RadioButton11",
        "RadioButton12", "RadioButton15", "RadioButton13", "RadioButton5"};
    return index >= 0 && index < 14 ? names[index] : "";
}

struct Setting
{
    std::string name;
    sw::SliderPositions sliders;
};

inline std::vector<Setting> Settings(const sw::PlanetProfile& entry)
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

inline std::vector<SweepLine> Recorded(const char* file)
{
    std::vector<SweepLine> lines;
    std::ifstream in(file);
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

} // namespace sw::test::pixel_sweep
