// The fifteen built-in pictures: present under their control names, exact
// sizes, 24-bit PNGs, and the content that the window relies on.
#include "assets/AssetLibrary.h"

#include <QImageReader>
#include <QRect>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct PictureCase
{
    const char* name;
    int width;
    int height;
    QRgb background; // colour at (5, 5)
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kDiagramGrey = qRgb(238, 238, 238);

const PictureCase kPictures[] = {
    {"Image1", 740, 500, kDiagramGrey}, {"Image2", 445, 159, kWhite},
    {"Image3", 445, 159, kWhite},       {"Image4", 445, 159, kWhite},
    {"Image5", 445, 159, kWhite},       {"Image6", 445, 159, kWhite},
    {"Image7", 1000, 650, kWhite},      {"Image8", 445, 158, kWhite},
    {"Image9", 445, 160, kWhite},       {"Image10", 445, 159, kWhite},
    {"Image11", 445, 160, kWhite},      {"Image12", 445, 160, kWhite},
    {"Image13", 445, 160, kWhite},      {"Image14", 445, 160, kWhite},
    {"Image15", 445, 159, kWhite},
};

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class PictureTest : public testing::TestWithParam<PictureCase>
{
};

TEST_P(PictureTest, HasItsExactSize)
{
    const PictureCase& c = GetParam();
    const QImage picture = sw::Assets::Picture(QString::fromLatin1(c.name));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
}

TEST_P(PictureTest, IsEmbeddedAsOpaqueRgbPng)
{
    QImageReader reader(QStringLiteral(":/assets/pictures/%1.png").arg(GetParam().name));
    EXPECT_EQ(reader.format(), QByteArray("png"));
    // A 24-bit PNG decodes to RGB32; one with alpha or a palette would not.
    EXPECT_EQ(reader.imageFormat(), QImage::Format_RGB32);
}

TEST_P(PictureTest, ShowsItsBackgroundColour)
{
    const PictureCase& c = GetParam();
    const QImage picture = sw::Assets::Picture(QString::fromLatin1(c.name));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(5, 5) & 0xffffff, c.background & 0xffffff);
}

