// Text on an opaque box from the generated text images: every text the
// diagram draws has one, the box lands at its corner, and the picture's edges
// clip it like any other drawing. (tests/assets compares the images with the
// fonts' rendering.)
#include "DiagramTestSupport.h"
#include "assets/AssetData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/OpaqueText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using sw::TextFace;

const sw::Rgb Dirt = sw::MakeRgb(255, 0, 255);

// The text drawn at (0, 0) of a picture of its box's size.
sw::PixelImage Alone(const std::string& text, TextFace face)
{
    const sw::TextBoxSize size = sw::OpaqueTextSize(text, face);
    sw::PixelImage box(size.Width, size.Height, Dirt);
    sw::DrawOpaqueText(box, text, 0, 0, face);
    return box;
}

TEST(OpaqueText, EveryLabelOfTheCatalogueAndTheCaptionHaveAnImage)
{
    std::set<std::string> labels;
    for (const sw::PlanetProfile& entry : sw::PlanetCatalogue()) {
        for (const sw::TimeLabel& l : entry.Axes.TimeLabels) {
            labels.insert(l.Text);
        }
        for (const sw::VelocityLabel& l : entry.Axes.VelocityLabels) {
            labels.insert(l.Text);
        }
    }
    for (const std::string& text : labels) {
        EXPECT_NE(sw::AssetData::FindTextImage(TextFace::AxisLabel, text), nullptr) << text;
    }
    EXPECT_NE(sw::AssetData::FindTextImage(TextFace::ExportCaption, "Rv (m/s) "), nullptr);
    // Nothing else: each image is a text the program draws.
    EXPECT_EQ(sw::AssetData::TextImages().size(), labels.size() + 1);
}

TEST(OpaqueText, EachImageDecodesToItsSizeInTheTwoColoursOrTheirBlend)
{
    for (const sw::AssetData::TextImage& image : sw::AssetData::TextImages()) {
        const std::string text(image.Text);
        const sw::PixelImage decoded = sw::Decode(image.Picture);
        ASSERT_FALSE(decoded.IsNull()) << text;
        EXPECT_EQ(sw::OpaqueTextSize(text, image.Face),
                  (sw::TextBoxSize{decoded.Width(), decoded.Height()}))
            << text;
        EXPECT_EQ(Alone(text, image.Face), decoded) << text;
        bool ink = false;
        for (int32_t y = 0; y < decoded.Height(); ++y) {
            for (int32_t x = 0; x < decoded.Width(); ++x) {
                const sw::Rgb v = decoded.Pixel(x, y);
                ink = ink || sw::RedOf(v) < 64;
                // Black on grey: anti-aliased edges are greys in between.
                ASSERT_TRUE(sw::RedOf(v) == sw::GreenOf(v) && sw::GreenOf(v) == sw::BlueOf(v) &&
                            sw::RedOf(v) <= 238)
                    << text << " " << x << "," << y;
                if (image.Face == TextFace::AxisLabel) {
                    ASSERT_TRUE(v == sw::test::Bg || v == sw::test::Black) << text;
                }
            }
        }
        EXPECT_TRUE(ink) << text;
    }
}

TEST(OpaqueText, CaptionBoxIsFortyFiveByTwelve)
{
    EXPECT_EQ(sw::OpaqueTextSize("Rv (m/s) ", TextFace::ExportCaption), (sw::TextBoxSize{45, 12}));
}

TEST(OpaqueText, TextWithoutImageHasNoBoxAndDrawsNothing)
{
    sw::PixelImage picture(40, 30, Dirt);
    const sw::PixelImage before = picture;
    for (const auto& [text, face] : {std::pair<std::string, TextFace>{"123", TextFace::AxisLabel},
                                     {"Rv (m/s) ", TextFace::AxisLabel},
                                     {"100", TextFace::ExportCaption},
                                     {"", TextFace::AxisLabel}}) {
        EXPECT_EQ(sw::OpaqueTextSize(text, face), sw::TextBoxSize{}) << text;
        sw::DrawOpaqueText(picture, text, 2, 3, face);
        EXPECT_EQ(picture, before) << text;
    }
}

struct PlaceCase
{
    const char* name;
    int32_t x;
    int32_t y;
};

class OpaqueTextPlacement : public testing::TestWithParam<PlaceCase>
{
};

// At any corner, inside or across the edges of the picture, the box's pixels
// are those of the image shifted there, clipped; the rest stays untouched.
TEST_P(OpaqueTextPlacement, TheBoxIsTheImageShiftedAndClipped)
{
    const PlaceCase& c = GetParam();
    for (const auto& [text, face] : {std::pair<std::string, TextFace>{"-1500", TextFace::AxisLabel},
                                     {"Rv (m/s) ", TextFace::ExportCaption}}) {
        const sw::PixelImage image = Alone(text, face);
        sw::PixelImage picture(60, 40, Dirt);
        sw::DrawOpaqueText(picture, text, c.x, c.y, face);
        sw::PixelImage expected(60, 40, Dirt);
        expected.DrawPicture(c.x, c.y, image);
        EXPECT_EQ(picture, expected) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, OpaqueTextPlacement,
    testing::Values(PlaceCase{"Inside", 5, 7}, PlaceCase{"AcrossLeftAndTop", -9, -5},
                    PlaceCase{"AcrossRightAndBottom", 40, 33}, PlaceCase{"WhollyLeft", -200, 5},
                    PlaceCase{"WhollyBelow", 3, 40},
                    PlaceCase{"FarBeyond", 2000000000, -2000000000}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
