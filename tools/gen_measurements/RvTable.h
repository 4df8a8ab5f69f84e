// A published radial-velocity table as the archives give it: one row per
// measurement with time, velocity and error in the first three columns.
// Lines starting with '#', '\' or '|' and a header line of column names are
// skipped; further columns (activity indices) are ignored.
#pragma once

#include "Fixed.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gen {

struct RvRow
{
    Fixed Time;          // days (JD, BJD or HJD, or JD - 2400000, as the file says)
    Fixed Velocity;      // m/s or km/s, as the file says
    Fixed Error;         // same unit as Velocity
    std::string Text[3]; // the three values as printed in the file
};

std::vector<RvRow> ReadRvTable(const std::filesystem::path& file);

} // namespace gen