TEST_P(PictureTest, IsListedUnderItsControlName)
{
    EXPECT_TRUE(sw::Assets::PictureNames().contains(QString::fromLatin1(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest, testing::ValuesIn(kPictures),
                         CaseName<PictureCase>);

TEST(PictureNames, AreExactlyTheFifteenControls)
{
    EXPECT_EQ(static_cast<std::size_t>(sw::Assets::PictureNames().size()), std::size(kPictures));
}

struct UnknownNameCase
{
    const char* name;
    const char* text;
};

void PrintTo(const UnknownNameCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnknownPictureTest : public testing::TestWithParam<UnknownNameCase>
{
};

TEST_P(UnknownPictureTest, GivesANullImage)
{
    EXPECT_TRUE(sw::Assets::Picture(QString::fromLatin1(GetParam().text)).isNull());
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownPictureTest,
                         testing::Values(UnknownNameCase{"Empty", ""},
                                         UnknownNameCase{"Image0", "Image0"},
                                         UnknownNameCase{"Image16", "Image16"},
                                         UnknownNameCase{"LowerCase", "image1"},
                                         UnknownNameCase{"WithExtension", "Image1.png"},
                                         UnknownNameCase{"PathEscape", "../fonts/LICENSE"}),
                         CaseName<UnknownNameCase>);

// ---------------------------------------------------------------- info cards

bool IsNeutral(QRgb p)
{
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

int DarkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

// The longest run of non-white pixels in a column.
int LongestColumnRun(const QImage& image, int x)
{
    int longest = 0;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        run = (image.pixel(x, y) & 0xffffff) != 0xffffff ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

class InfoCardTest : public testing::TestWithParam<PictureCase>
{
protected:
    QImage card_ = sw::Assets::Picture(QString::fromLatin1(GetParam().name));
};

TEST_P(InfoCardTest, IsBlackTextOnWhite)
{
    ASSERT_FALSE(card_.isNull());
    int coloured = 0;
    int black = 0;
    for (int y = 0; y < card_.height(); ++y) {
        for (int x = 0; x < card_.width(); ++x) {
            const QRgb p = card_.pixel(x, y);
            coloured += IsNeutral(p) ? 0 : 1;
            black += (p & 0xffffff) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(black, 200);
}

TEST_P(InfoCardTest, HasTextInBothBlocksAndTheDataLines)
{
    ASSERT_FALSE(card_.isNull());
    // Left block (labels and values), right block (inclination), data lines.
    EXPECT_GT(DarkPixels(card_, QRect(0, 0, 200, 90)), 300);
    EXPECT_GT(DarkPixels(card_, QRect(260, 0, 185, 90)), 150);
    EXPECT_GT(DarkPixels(card_, QRect(0, 95, 445, card_.height() - 95)), 150);
}

TEST_P(InfoCardTest, SeparatesTheBlocksWithAVerticalRule)
{
    ASSERT_FALSE(card_.isNull());
    int longest = 0;
    for (int x = 200; x < 260; ++x)
        longest = std::max(longest, LongestColumnRun(card_, x));
    EXPECT_GE(longest, 60);
}

TEST_P(InfoCardTest, LeavesAWhiteBorder)
{
    ASSERT_FALSE(card_.isNull());
    // Nothing is cut off at the edges: the outermost rows and columns are white.
    int drawn = 0;
    for (int x = 0; x < card_.width(); ++x) {
        drawn += (card_.pixel(x, 0) & 0xffffff) != 0xffffff ? 1 : 0;
        drawn += (card_.pixel(x, card_.height() - 1) & 0xffffff) != 0xffffff ? 1 : 0;
    }
    for (int y = 0; y < card_.height(); ++y) {
        drawn += (card_.pixel(0, y) & 0xffffff) != 0xffffff ? 1 : 0;
        drawn += (card_.pixel(card_.width() - 1, y) & 0xffffff) != 0xffffff ? 1 : 0;
    }
    EXPECT_EQ(drawn, 0);
}

// Every picture except the diagram background and the explanatory page.
std::vector<PictureCase> InfoCards()
{
    std::vector<PictureCase> cards;
    for (const PictureCase& c : kPictures) {
        if (std::string(c.name) != "Image1" && std::string(c.name) != "Image7")
            cards.push_back(c);
    }
    return cards;
}

INSTANTIATE_TEST_SUITE_P(Cards, InfoCardTest, testing::ValuesIn(InfoCards()),
                         CaseName<PictureCase>);

TEST(InfoCards, AreThirteen)
{
    EXPECT_EQ(InfoCards().size(), 13u);
}

// ---------------------------------------------------------------- explanatory page

bool IsFormulaBlue(QRgb p)
{
    return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60;
}

struct PageAreaCase
{
    const char* name;
    QRect area;
    int minimumBlue; // formula pixels expected in the area
    int minimumDark; // black text pixels expected in the area
    bool blank;      // nothing at all may be drawn there
};

void PrintTo(const PageAreaCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExplanationPageTest : public testing::TestWithParam<PageAreaCase>
{
protected:
    QImage page_ = sw::Assets::Picture(QStringLiteral("Image7"));
};

TEST_P(ExplanationPageTest, AreaHasItsContent)
{
    ASSERT_EQ(page_.size(), QSize(1000, 650));
    const PageAreaCase& c = GetParam();
    int blue = 0;
    int dark = 0;
    int drawn = 0;
    for (int y = c.area.top(); y <= c.area.bottom(); ++y) {
        for (int x = c.area.left(); x <= c.area.right(); ++x) {
            const QRgb p = page_.pixel(x, y);
            blue += IsFormulaBlue(p) ? 1 : 0;
            dark += IsNeutral(p) && qGray(p) < 100 ? 1 : 0;
            drawn += (p & 0xffffff) != 0xffffff ? 1 : 0;
        }
    }
    EXPECT_GE(blue, c.minimumBlue);
    EXPECT_GE(dark, c.minimumDark);
    if (c.blank) {
        EXPECT_EQ(drawn, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, ExplanationPageTest,
                         testing::Values(
                             // The window's title strip lies over the top of the page; the page
                             // keeps that band empty so the strip hides nothing.
                             PageAreaCase{"UnderTitleStrip", QRect(0, 0, 1000, 41), 0, 0, true},
                             PageAreaCase{"Title", QRect(100, 41, 800, 40), 0, 1500, false},
                             PageAreaCase{"LeftColumn", QRect(20, 95, 470, 545), 1500, 3000, false},
                             PageAreaCase{"RightColumn", QRect(510, 95, 470, 545), 500, 3000,
                                          false}),
                         CaseName<PageAreaCase>);

} // namespace
