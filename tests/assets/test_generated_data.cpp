// The generated asset data against Qt: the embedded PNG files are the Qt
// resources' files, the decoded background is Image1 as Qt decodes it, and
// every text image is exactly what Qt renders now for its text with the
// bundled fonts (tools/make_assets wrote them the same way). A failure here
// means the data must be generated anew (regenerate_assets) and the pixel
// sweep of tests/diagram checked.
#include "assets/AssetData.h"
#include "assets/AssetLibrary.h"
#include "assets/rendering/TextRendering.h"

#include <QFile>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>

namespace {

class GeneratedData : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(sw::Assets::RegisterFonts()); }
};

QImage View(const sw::PixelImage& pixels)
{
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.BytesPerLine()), QImage::Format_RGB32);
}

TEST_F(GeneratedData, PictureFilesAreTheResourceFiles)
{
    for (const QString& name : sw::Assets::PictureNames()) {
        QFile resource(QStringLiteral(":/assets/pictures/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray expected = resource.readAll();
        const auto bytes = sw::AssetData::PictureFileBytes(name.toStdString());
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())),
                  expected)
            << name.toStdString();
    }
}

TEST_F(GeneratedData, BackgroundIsImage1Decoded)
{
    const sw::PixelImage decoded = sw::AssetData::DiagramBackground();
    const QImage picture =
        sw::Assets::Picture(QStringLiteral("Image1")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(View(decoded).size(), picture.size());
    EXPECT_EQ(View(decoded), picture);
}

TEST_F(GeneratedData, TextImagesAreWhatTheFontsRenderNow)
{
    for (const sw::AssetData::TextImage& image : sw::AssetData::TextImages()) {
        const QString text =
            QString::fromUtf8(image.Text.data(), static_cast<qsizetype>(image.Text.size()));
        const QImage rendered = sw::RenderTextImage(text, image.Face, sw::Assets::SansFamily());
        const sw::PixelImage decoded = sw::Decode(image.Picture);
        ASSERT_EQ(View(decoded).size(), rendered.size()) << std::string(image.Text);
        EXPECT_EQ(View(decoded), rendered) << std::string(image.Text);
        // The box is the font's: advance width by ascent + descent.
        const QFontMetrics metrics(sw::FaceFont(image.Face, sw::Assets::SansFamily()), &rendered);
        EXPECT_EQ(decoded.Width(), metrics.horizontalAdvance(text)) << std::string(image.Text);
        EXPECT_EQ(decoded.Height(), metrics.height()) << std::string(image.Text);
    }
}

// Drawn into a larger picture at an offset, Qt gives the same box pixels as
// the box-sized image: the images stand for the text wherever it is drawn.
TEST_F(GeneratedData, RenderingDoesNotDependOnThePlace)
{
    for (const sw::AssetData::TextImage& image : sw::AssetData::TextImages()) {
        const QString text =
            QString::fromUtf8(image.Text.data(), static_cast<qsizetype>(image.Text.size()));
        const QFont font = sw::FaceFont(image.Face, sw::Assets::SansFamily());
        QImage picture(740, 500, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 255));
        sw::DrawOpaqueText(picture, text, font, 123, 257, sw::TextInk, sw::TextBox);
        const sw::PixelImage decoded = sw::Decode(image.Picture);
        EXPECT_EQ(picture.copy(123, 257, decoded.Width(), decoded.Height()), View(decoded))
            << std::string(image.Text);
    }
}

TEST(AxisLabelFontTest, FifteenPixelsBoldInTheGivenFace)
{
    const QFont font = sw::AxisLabelFont(QFont(sw::Assets::SansFamily(), 8));
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family(), sw::Assets::SansFamily());
    EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
}

TEST(ExportCaptionFontTest, ElevenPixelsRegular)
{
    const QFont font = sw::ExportCaptionFont(QFont(sw::Assets::SansFamily(), 8));
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
}

} // namespace
