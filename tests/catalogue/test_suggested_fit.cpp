// The suggested fit fits: with the sliders at an entry's suggestion the sum
// of squared deviations lies far below the sum at the start-up positions,
// and over the reconstructed records of a set it is at most 3 per point
// (they scatter around the suggested curve with their own errors).
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr sw::SliderPositions StartUp{0, 0, 4000, 1000, 0};

sw::SliderPositions Suggested(const sw::PlanetProfile& p)
{
    // Suggestion: ScrollBar3, ScrollBar4, ScrollBar1, ScrollBar2, ScrollBar5.
    return {p.Suggestion[2], p.Suggestion[3], p.Suggestion[0], p.Suggestion[1], p.Suggestion[4]};
}

double FitSum(const sw::PlanetProfile& p, const sw::MeasurementSet& set,
              const sw::SliderPositions& sliders)
{
    const auto model = std::make_unique<sw::OrbitModel>();
    model->SelectEntry(p);
    model->Recompute(sliders, p, set, ".");
    return model->ChiSquare;
}

struct FitCase
{
    const char* name;
    int entry;
    // The sum at the suggestion is at most this share of the sum at start-up.
    // Small planets move their star by about its measurement error (HD 85512 b:
    // 0.8 m/s against errors of 0.75 to 1.4 m/s), so the share cannot be
    // small there; the drop is still far beyond the scatter of the sum.
    double maxShare;
};

class SuggestedFitTest : public testing::TestWithParam<FitCase>
{
};

TEST_P(SuggestedFitTest, FitsFarBetterThanTheStartUpCurve)
{
    const FitCase& c = GetParam();
    const sw::PlanetProfile& p = sw::EntryProfile(c.entry);
    sw::MeasurementSet set;
    set.Count = p.PointCount;
    sw::LoadMeasurementSet(p, set);

    const double atSuggestion = FitSum(p, set, Suggested(p));
    const double atStart = FitSum(p, set, StartUp);
    EXPECT_LT(atSuggestion, c.maxShare * atStart);
    // The drop exceeds three standard deviations of a sum of N squared
    // normal deviates, sqrt(2 N).
    EXPECT_GT(atStart - atSuggestion, 3 * std::sqrt(2.0 * set.Count));
}

struct ReconstructedCase
{
    const char* name;
    int entry;
};

class ReconstructedRecordsTest : public testing::TestWithParam<ReconstructedCase>
{
};

TEST_P(ReconstructedRecordsTest, ScatterWithTheirErrors)
{
    const ReconstructedCase& c = GetParam();
    const sw::PlanetProfile& p = sw::EntryProfile(c.entry);
    sw::MeasurementSet all;
    all.Count = p.PointCount;
    sw::LoadMeasurementSet(p, all);
    sw::MeasurementSet reconstructed;
    for (int32_t k = 1; k <= all.Count; ++k) {
        if (sw::RecordProvenance(p.Source, k) == sw::Provenance::Reconstructed) {
            reconstructed.Record(++reconstructed.Count) = all.Record(k);
        }
    }
    ASSERT_GT(reconstructed.Count, 0);
    EXPECT_LE(FitSum(p, reconstructed, Suggested(p)), 3.0 * reconstructed.Count);
}

INSTANTIATE_TEST_SUITE_P(Planets, SuggestedFitTest,
                         testing::Values(FitCase{"Kepler5b", 0, 0.01}, FitCase{"HD17156b", 1, 0.01},
                                         FitCase{"XO3b", 2, 0.01}, FitCase{"Corot10b", 3, 0.05},
                                         FitCase{"HATP14b", 4, 0.01}, FitCase{"HATP2b", 5, 0.01},
                                         FitCase{"HD80606", 6, 0.01}, FitCase{"Corot9b", 7, 0.05},
                                         FitCase{"ProximaCenb", 8, 0.35},
                                         FitCase{"Gliese581c", 9, 0.2},
                                         FitCase{"HD85512b", 10, 0.85},
                                         FitCase{"Gliese686b", 11, 0.3},
                                         FitCase{"LHS1140b", 12, 0.7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sets with reconstructed records.
INSTANTIATE_TEST_SUITE_P(
    Planets, ReconstructedRecordsTest,
    testing::Values(ReconstructedCase{"Corot10b", 3}, ReconstructedCase{"HATP2b", 5},
                    ReconstructedCase{"Corot9b", 7}, ReconstructedCase{"ProximaCenb", 8},
                    ReconstructedCase{"Gliese581c", 9}, ReconstructedCase{"Gliese686b", 11},
                    ReconstructedCase{"LHS1140b", 12}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
