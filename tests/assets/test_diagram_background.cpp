// The clean diagram picture Image1: exact pixels everywhere outside the two
// axis-title boxes, and the titles' ink only inside them.
#include "assets/AssetLibrary.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr int kWidth = 740;
constexpr int kHeight = 500;
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(238, 238, 238);
// Inclusive ink boxes of "Radialgeschwindigkeit ( m/s )" and "Zeit / Tage".
const QRect kVelocityTitle(QPoint(14, 128), QPoint(28, 334));
const QRect kTimeTitle(QPoint(644, 262), QPoint(716, 276));

bool InTitleBox(int x, int y)
{
    return kVelocityTitle.contains(x, y) || kTimeTitle.contains(x, y);
}

// One group of pixels and the colour each must have.
struct PixelRule
{
    const char* name;
    bool (*selects)(int x, int y);
    QRgb colour;
};

void PrintTo(const PixelRule& c, std::ostream* os)
{
    *os << c.name;
}

bool IsFrame(int x, int y)
{
    return x == 0 || x == kWidth - 1 || y == 0 || y == kHeight - 1;
}
bool IsAxisLine(int x, int)
{
    return x == 40;
}
bool IsZeroLine(int x, int y)
{
    return y == 250 && x >= 40;
}
bool IsLine(int x, int y)
{
    return IsFrame(x, y) || IsAxisLine(x, y) || IsZeroLine(x, y);
}

const PixelRule kRules[] = {
    {"TopEdge", [](int, int y) { return y == 0; }, kBlack},
    {"BottomEdge", [](int, int y) { return y == kHeight - 1; }, kBlack},
    {"LeftEdge", [](int x, int) { return x == 0; }, kBlack},
    {"RightEdge", [](int x, int) { return x == kWidth - 1; }, kBlack},
    {"AxisLineOverFullHeight", IsAxisLine, kBlack},
    {"ZeroLineFromAxisToRightEdge", IsZeroLine, kBlack},
    {"ZeroRowLeftOfAxisIsBackground",
     [](int x, int y) { return y == 250 && x > 0 && x < 40 && !InTitleBox(x, y); }, kGrey},
    {"NeighboursOfLinesAreBackground",
     [](int x, int y) {
         const bool besideLine = x == 1 || x == 39 || x == 41 || x == kWidth - 2 || y == 1 ||
                                 y == kHeight - 2 || ((y == 249 || y == 251) && x > 40);
         return besideLine && !IsLine(x, y) && !InTitleBox(x, y);
     },
     kGrey},
    {"EverythingElseOutsideTheTitles",
     [](int x, int y) { return !IsLine(x, y) && !InTitleBox(x, y); }, kGrey},
};

class DiagramBackgroundTest : public testing::TestWithParam<PixelRule>
{
protected:
    QImage picture_ = sw::Assets::Picture(QStringLiteral("Image1"));
};

TEST_P(DiagramBackgroundTest, PixelsHaveTheirColour)
{
    ASSERT_EQ(picture_.size(), QSize(kWidth, kHeight));
    const PixelRule& rule = GetParam();
    int selected = 0;
    int wrong = 0;
    std::string firstWrong;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!rule.selects(x, y))
                continue;
            ++selected;
            if ((picture_.pixel(x, y) & 0xffffff) == (rule.colour & 0xffffff))
                continue;
            if (wrong++ == 0)
                firstWrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    EXPECT_GT(selected, 0);
    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << firstWrong;
}

INSTANTIATE_TEST_SUITE_P(Image1, DiagramBackgroundTest, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<PixelRule>& info) {
                             return std::string(info.param.name);
                         });

// An axis title and how much of its box the ink must fill.
struct TitleCase
{
    const char* name;
    QRect box;
    bool readsUpwards;
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.name;
}

class AxisTitleTest : public testing::TestWithParam<TitleCase>
{
protected:
    QImage picture_ = sw::Assets::Picture(QStringLiteral("Image1"));

    // Bounding rectangle of the pixels in the box that are not background.
    QRect InkBounds() const
    {
        QRect ink;
        const QRect& box = GetParam().box;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if ((picture_.pixel(x, y) & 0xffffff) != (kGrey & 0xffffff))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    int DarkPixels(const QRect& area) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(picture_.pixel(x, y)) < 160 ? 1 : 0;
        }
        return count;
    }
};

TEST_P(AxisTitleTest, InkFillsTheBoxAlongTheText)
{
    ASSERT_EQ(picture_.size(), QSize(kWidth, kHeight));
    const TitleCase& c = GetParam();
    const QRect ink = InkBounds();
    ASSERT_FALSE(ink.isEmpty());
    const int length = c.readsUpwards ? ink.height() : ink.width();
    const int boxLength = c.readsUpwards ? c.box.height() : c.box.width();
    const int thickness = c.readsUpwards ? ink.width() : ink.height();
    EXPECT_GE(length, boxLength * 9 / 10);
    EXPECT_GE(thickness, 10);
}

TEST_P(AxisTitleTest, InkIsBlackAntialiasedOnGrey)
{
    ASSERT_EQ(picture_.size(), QSize(kWidth, kHeight));
    const QRect& box = GetParam().box;
    int black = 0;
    int coloured = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = picture_.pixel(x, y);
            black += (p & 0xffffff) == 0 ? 1 : 0;
            const bool neutral = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            const bool betweenInkAndGround = qRed(p) <= 238;
            coloured += neutral && betweenInkAndGround ? 0 : 1;
        }
    }
    EXPECT_GT(black, 20);
    EXPECT_EQ(coloured, 0);
}

TEST_P(AxisTitleTest, LetterTopsFaceTheRightWay)
{
    ASSERT_EQ(picture_.size(), QSize(kWidth, kHeight));
    // Capitals and ascenders (R, d, l, h, k, t, Z, T) put far more ink at the
    // top edge of a line of text than the few descenders (g) at its bottom.
    // Text reading bottom to top has its letter tops on the left; upright
    // text has them at the top.
    const QRect ink = InkBounds();
    ASSERT_FALSE(ink.isEmpty());
    const int strip = 3;
    QRect topSide;
    QRect bottomSide;
    if (GetParam().readsUpwards) {
        topSide = QRect(ink.left(), ink.top(), strip, ink.height());
        bottomSide = QRect(ink.right() - strip + 1, ink.top(), strip, ink.height());
    } else {
        topSide = QRect(ink.left(), ink.top(), ink.width(), strip);
        bottomSide = QRect(ink.left(), ink.bottom() - strip + 1, ink.width(), strip);
    }
    const int topInk = DarkPixels(topSide);
    const int bottomInk = DarkPixels(bottomSide);
    EXPECT_GT(topInk * 2, bottomInk * 3) << "top side " << topInk << ", bottom side " << bottomInk;
}

INSTANTIATE_TEST_SUITE_P(Image1, AxisTitleTest,
                         testing::Values(TitleCase{"VelocityTitle", kVelocityTitle, true},
                                         TitleCase{"TimeTitle", kTimeTitle, false}),
                         [](const testing::TestParamInfo<TitleCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
