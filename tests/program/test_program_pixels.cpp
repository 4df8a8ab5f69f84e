// The recorded pixel sweep through the Program, as a front end sees it:
// every entry chosen with its radio button, every slider setting reached by
// slider moves, the curve drawn thin and bold with the curve buttons. The
// diagram picture and the overlay bitmap must hash to the recorded lines of
// tests/diagram/data/pixel_sweep.txt, recorded from the window as it drew
// them before it had a Program.
#include "assets/AssetData.h"
#include "catalogue/PlanetCatalogue.h"
#include "program/Program.h"
#include "support/PixelSweep.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sw::test {
namespace {

using namespace pixel_sweep;

TEST(ProgramPixelSweep, PicturesAndOverlaysAsRecorded)
{
    std::map<std::string, std::string> recorded;
    for (const SweepLine& line : Recorded(SW_PIXEL_SWEEP_FILE))
        recorded[line.name] = Text(line);
    ASSERT_EQ(recorded.size(), 14u * (1 + 12 * 2)) << SW_PIXEL_SWEEP_FILE;

    int compared = 0;
    for (int32_t index = 0; index < EntryCount; ++index) {
        const PlanetProfile& entry = EntryProfile(index);
        const auto chosen = static_cast<Entry>(index);
        const std::string name = CaseName(index);
        Program program(AssetData::DiagramBackground());
        program.Press(Command::CloseInfo);
        program.Finish();
        // Another entry first, so that every entry is chosen by its button.
        program.Choose(chosen == Entry::Kepler5b ? Entry::HD17156b : Entry::Kepler5b);
        program.Choose(chosen);
        ASSERT_EQ(program.View().ChosenEntry, chosen);
        EXPECT_EQ(Text(Hash(name + ".picture", program.DiagramPicture())),
                  recorded[name + ".picture"]);
        ++compared;
        for (const Setting& setting : Settings(entry)) {
            const SliderPositions& p = setting.sliders;
            program.Move(Parameter::Eccentricity, p.ScrollBar1);
            program.Move(Parameter::PeriastronAngle, p.ScrollBar2);
            program.Move(Parameter::Period, p.ScrollBar3);
            program.Move(Parameter::PlanetMass, p.ScrollBar4);
            program.Move(Parameter::TimeOffset, p.ScrollBar5);
            for (int32_t mode : {1, 2}) {
                program.Press(mode == 1 ? Command::ThinCurve : Command::BoldCurve);
                const std::string key = name + "." + setting.name + ".w" + std::to_string(mode);
                EXPECT_EQ(Text(Hash(key, program.OverlayBitmap())), recorded[key]);
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 14 * (1 + 12 * 2));
}

// A front end that keeps a copy of the overlay brings it up to date from
// TakeOverlayChanges() alone: through a run of every kind of event, the
// copy patched with the reported rectangles equals the bitmap.
TEST(ProgramOverlayChanges, PatchedCopyEqualsTheBitmap)
{
    Program program(AssetData::DiagramBackground());
    const PixelRect first = program.TakeOverlayChanges();
    EXPECT_EQ(first, (PixelRect{0, 0, 740, 500}));
    PixelImage copy = program.OverlayBitmap();
    std::vector<PixelRect> reported;
    int64_t reportedArea = 0;
    const auto step = [&](const std::string& what, const std::function<void()>& event) {
        event();
        program.Finish();
        const PixelRect r = program.TakeOverlayChanges();
        reported.push_back(r);
        reportedArea += int64_t{r.Width} * r.Height;
        if (program.OverlayBitmap().IsNull()) {
            EXPECT_TRUE(r.IsEmpty()) << what;
            return;
        }
        for (int32_t y = r.Top; y < r.Top + r.Height; ++y) {
            for (int32_t x = r.Left; x < r.Left + r.Width; ++x) {
                copy.SetPixel(x, y, program.OverlayBitmap().Pixel(x, y));
            }
        }
        ASSERT_EQ(copy, program.OverlayBitmap()) << what;
    };
    step("zum Programm", [&] { program.Press(Command::CloseInfo); });
    step("Kepler 5b", [&] { program.Choose(Entry::Kepler5b); });
    step("period", [&] { program.Move(Parameter::Period, 120000); });
    step("mass", [&] { program.Move(Parameter::PlanetMass, 1001); });
    step("offset", [&] { program.Move(Parameter::TimeOffset, 200); });
    step("e", [&] { program.Move(Parameter::Eccentricity, 1); });
    step("omega", [&] { program.Move(Parameter::PeriastronAngle, 1); });
    step("bold", [&] { program.Press(Command::BoldCurve); });
    step("mass, bold", [&] { program.Move(Parameter::PlanetMass, 1500); });
    step("thin", [&] { program.Press(Command::ThinCurve); });
    step("curve off", [&] { program.Press(Command::HideCurve); });
    step("another entry", [&] { program.Choose(Entry::HATP2b); });
    step("mass there", [&] { program.Move(Parameter::PlanetMass, 900); });
    step("suggestion", [&] { program.Press(Command::Suggest); });
    step("data panel", [&] { program.Press(Command::ShowData); });
    step("data panel closed", [&] { program.Press(Command::CloseData); });
    step("Ende", [&] { program.Press(Command::Quit); });
    // The slider steps after "Kepler 5b" report a band, not the whole.
    EXPECT_EQ(reported[2], (PixelRect{0, 0, 740, 500})) << "the first curve on a new picture";
    for (const std::size_t k : {3u, 4u, 5u, 6u}) {
        EXPECT_LT(int64_t{reported[k].Width} * reported[k].Height, 740 * 500 / 4) << k;
    }
    EXPECT_GT(reportedArea, 0);
}

} // namespace
} // namespace sw::test
