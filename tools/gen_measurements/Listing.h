// What each built-in set must hold, as the program's data tables state it:
// the number of records, the range of every column (both ends are attained)
// and the reference rows at their record numbers. The builders keep these
// rows verbatim and the checks hold every generated set against them.
#pragma once

#include "catalogue/PlanetProfile.h"

#include <cstdint>
#include <span>

namespace gen {

struct ListedRow
{
    int32_t Record;       // 1-based
    const char* Time;     // days
    const char* Velocity; // m/s, the stored velocity
    const char* Sigma;    // m/s; nullptr where the error is computed
    const char* Raw;      // m/s, the listed raw velocity of offset sets, else nullptr
    uint8_t Group;        // zero-point group of HD 80606 (0 = A, 1 = B)
};

struct SetListing
{
    sw::MeasurementSource Source;
    const char* Name; // the entry caption
    int32_t Count;
    const char* TimeMin;
    const char* TimeMax;
    const char* VelocityMin;
    const char* VelocityMax;
    const char* SigmaMin;
    const char* SigmaMax;
    std::span<const ListedRow> Rows;
};

const SetListing& ListingOf(sw::MeasurementSource source);

} // namespace gen
