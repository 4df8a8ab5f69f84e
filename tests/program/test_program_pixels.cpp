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
    for (const PlanetProfile& entry : PlanetCatalogue()) {
        const std::string name = entry.Selector;
        const int32_t radio = std::stoi(name.substr(std::string("RadioButton").size()));
        Program program(AssetData::DiagramBackground());
        program.ClickButton(12);
        program.Finish();
        // Another entry first, so that every entry is chosen by its button.
        program.ClickRadio(radio == 1 ? 2 : 1);
        program.ClickRadio(radio);
        ASSERT_EQ(program.View().CheckedRadio, radio);
        EXPECT_EQ(Text(Hash(name + ".picture", program.DiagramPicture())),
                  recorded[name + ".picture"]);
        ++compared;
        for (const Setting& setting : Settings(entry)) {
            const SliderPositions& p = setting.sliders;
            program.SetSlider(1, p.ScrollBar1);
            program.SetSlider(2, p.ScrollBar2);
            program.SetSlider(3, p.ScrollBar3);
            program.SetSlider(4, p.ScrollBar4);
            program.SetSlider(5, p.ScrollBar5);
            for (int32_t mode : {1, 2}) {
                program.ClickButton(mode == 1 ? 9 : 11);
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
