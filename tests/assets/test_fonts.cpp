// The bundled fonts: every file is embedded with its licence, registers, and
// the families the window asks for resolve to the bundled faces.
#include "assets/AssetLibrary.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace sw::Assets {
// Readable test parameters in failure messages.
void PrintTo(const BundledFont& font, std::ostream* os)
{
    *os << font.family.toStdString() << " " << font.style.toStdString();
}
} // namespace sw::Assets

namespace {

std::string FontCaseName(const sw::Assets::BundledFont& font)
{
    std::string name = (font.family + font.style).toStdString();
    std::erase(name, ' ');
    return name;
}

class BundledFontTest : public testing::TestWithParam<sw::Assets::BundledFont>
{
};

TEST_P(BundledFontTest, FileIsEmbeddedAndProvidesItsFamily)
{
    const sw::Assets::BundledFont& font = GetParam();
    ASSERT_TRUE(sw::Assets::RegisterFonts()); // makes the resources available
    QFile file(font.resource);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << font.resource.toStdString();
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    ASSERT_GE(id, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(font.family));
    QFontDatabase::removeApplicationFont(id);
}

TEST_P(BundledFontTest, LicenceTextIsEmbedded)
{
    ASSERT_TRUE(sw::Assets::RegisterFonts());
    QFile licence(GetParam().licence);
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly)) << GetParam().licence.toStdString();
    const QString text = QString::fromUtf8(licence.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("SIL OPEN FONT LICENSE"), Qt::CaseInsensitive));
    EXPECT_TRUE(text.contains(QStringLiteral("Version 1.1")));
}

TEST_P(BundledFontTest, StyleIsAvailableAfterRegistration)
{
    const sw::Assets::BundledFont& font = GetParam();
    ASSERT_TRUE(sw::Assets::RegisterFonts());
    EXPECT_TRUE(QFontDatabase::styles(font.family).contains(font.style))
        << font.family.toStdString() << " " << font.style.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Assets, BundledFontTest, testing::ValuesIn(sw::Assets::BundledFonts()),
                         [](const testing::TestParamInfo<sw::Assets::BundledFont>& info) {
                             return FontCaseName(info.param);
                         });

// A face the window asks for and what the font database must hand out.
struct FaceCase
{
    const char* name;
    QString (*family)();
    bool bold;
    bool italic;
};

void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class FaceResolutionTest : public testing::TestWithParam<FaceCase>
{
};

TEST_P(FaceResolutionTest, ResolvesToTheBundledFace)
{
    ASSERT_TRUE(sw::Assets::RegisterFonts());
    const FaceCase& c = GetParam();
    QFont font(c.family());
    font.setPixelSize(13);
    font.setBold(c.bold);
    font.setItalic(c.italic);
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), c.family());
    EXPECT_EQ(info.bold(), c.bold);
    EXPECT_EQ(info.italic(), c.italic);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceResolutionTest,
    testing::Values(FaceCase{"SansRegular", sw::Assets::SansFamily, false, false},
                    FaceCase{"SansBold", sw::Assets::SansFamily, true, false},
                    FaceCase{"SansItalic", sw::Assets::SansFamily, false, true},
                    FaceCase{"SansBoldItalic", sw::Assets::SansFamily, true, true},
                    FaceCase{"RoundedBold", sw::Assets::RoundedFamily, true, false}),
    [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST(RegisterFonts, CanBeCalledAgain)
{
    EXPECT_TRUE(sw::Assets::RegisterFonts());
    EXPECT_TRUE(sw::Assets::RegisterFonts());
    EXPECT_TRUE(QFontDatabase::families().contains(sw::Assets::SansFamily()));
    EXPECT_TRUE(QFontDatabase::families().contains(sw::Assets::RoundedFamily()));
}

} // namespace
