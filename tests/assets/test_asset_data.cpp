// The asset data without any toolkit: the fifteen PNG files under their
// control names (signature and size from the file's header), the decoded
// background with its frame lines, and the run-length decoding rules.
// tests/assets/test_generated_data.cpp compares the data with Qt's decoding
// and rendering.
#include "assets/AssetData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace {

struct FileCase
{
    const char* name;
    uint32_t width;
    uint32_t height;
};

const FileCase Files[] = {
    {"Image1", 740, 500},  {"Image2", 445, 159},  {"Image3", 445, 159},  {"Image4", 445, 159},
    {"Image5", 445, 159},  {"Image6", 445, 159},  {"Image7", 1000, 650}, {"Image8", 445, 158},
    {"Image9", 445, 160},  {"Image10", 445, 159}, {"Image11", 445, 160}, {"Image12", 445, 160},
    {"Image13", 445, 160}, {"Image14", 445, 160}, {"Image15", 445, 159},
};

uint32_t BigEndian(std::span<const unsigned char> bytes, size_t at)
{
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
           (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
}

class PictureFileTest : public testing::TestWithParam<FileCase>
{
};

// A PNG: signature, then the IHDR chunk with width, height, 8 bits per
// channel and colour type 2 (RGB, 24 bits per pixel).
TEST_P(PictureFileTest, IsA24BitPngOfItsSize)
{
    const FileCase& c = GetParam();
    const std::span<const unsigned char> bytes = sw::AssetData::PictureFileBytes(c.name);
    ASSERT_GT(bytes.size(), 33u);
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (size_t i = 0; i < signature.size(); ++i) {
        ASSERT_EQ(bytes[i], signature[i]) << i;
    }
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), c.width);
    EXPECT_EQ(BigEndian(bytes, 20), c.height);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 2);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureFileTest, testing::ValuesIn(Files),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PictureFiles, FifteenInControlNameOrderAndNothingForOtherNames)
{
    const auto files = sw::AssetData::PictureFiles();
    ASSERT_EQ(files.size(), std::size(Files));
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].ControlName, Files[i].name);
        EXPECT_EQ(files[i].Bytes.data(), sw::AssetData::PictureFileBytes(Files[i].name).data());
    }
    for (const char* name : {"", "Image0", "Image16", "image1", "Image1.png"}) {
        EXPECT_TRUE(sw::AssetData::PictureFileBytes(name).empty()) << name;
    }
}

TEST(DiagramBackground, FrameAxisAndZeroLineOnGrey)
{
    const sw::PixelImage picture = sw::AssetData::DiagramBackground();
    ASSERT_EQ(picture.Width(), 740);
    ASSERT_EQ(picture.Height(), 500);
    const sw::Rgb black = sw::MakeRgb(0, 0, 0);
    const sw::Rgb grey = sw::MakeRgb(238, 238, 238);
    for (int32_t x = 0; x < 740; ++x) {
        ASSERT_EQ(picture.Pixel(x, 0), black) << x;
        ASSERT_EQ(picture.Pixel(x, 499), black) << x;
        if (x < 14 || x > 28) { // the velocity title's ink lies in x 14 .. 28
            ASSERT_EQ(picture.Pixel(x, 250), x == 0 || x >= 40 ? black : grey) << x;
        }
    }
    for (int32_t y = 0; y < 500; ++y) {
        ASSERT_EQ(picture.Pixel(0, y), black) << y;
        ASSERT_EQ(picture.Pixel(40, y), black) << y;
        ASSERT_EQ(picture.Pixel(739, y), black) << y;
    }
    EXPECT_EQ(picture.Pixel(300, 100), grey);
}

// --- the run-length format ---------------------------------------------------------------

constexpr sw::Rgb Palette[] = {sw::MakeRgb(1, 2, 3), sw::MakeRgb(200, 100, 50)};

sw::RunLengthPicture Runs(int32_t w, int32_t h, std::span<const uint32_t> runs)
{
    return {w, h, Palette, runs};
}

TEST(RunLengthPicture, RunsContinueAcrossRows)
{
    const uint32_t runs[] = {0x00000004, 0x01000003, 0x00000001, 0x01000004};
    const sw::PixelImage decoded = sw::Decode(Runs(3, 4, runs));
    ASSERT_EQ(decoded.Width(), 3);
    ASSERT_EQ(decoded.Height(), 4);
    const char* expected[] = {"aaa", "abb", "bab", "bbb"};
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(decoded.Pixel(x, y), Palette[expected[y][x] - 'a']) << x << "," << y;
        }
    }
}

struct DamagedCase
{
    const char* name;
    int32_t width;
    int32_t height;
    std::array<uint32_t, 2> runs;
};

class DamagedRunsTest : public testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedRunsTest, GiveTheNullPicture)
{
    const DamagedCase& c = GetParam();
    EXPECT_TRUE(sw::Decode(Runs(c.width, c.height, c.runs)).IsNull());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedRunsTest,
    testing::Values(DamagedCase{"TooFewPixels", 3, 4, {0x00000004, 0x01000007}},
                    DamagedCase{"TooManyPixels", 3, 4, {0x00000006, 0x01000007}},
                    DamagedCase{"ColourBeyondThePalette", 3, 4, {0x00000006, 0x02000006}},
                    DamagedCase{"NoWidth", 0, 4, {0x00000000, 0x00000000}},
                    DamagedCase{"NegativeHeight", 3, -4, {0x00000006, 0x01000006}}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

} // namespace
