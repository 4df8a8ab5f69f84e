// A thread that the Windows API starts runs the x87 unit at 53-bit
// precision. The model selects 64 bits for each recompute, so a thread set
// up like that gets exactly the results of the main thread.
#include "sweep/ModelSweep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(PrecisionControl, ModelOnADoublePrecisionThreadGivesTheSameBits)
{
#if SW_SOFT_EXTENDED
    GTEST_SKIP() << "the software back end does not depend on the control word";
#else
    const std::vector<sw::test::SweepSetting> all = sw::test::SweepSettings();
    std::vector<sw::test::SweepSetting> settings;
    for (size_t i = 0; i < all.size(); i += 7) { // two settings of every entry
        settings.push_back(all[i]);
    }
    auto model = std::make_unique<sw::OrbitModel>();
    auto set = std::make_unique<sw::MeasurementSet>();
    std::vector<std::string> expected;
    for (const auto& s : settings) {
        expected.push_back(sw::test::SweepLine(*model, *set, s, true));
    }

    std::vector<std::string> onThread;
    uint16_t controlAfter = 0;
    std::thread worker([&] {
        uint16_t cw = 0;
        __asm__ volatile("fnstcw %0" : "=m"(cw));
        const uint16_t doublePrecision = static_cast<uint16_t>((cw & ~0x0300u) | 0x0200u);
        __asm__ volatile("fldcw %0" : : "m"(doublePrecision));
        auto m = std::make_unique<sw::OrbitModel>();
        auto s = std::make_unique<sw::MeasurementSet>();
        for (const auto& setting : settings) {
            onThread.push_back(sw::test::SweepLine(*m, *s, setting, true));
        }
        __asm__ volatile("fnstcw %0" : "=m"(controlAfter));
    });
    worker.join();
    EXPECT_EQ(controlAfter & 0x0300u, 0x0200u) << "the thread's own setting comes back";
    ASSERT_EQ(onThread.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(onThread[i], expected[i]);
    }
#endif
}

} // namespace
