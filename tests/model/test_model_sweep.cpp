// The model over the sweep of all fourteen entries (tests/model/sweep)
// against the recorded results: every curve table, sum of squared deviations
// and readout as the program has always shown them, on every processor and
// back end.
#include "sweep/ModelSweep.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Recorded()
{
    std::ifstream in(SW_TEST_DATA_DIR "/model_sweep.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(ModelSweep, SameCurvesSumsAndReadoutsAsRecorded)
{
    const std::vector<std::string> recorded = Recorded();
    ASSERT_EQ(recorded.size(), 350u) << "tests/model/data/model_sweep.txt";
    const std::vector<std::string> now = sw::test::SweepLines(false);
    ASSERT_EQ(now.size(), recorded.size());
    int moved = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        // Each difference names the setting (entry and slider positions).
        EXPECT_EQ(now[i], recorded[i]) << "setting " << i;
        moved += now[i] != recorded[i];
    }
    EXPECT_EQ(moved, 0);
}

} // namespace
