// How the built-in measurement sets are held: constant tables of the values
// as the set lists them, plus the rule that forms the stored doubles.
#pragma once

#include "PlanetProfile.h"

#include <cstdint>
#include <span>

namespace sw {

// A record whose time, velocity and error are stored as listed.
struct PlainRecord
{
    double Time;     // days
    double Velocity; // m/s
    double Sigma;    // m/s; unused by sets whose errors are computed
};

// A record that lists a raw velocity r; the stored velocity is r plus an
// offset of the set (or of the record's zero-point group).
struct RawRecord
{
    double Time;    // days
    long double Raw; // m/s, the extended value nearest to the listed decimal
    double Sigma;   // m/s
    uint8_t Group;  // 0: offset / zero-point A, 1: zero-point B
};

enum class Formation {
    Plain,          // values as listed
    RawPlusOffset,  // v = r + Offset
    RawPlusZeroPoint, // v = r + ZeroPointA (group 0) or r + ZeroPointB (group 1) of the profile
    SigmaFromVelocity, // sigma = sqrt(|v| * 0.3) + 3, computed after loading
};

struct BuiltInSet
{
    MeasurementSource Source;
    Formation Rule;
    std::span<const PlainRecord> Plain; // for Plain and SigmaFromVelocity
    std::span<const RawRecord> Raw;     // for RawPlusOffset and RawPlusZeroPoint
    double Offset;                      // m/s, for RawPlusOffset
};

// The thirteen sets, indexed by MeasurementSource.
std::span<const BuiltInSet> BuiltInSets();

} // namespace sw
