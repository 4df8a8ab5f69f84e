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

#include <map>
#include <string>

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

} // namespace
} // namespace sw::test
