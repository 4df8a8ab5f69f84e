// Both back ends of the number type side by side in one program: over the
// sweep of all fourteen entries every curve sample, every bit of every
// velocity, the semi-major axis, the amplitude, the sum of squared
// deviations and every readout text are identical.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw::test::x87_extended {
std::vector<std::string> SweepLines(bool bits);
}
namespace sw::test::software_extended {
std::vector<std::string> SweepLines(bool bits);
}

namespace {

TEST(BackEnds, SameBitsOverTheWholeSweep)
{
    const std::vector<std::string> hardware = sw::test::x87_extended::SweepLines(true);
    const std::vector<std::string> software = sw::test::software_extended::SweepLines(true);
    ASSERT_EQ(hardware.size(), 350u);
    ASSERT_EQ(software.size(), hardware.size());
    for (size_t i = 0; i < hardware.size(); ++i) {
        EXPECT_EQ(software[i], hardware[i]) << "setting " << i;
    }
}

} // namespace
