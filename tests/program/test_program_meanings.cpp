// The core's events by their meaning (Move a Parameter, Choose an Entry,
// Press a Command) and what it computes for every front end: the diagram's
// description, the mass slider's name, the time offset's step, the diagram
// export's caption and crop, and the view's field list that the page's
// message is written from.
#include "catalogue/PlanetCatalogue.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw::test {
namespace {

// A picture with nothing on it, since these tests read texts and numbers from the view and not the
// diagram's pixels.
PixelImage Plain()
{
    return PixelImage(740, 500, MakeRgb(238, 238, 238));
}

// The diagram in words: the entry, its points and the axes' ranges, the
// velocity range as 250 pixels / VelocityScale with at most two decimals.
struct DescriptionCase
{
    const char* Name;
    Entry Chosen;
    // Goes to Program's constructor and shows up in the velocity range, as in 9,62 against 9.62.
    const char* Separator;
    // The whole text is compared. Its minus is the character U+2212, not the ASCII hyphen that the
    // time offset's text uses.
    const char* Description;
};

class DiagramDescriptionTest : public testing::TestWithParam<DescriptionCase>
{
};

TEST_P(DiagramDescriptionTest, NamesEntryPointsAndAxes)
{
    const DescriptionCase& c = GetParam();
    Program program(Plain(), c.Separator);
    program.Press(Command::CloseInfo);
    // For the NoData case this chooses the entry that is already chosen, which changes nothing, so
    // that case checks that the start text survives the run begun by CloseInfo.
    program.Choose(c.Chosen);
    EXPECT_EQ(program.View().DiagramDescription, c.Description);
}

// A range that comes out whole is written without decimals: a scale of 50 gives 250 / 50 = 5 and
// the text "5", not "5,00".
INSTANTIATE_TEST_SUITE_P(
    Entries, DiagramDescriptionTest,
    testing::Values(
        DescriptionCase{"Kepler5b", Entry::Kepler5b, ",",
                        "Messwerte von Kepler 5: 8 Messpunkte; Zeitachse 0 bis 5 Tage, "
                        "Radialgeschwindigkeit \u2212400 bis 400 m/s"},
        DescriptionCase{"HD85512bThousands", Entry::HD85512b, ",",
                        "Messwerte von HD 85512 b: 185 Messpunkte; Zeitachse 0 bis 65 Tage, "
                        "Radialgeschwindigkeit \u22125 bis 5 m/s"},
        // 250 / 26 = 9.615...: two decimals, rounded.
        DescriptionCase{"Gliese686bDecimals", Entry::Gliese686b, ",",
                        "Messwerte von Gliese 686 b: 84 Messpunkte; Zeitachse 0 bis 16 Tage, "
                        "Radialgeschwindigkeit \u22129,62 bis 9,62 m/s"},
        DescriptionCase{"PointSeparator", Entry::Gliese686b, ".",
                        "Messwerte von Gliese 686 b: 84 Messpunkte; Zeitachse 0 bis 16 Tage, "
                        "Radialgeschwindigkeit \u22129.62 bis 9.62 m/s"},
        DescriptionCase{"NoData", Entry::NoData, ",",
                        "keine Daten; Zeitachse 0 bis 5 Tage, Radialgeschwindigkeit \u2212400 bis "
                        "400 m/s"}),
    [](const testing::TestParamInfo<DescriptionCase>& info) {
        // GoogleTest needs a string here, and the name must be unique within the suite and free of
        // spaces and punctuation.
        return std::string(info.param.Name);
    });

TEST(ProgramMeanings, DescriptionAtStartIsTheOneOfNoData)
{
    Program program(Plain());
    // Searching backwards from position 0 can only match at the very beginning, so this tests for
    // a prefix. The velocity range after it is covered by the NoData case above.
    EXPECT_EQ(program.View().DiagramDescription.rfind("keine Daten; Zeitachse 0 bis 5 Tage", 0), 0u)
        << program.View().DiagramDescription;
}

TEST(ProgramMeanings, ExportCaptionIsTheOpaqueBoxInTheDiagramsColour)
{
    const PixelImage caption = Program::ExportCaption();
    ASSERT_FALSE(caption.IsNull());
    EXPECT_EQ(caption.Width(), 45);
    EXPECT_EQ(caption.Height(), 12);
    // The mask drops the top byte, so only the colour is compared. 0xEE is 238, the same grey as
    // in Plain(). The top right corner is read because the text does not reach it.
    EXPECT_EQ(caption.Pixel(caption.Width() - 1, 0) & 0xFFFFFFu, 0xEEEEEEu) << "box colour";
    // Counts the pixels that differ from the box colour. Of the 45 x 12 = 540 pixels more than 20
    // must differ, which shows that text was drawn without fixing its exact shape.
    int32_t ink = 0;
    for (int32_t y = 0; y < caption.Height(); ++y) {
        for (int32_t x = 0; x < caption.Width(); ++x) {
            ink += (caption.Pixel(x, y) & 0xFFFFFFu) != 0xEEEEEEu ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20) << "the text on the box";
    // The crop reaches the right edge of the 740 pixel wide diagram and keeps its full height, so
    // it cuts off only a strip at the left.
    EXPECT_EQ(Program::ExportLeft + Program::ExportWidth, 740);
    EXPECT_EQ(Program::ExportHeight, 500);
}

// The mass slider's accessible name: the caption with the unit beside it,
// or the padded caption alone, which covers the unit; and the time offset's
// seconds per position.
struct MassNameCase
{
    const char* Name;
    Entry Chosen;
    const char* MassName;
    // Seconds per slider position, 1 or 10. It does not follow from the caption: HD 80606 b has
    // the Jupiter caption and a step of 10, while LHS 1140 b has an Earth mass caption and a step
    // of 1.
    int32_t OffsetStep;
};

class MassNameTest : public testing::TestWithParam<MassNameCase>
{
};

TEST_P(MassNameTest, FollowsTheCaption)
{
    const MassNameCase& c = GetParam();
    Program program(Plain());
    // Choosing the entry already chosen does nothing, so a different one goes first. Without it
    // the NoData case would only read the start values and not show that they are restored.
    program.Choose(Entry::Corot9b);
    program.Choose(c.Chosen);
    EXPECT_EQ(program.View().MassName, c.MassName);
    EXPECT_EQ(program.View().OffsetStepSeconds, c.OffsetStep);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MassNameTest,
    testing::Values(MassNameCase{"JupiterLike", Entry::HATP2b, "Planetenmasse (MJupiter)", 1},
                    MassNameCase{"MinimumMass", Entry::ProximaCentaurib, "m*sin(i) in Erdmassen",
                                 1},
                    MassNameCase{"TrueEarthMass", Entry::LHS1140b, "m in Erdmassen", 1},
                    MassNameCase{"LongDiagram", Entry::HD85512b, "m*sin(i) in Erdmassen", 10},
                    MassNameCase{"HD80606b", Entry::HD80606b, "Planetenmasse (MJupiter)", 10},
                    MassNameCase{"BackToNoData", Entry::NoData, "Planetenmasse (MJupiter)", 1}),
    [](const testing::TestParamInfo<MassNameCase>& info) { return std::string(info.param.Name); });

// Ties three things together for each index: the Entry value, its place in the catalogue and the
// title shown. Reordering one without the other fails here.
TEST(ProgramMeanings, EveryEntryChoosesItsProfile)
{
    for (int32_t k = 0; k < EntryChoices; ++k) {
        const auto entry = static_cast<Entry>(k);
        Program program(Plain());
        // The first choice must differ from the entry under test, or the second would be no
        // change. Kepler 5b serves for all but itself, where HD 17156 b steps in.
        program.Choose(entry == Entry::Kepler5b ? Entry::HD17156b : Entry::Kepler5b);
        program.Choose(entry);
        EXPECT_EQ(program.View().ChosenEntry, entry) << k;
        EXPECT_EQ(&program.SelectedEntry(), &EntryProfile(k)) << k;
        EXPECT_EQ(&Program::ProfileOf(entry), &EntryProfile(k)) << k;
        EXPECT_EQ(program.View().Title, EntryProfile(k).Title) << k;
    }
    // A value outside the entries falls back to the "keine Daten" profile instead of reading past
    // the catalogue.
    EXPECT_EQ(&Program::ProfileOf(static_cast<Entry>(EntryChoices)), &EntryProfile(NoDataEntry));
}

TEST(ProgramMeanings, NoDataKeepsTheLastPlanetsCard)
{
    Program program(Plain());
    EXPECT_EQ(program.View().CardEntry, Entry::NoData) << "the cards as laid out";
    program.Choose(Entry::Gliese581c);
    EXPECT_EQ(program.View().CardEntry, Entry::Gliese581c);
    // The chosen entry changes but the card does not: with no planet to describe, the last one
    // stays.
    program.Choose(Entry::NoData);
    EXPECT_EQ(program.View().CardEntry, Entry::Gliese581c);
}

TEST(ProgramMeanings, MoveClampsIntoTheParametersRange)
{
    Program program(Plain());
    program.Move(Parameter::Eccentricity, 5000);
    // Eccentricity ends at 950, so 5000 is stored as 950 and not rejected.
    EXPECT_EQ(program.View().Sliders[IndexOf(Parameter::Eccentricity)], 950);
    program.Move(Parameter::TimeOffset, -2000000);
    EXPECT_EQ(program.View().Sliders[IndexOf(Parameter::TimeOffset)], -900000);
    // The text shows the clamped position, not the -2000000 that was asked for.
    EXPECT_EQ(program.View().OffsetText, "-900000");
    const int32_t runs = program.View().PipelineRuns;
    // The slider already stands at its lower limit after the clamping, so this move is no change
    // and must not start a run.
    program.Move(Parameter::TimeOffset, -900000);
    EXPECT_EQ(program.View().PipelineRuns, runs) << "no change, no run";
}

TEST(ProgramViewFields, VisitNamesEveryFieldOnceInOrder)
{
    std::vector<std::string> names;
    // The visitor is generic because the fields have different types; it keeps the names and
    // ignores the values, so a default view is enough.
    ProgramView{}.Visit([&names](const char* name, const auto&) { names.emplace_back(name); });
    // A field added to ProgramView has to be entered here at its place in the visiting order. The
    // vectors are compared as a whole, so a missing, doubled or swapped name fails.
    const std::vector<std::string> expected = {"Sliders",
                                               "Readouts",
                                               "OffsetText",
                                               "MassCaption",
                                               "MassCaptionColour",
                                               "MassName",
                                               "OffsetStepSeconds",
                                               "Title",
                                               "DiagramDescription",
                                               "ChosenEntry",
                                               "DataPanelShown",
                                               "InfoPanelShown",
                                               "DataButtonShown",
                                               "DataButtonEnabled",
                                               "DiagramButtonShown",
                                               "CardEntry",
                                               "CurveShown",
                                               "PictureVersion",
                                               "OverlayVersion",
                                               "TableVersion",
                                               "TableResets",
                                               "PipelineRuns",
                                               "Closed"};
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace sw::test
