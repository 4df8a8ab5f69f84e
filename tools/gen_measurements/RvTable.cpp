#include "RvTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gen {

std::vector<RvRow> ReadRvTable(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::vector<RvRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '\\' || line[0] == '|') {
            continue;
        }
        std::istringstream fields(line);
        RvRow row;
        bool complete = true;
        for (std::string& text : row.Text) {
            complete = complete && static_cast<bool>(fields >> text);
        }
        if (!complete) {
            continue;
        }
        const auto t = Fixed::Parse(row.Text[0]);
        const auto v = Fixed::Parse(row.Text[1]);
        const auto e = Fixed::Parse(row.Text[2]);
        if (!t || !v || !e) {
            continue; // a header line of column names
        }
        row.Time = *t;
        row.Velocity = *v;
        row.Error = *e;
        rows.push_back(row);
    }
    if (rows.empty()) {
        throw std::runtime_error("no measurements in " + file.string());
    }
    return rows;
}

} // namespace gen
