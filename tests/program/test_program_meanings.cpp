// The core's events by their meaning (Move a Parameter, Press a Command) and
// what it now computes for every front end: the diagram's description, the
// diagram export's caption and crop, and the view's field list that the page's
// message is written from.
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw::test {
namespace {

PixelImage Plain()
{
    return PixelImage(740, 500, MakeRgb(238, 238, 238));
}

// The diagram in words: the entry, its points and the axes' ranges, the
// velocity range as 250 pixels / VelocityScale with at most two decimals.
struct DescriptionCase
{
    const char* Name;
    int32_t Radio;
    const char* Separator;
    const char* Description;
};

class DiagramDescriptionTest : public testing::TestWithParam<DescriptionCase>
{
};

TEST_P(DiagramDescriptionTest, NamesEntryPointsAndAxes)
{
    const DescriptionCase& c = GetParam();
    Program program(Plain(), c.Separator);
    program.ClickButton(12);
    program.ClickRadio(c.Radio);
    EXPECT_EQ(program.View().DiagramDescription, c.Description);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DiagramDescriptionTest,
    testing::Values(
        DescriptionCase{"Kepler5b", 1, ",",
                        "Messwerte von Kepler 5: 8 Messpunkte; Zeitachse 0 bis 5 Tage, "
                        "Radialgeschwindigkeit \u2212400 bis 400 m/s"},
        DescriptionCase{"HD85512bThousands", 12, ",",
                        "Messwerte von HD 85512 b: 185 Messpunkte; Zeitachse 0 bis 65 Tage, "
                        "Radialgeschwindigkeit \u22125 bis 5 m/s"},
        // 250 / 26 = 9.615...: two decimals, rounded.
        DescriptionCase{"Gliese686bDecimals", 15, ",",
                        "Messwerte von Gliese 686 b: 84 Messpunkte; Zeitachse 0 bis 16 Tage, "
                        "Radialgeschwindigkeit \u22129,62 bis 9,62 m/s"},
        DescriptionCase{"PointSeparator", 15, ".",
                        "Messwerte von Gliese 686 b: 84 Messpunkte; Zeitachse 0 bis 16 Tage, "
                        "Radialgeschwindigkeit \u22129.62 bis 9.62 m/s"},
        DescriptionCase{"NoData", 5, ",",
                        "keine Daten; Zeitachse 0 bis 5 Tage, Radialgeschwindigkeit \u2212400 bis "
                        "400 m/s"}),
    [](const testing::TestParamInfo<DescriptionCase>& info) {
        return std::string(info.param.Name);
    });

TEST(ProgramMeanings, DescriptionAtStartIsTheOneOfNoData)
{
    Program program(Plain());
    EXPECT_EQ(program.View().DiagramDescription.rfind("keine Daten; Zeitachse 0 bis 5 Tage", 0), 0u)
        << program.View().DiagramDescription;
}

TEST(ProgramMeanings, ExportCaptionIsTheOpaqueBoxInTheDiagramsColour)
{
    const PixelImage caption = Program::ExportCaption();
    ASSERT_FALSE(caption.IsNull());
    EXPECT_EQ(caption.Width(), 45);
    EXPECT_EQ(caption.Height(), 12);
    EXPECT_EQ(caption.Pixel(caption.Width() - 1, 0) & 0xFFFFFFu, 0xEEEEEEu) << "box colour";
    int32_t ink = 0;
    for (int32_t y = 0; y < caption.Height(); ++y) {
        for (int32_t x = 0; x < caption.Width(); ++x) {
            ink += (caption.Pixel(x, y) & 0xFFFFFFu) != 0xEEEEEEu ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20) << "the text on the box";
    EXPECT_EQ(Program::ExportLeft + Program::ExportWidth, 740);
    EXPECT_EQ(Program::ExportHeight, 500);
}

// Pressing a command is what the designer's button did: the same state after
// the same sequence, for every command the core carries out.
struct PressCase
{
    const char* name;
    std::vector<Command> commands;
    std::vector<int32_t> buttons;
};

class PressEqualsClick : public testing::TestWithParam<PressCase>
{
};

TEST_P(PressEqualsClick, SameStateAfterwards)
{
    Program pressed(Plain());
    Program clicked(Plain());
    pressed.ClickRadio(1);
    clicked.ClickRadio(1);
    for (const Command command : GetParam().commands) {
        pressed.Press(command);
        pressed.Finish();
    }
    for (const int32_t button : GetParam().buttons) {
        clicked.ClickButton(button);
        clicked.Finish();
    }
    const ProgramView& a = pressed.View();
    const ProgramView& b = clicked.View();
    EXPECT_EQ(a.Sliders, b.Sliders);
    EXPECT_EQ(a.Readouts, b.Readouts);
    EXPECT_EQ(a.Panel1Visible, b.Panel1Visible);
    EXPECT_EQ(a.Panel3Visible, b.Panel3Visible);
    EXPECT_EQ(a.Button6Visible, b.Button6Visible);
    EXPECT_EQ(a.Button10Visible, b.Button10Visible);
    EXPECT_EQ(a.CurveShown, b.CurveShown);
    EXPECT_EQ(a.PipelineRuns, b.PipelineRuns);
    EXPECT_EQ(a.Closed, b.Closed);
    EXPECT_EQ(pressed.LineWidthMode(), clicked.LineWidthMode());
}

const PressCase PressCases[] = {
    {"CloseInfoThenSuggest", {Command::CloseInfo, Command::Suggest}, {12, 7}},
    {"ShowDataThenCloseWithX", {Command::ShowData, Command::CloseData}, {6, 8}},
    {"ShowDataThenCloseWithDiagramm", {Command::ShowData, Command::CloseData}, {6, 10}},
    {"ThinThenBoldThenHide",
     {Command::ThinCurve, Command::BoldCurve, Command::HideCurve},
     {9, 11, 1}},
    {"InfoOverData", {Command::ShowData, Command::ShowInfo}, {6, 5}},
    {"ExportsDoNothingHere", {Command::CopyDiagram, Command::CopySurface}, {3, 4}},
    {"Quit", {Command::Quit, Command::Suggest}, {2, 7}},
};

INSTANTIATE_TEST_SUITE_P(Commands, PressEqualsClick, testing::ValuesIn(PressCases),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return info.param.name;
                         });

TEST(ProgramMeanings, MoveClampsIntoTheParametersRange)
{
    Program program(Plain());
    program.Move(Parameter::Eccentricity, 5000);
    EXPECT_EQ(program.View().Sliders[IndexOf(Parameter::Eccentricity)], 950);
    program.Move(Parameter::TimeOffset, -2000000);
    EXPECT_EQ(program.View().Sliders[IndexOf(Parameter::TimeOffset)], -900000);
    EXPECT_EQ(program.View().Edit8, "-900000");
    const int32_t runs = program.View().PipelineRuns;
    program.Move(Parameter::TimeOffset, -900000);
    EXPECT_EQ(program.View().PipelineRuns, runs) << "no change, no run";
}

TEST(ProgramViewFields, VisitNamesEveryFieldOnceInOrder)
{
    std::vector<std::string> names;
    ProgramView{}.Visit([&names](const char* name, const auto&) { names.emplace_back(name); });
    const std::vector<std::string> expected = {
        "Sliders",        "Readouts",           "Edit8",           "Label4Caption", "Label4Colour",
        "Label9Caption",  "DiagramDescription", "CheckedRadio",    "Panel1Visible", "Panel3Visible",
        "Button6Visible", "Button6Enabled",     "Button10Visible", "InfoCard",      "CurveShown",
        "PictureVersion", "OverlayVersion",     "TableVersion",    "TableResets",   "PipelineRuns",
        "Closed"};
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace sw::test
