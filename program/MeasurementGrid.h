// The texts of the measurement table StringGrid1: four columns (number,
// time in days, radial velocity in m/s, error in m/s), a header row 0 and
// one row per measurement.
//
// Texts may be written below the last row: they are kept and show once the
// row count reaches them. Lowering the row count discards the rows cut off.
// Emptying the table empties rows 1 .. RowCount - 1 and leaves the rest.
#pragma once

#include "catalogue/Measurement.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sw {

class MeasurementGrid
{
public:
    static constexpr int32_t ColumnCount = 4;
    // Rows the grid can hold: the header and the largest set.
    static constexpr int32_t RowCapacity = MeasurementSet::MaxMeasurements + 1;
    // Rows of the design, the header counted.
    static constexpr int32_t StartRowCount = 186;

    MeasurementGrid() : cells_(static_cast<std::size_t>(RowCapacity)) {}

    int32_t RowCount() const { return rowCount_; }
    // Clamped to 1 .. RowCapacity; rows from the new count on are emptied
    // when the count goes down.
    void SetRowCount(int32_t rows)
    {
        rows = rows < 1 ? 1 : rows > RowCapacity ? RowCapacity : rows;
        for (int32_t row = rows; rowCount_ > rows && row < RowCapacity; ++row) {
            for (std::string& cell : cells_[static_cast<std::size_t>(row)]) {
                cell.clear();
            }
        }
        rowCount_ = rows;
    }

    // Column 0 .. 3, row 0 .. RowCapacity - 1; an empty text outside.
    const std::string& Cell(int32_t column, int32_t row) const
    {
        static const std::string none;
        if (column < 0 || column >= ColumnCount || row < 0 || row >= RowCapacity) {
            return none;
        }
        return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    // Ignored outside the grid.
    void SetCell(int32_t column, int32_t row, std::string text)
    {
        if (column >= 0 && column < ColumnCount && row >= 0 && row < RowCapacity) {
            cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                std::move(text);
        }
    }

    // Empties the cells of rows 1 .. RowCount - 1.
    void ClearRows()
    {
        for (int32_t row = 1; row < rowCount_; ++row) {
            for (std::string& cell : cells_[static_cast<std::size_t>(row)]) {
                cell.clear();
            }
        }
    }

private:
    std::vector<std::array<std::string, ColumnCount>> cells_;
    int32_t rowCount_ = StartRowCount;
};

} // namespace sw
