// A sweep of the orbit model over all fourteen entries: fixed corner settings
// and pseudo-random slider positions, each reduced to one line of text that
// holds what the user can see (the curve table, the sum of squared deviations
// and the seven readouts) and, on request, the bits of every intermediate
// quantity (every velocity, the semi-major axis, the amplitude).
//
// The recorded lines under tests/model/data pin the program's results: any
// change of a pixel or a readout shows as a changed line. The lines with
// bits let the two back ends of the number type be compared bit for bit.
#pragma once

#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace sw::test {
inline namespace SW_BACKEND_NAMESPACE {

struct SweepSetting
{
    int Entry;
    SliderPositions Sliders;
};

// 25 settings per entry: the defaults, the suggestion, three corners and 20
// pseudo-random positions inside the slider ranges (splitmix64, so every
// platform draws the same numbers).
inline std::vector<SweepSetting> SweepSettings()
{
    uint64_t state = 4711;
    auto next = [&state](int32_t lo, int32_t hi) {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return lo + static_cast<int32_t>(z % static_cast<uint64_t>(hi - lo + 1));
    };
    std::vector<SweepSetting> settings;
    for (int entry = 0; entry < EntryCount; ++entry) {
        const PlanetProfile& p = EntryProfile(entry);
        settings.push_back({entry, {0, 0, 4000, 1000, 0}});
        settings.push_back({entry,
                            {p.Suggestion[2], p.Suggestion[3], p.Suggestion[0], p.Suggestion[1],
                             p.Suggestion[4]}});
        settings.push_back({entry, {0, 0, 120000, 1000, 0}});
        settings.push_back({entry, {900, 0, 120000, 15000, 0}});
        settings.push_back({entry, {950, 3600, 100, 100, -900000}});
        for (int i = 0; i < 20; ++i) {
            const int32_t e = next(0, 950), w = next(0, 3600), t = next(100, 120000),
                          m = next(100, 15000), o = next(-900000, 600000);
            settings.push_back({entry, {e, w, t, m, o}});
        }
    }
    return settings;
}

// FNV-1a over bytes.
struct Fnv
{
    uint64_t h = 0xcbf29ce484222325ull;
    void Add(const void* data, std::size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h = (h ^ p[i]) * 0x100000001b3ull;
        }
    }
    void Add32(int32_t v) { Add(&v, sizeof v); }
};

using Real = decltype(IntegrationState::SemiMajorAxis);

// The 80 bits of an extended value as 20 hex digits (sign and exponent first).
inline std::string ExtendedHex(const Real& x)
{
    const ExtendedBits b = x.Bits();
    char d[24];
    std::snprintf(d, sizeof d, "%04x%016llx", b.SignExponent,
                  static_cast<unsigned long long>(b.Significand));
    return d;
}

inline std::string Hex64(uint64_t v)
{
    char b[24];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// One line per setting. Without `bits`: entry, sliders, curve count, hash of
// the curve table, ChiSquare's bits and the readouts. With `bits`, also the
// hash of every velocity's bits, the semi-major axis and the amplitude.
inline std::string SweepLine(OrbitModel& model, MeasurementSet& set, const SweepSetting& s,
                             bool bits)
{
    const PlanetProfile& p = EntryProfile(s.Entry);
    set.Count = p.PointCount;
    LoadMeasurementSet(p, set);
    model.SelectEntry(p);
    model.Recompute(s.Sliders, p, set, ".");
    Fnv curve;
    for (int32_t k = 1; k <= model.Curve.Count; ++k) {
        curve.Add32(model.Curve.Sample(k).X);
        curve.Add32(model.Curve.Sample(k).Y);
    }
    uint64_t chi;
    std::memcpy(&chi, &model.ChiSquare, sizeof chi);
    const auto& r = model.ParameterReadouts;
    const auto& c = model.CurveReadouts;
    char head[160];
    std::snprintf(head, sizeof head, "%d %d %d %d %d %d n=%d", s.Entry, s.Sliders.ScrollBar1,
                  s.Sliders.ScrollBar2, s.Sliders.ScrollBar3, s.Sliders.ScrollBar4,
                  s.Sliders.ScrollBar5, model.Curve.Count);
    std::string line = head;
    line += " xy=" + Hex64(curve.h) + " chi=" + Hex64(chi);
    line += " |" + r.Edit1 + "|" + r.Edit2 + "|" + r.Edit3 + "|" + r.Edit4 + "|" + c.Edit5 + "|" +
            c.Edit6 + "|" + c.Edit7 + "|";
    if (bits) {
        std::vector<Real> v(CurveTable::Capacity);
        model.ResetIntegration();
        model.TraceVelocities(p, v);
        Fnv vh;
        for (int32_t k = 0; k < model.Curve.Count; ++k) {
            const std::string h = ExtendedHex(v[static_cast<std::size_t>(k)]);
            vh.Add(h.data(), h.size());
        }
        line += " v=" + Hex64(vh.h) + " a=" + ExtendedHex(model.Integration.SemiMajorAxis) +
                " K=" + ExtendedHex(model.Integration.VelocityAmplitude);
    }
    return line;
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw::test

namespace sw::test {
inline namespace SW_BACKEND_NAMESPACE {

// Every setting's line, in order.
std::vector<std::string> SweepLines(bool bits);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw::test
