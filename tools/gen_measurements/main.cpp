// gen_measurements: builds the thirteen built-in measurement sets from the
// published tables under data/ and writes
//   catalogue/MeasurementTables.cpp   the constant tables of the program
//   data/measurements.csv             every record with its provenance
//   data/fit_summary.csv              the fit sums at the suggested sliders
// Usage: gen_measurements <source folder>. The output is deterministic: the
// same inputs give the same files. Normally run through the build target
// regenerate_measurements (configure with -DSTERNWIPPE_BUILD_TOOLS=ON).
#include "Listing.h"
#include "SetBuilders.h"
#include "SetChecks.h"
#include "SuggestedCurve.h"
#include "TableWriter.h"
#include "catalogue/PlanetCatalogue.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>

namespace {

const sw::PlanetProfile& ProfileOf(sw::MeasurementSource source)
{
    for (const sw::PlanetProfile& p : sw::PlanetCatalogue()) {
        if (p.Source == source && p.HasData) {
            return p;
        }
    }
    throw std::runtime_error("no entry for the set");
}

void WriteFitSummary(const std::vector<gen::GeneratedSet>& sets, const std::filesystem::path& file)
{
    std::ofstream out(file);
    out << "entry,records,published,listed,reconstructed,sum_at_suggestion,sum_per_point,"
           "reconstructed_sum_per_point,sum_at_start\n";
    std::printf("%-13s %4s %4s %4s %4s %12s %8s %8s %14s\n", "entry", "n", "pub", "lst", "rec",
                "sum", "per pt", "rec/pt", "sum at start");
    for (const gen::GeneratedSet& set : sets) {
        const sw::PlanetProfile& entry = ProfileOf(set.Source);
        const sw::SliderPositions suggestion = gen::SuggestedSliders(entry);
        const sw::MeasurementSet all = gen::StoredValues(set, entry);
        const sw::MeasurementSet rec = gen::StoredValues(set, entry, sw::Provenance::Reconstructed);
        int counts[3] = {0, 0, 0};
        for (const gen::GeneratedRecord& r : set.Records) {
            ++counts[static_cast<int>(r.Origin)];
        }
        const double sum = gen::FitSum(entry, all, suggestion);
        const double start = gen::FitSum(entry, all, gen::StartSliders);
        const double recSum = rec.Count > 0 ? gen::FitSum(entry, rec, suggestion) : 0.0;
        char line[256];
        char perPoint[32] = "";
        if (rec.Count > 0) {
            std::snprintf(perPoint, sizeof perPoint, "%.3f", recSum / rec.Count);
        }
        std::snprintf(line, sizeof line, "\"%s\",%d,%d,%d,%d,%.2f,%.3f,%s,%.2f\n",
                      entry.EntryCaption, all.Count, counts[0], counts[1], counts[2], sum,
                      sum / all.Count, perPoint, start);
        out << line;
        std::printf("%-13s %4d %4d %4d %4d %12.2f %8.3f %8.3f %14.2f\n", entry.EntryCaption,
                    all.Count, counts[0], counts[1], counts[2], sum, sum / all.Count,
                    rec.Count > 0 ? recSum / rec.Count : 0.0, start);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        const std::filesystem::path data = root / "data";
        using S = sw::MeasurementSource;
        const auto curve = [](S s) { return gen::SuggestedCurve(ProfileOf(s)); };
        std::vector<gen::GeneratedSet> sets;
        sets.push_back(gen::BuildKepler5b(data));
        sets.push_back(gen::BuildHD17156b(data, curve(S::HD17156b)));
        sets.push_back(gen::BuildXO3b(data));
        sets.push_back(gen::BuildCorot10b(curve(S::Corot10b)));
        sets.push_back(gen::BuildHATP14b(data));
        sets.push_back(gen::BuildHATP2b(data, curve(S::HATP2b)));
        sets.push_back(gen::BuildHD80606(data));
        sets.push_back(gen::BuildCorot9b(curve(S::Corot9b)));
        sets.push_back(gen::BuildProximaCenb(data, curve(S::ProximaCenb)));
        sets.push_back(gen::BuildGliese581c(data, curve(S::Gliese581c)));
        sets.push_back(gen::BuildHD85512b(data));
        sets.push_back(gen::BuildGliese686b(curve(S::Gliese686b)));
        sets.push_back(gen::BuildLHS1140b(data, curve(S::LHS1140b)));
        bool sound = true;
        for (const gen::GeneratedSet& set : sets) {
            for (const std::string& f :
                 gen::CheckSet(set, ProfileOf(set.Source), curve(set.Source))) {
                std::fprintf(stderr, "check failed: %s\n", f.c_str());
                sound = false;
            }
        }
        if (!sound) {
            gen::WriteProvenanceCsv(sets, std::filesystem::temp_directory_path() /
                                              "gen_measurements_rejected.csv");
            std::fprintf(
                stderr, "nothing written; the rejected sets are in %s\n",
                (std::filesystem::temp_directory_path() / "gen_measurements_rejected.csv").c_str());
            return 1;
        }
        gen::WriteTableSource(sets, root / "catalogue" / "MeasurementTables.cpp");
        gen::WriteProvenanceCsv(sets, data / "measurements.csv");
        WriteFitSummary(sets, data / "fit_summary.csv");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_measurements: %s\n", e.what());
        return 1;
    }
    return 0;
}
