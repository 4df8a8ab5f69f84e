// Captions as the layout intends them, checked on the pixels the window
// shows:
//   - for the Earth-like entries Label4's blank-padded caption covers the
//     whole of Label13 "(  MJupiter )": hiding Label13 changes no pixel of the
//     parameter group; for the Jupiter-like entries Label13 stays in sight;
//   - the measurement table's header row is drawn in the table's 13-pixel
//     face: the ink of each header text is as wide as the text in that face.
#include "FormDriver.h"
#include "ui/AutoSizeLabel.h"

#include <QHeaderView>

#include <ostream>
#include <string>

namespace sw::test {
namespace {

struct CoverCase
{
    std::string name;
    const char* radio;
    bool covered;
};

void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.name;
}

const CoverCase Covers[] = {
    {"ProximaMinimumMass", "RadioButton10", true},
    {"Gliese581cMinimumMass", "RadioButton11", true},
    {"Hd85512bMinimumMass", "RadioButton12", true},
    {"Gliese686bMinimumMass", "RadioButton15", true},
    {"Lhs1140bTrueMass", "RadioButton13", true},
    {"Kepler5bJupiterMass", "RadioButton1", false},
    {"Hd80606JupiterMass", "RadioButton8", false},
};

class Label4CoverTest : public testing::TestWithParam<CoverCase>
{
};

QImage GroupPixels(FormDriver& d)
{
    QApplication::processEvents();
    return d.Get("GroupBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_P(Label4CoverTest, Label13InSightOnlyForJupiterMasses)
{
    const CoverCase& c = GetParam();
    FormDriver d;
    ASSERT_TRUE(d.Click("Button12"));
    ASSERT_TRUE(d.Click(c.radio));
    QWidget* label13 = d.Get("Label13");
    const QImage shown = GroupPixels(d);
    label13->hide();
    const QImage without = GroupPixels(d);
    label13->show();

    // Differences only where Label13 lies.
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != without.pixel(x, y)) {
                ++differing;
                EXPECT_TRUE(label13->geometry().contains(x, y)) << x << "," << y;
            }
    if (c.covered) {
        EXPECT_EQ(differing, 0) << "part of \"(  MJupiter )\" shows beside Label4";
    } else {
        EXPECT_GT(differing, 20) << "\"(  MJupiter )\" is hidden";
    }
}

INSTANTIATE_TEST_SUITE_P(Selection, Label4CoverTest, testing::ValuesIn(Covers), RowName());

// The unpadded caption keeps its own width: Label4 "Planetenmasse" does not
// stretch over Label13.
TEST(Label4Cover, UnpaddedCaptionKeepsItsWidth)
{
    FormDriver d;
    auto* label4 = d.Get<AutoSizeLabel>("Label4");
    EXPECT_EQ(label4->width(), label4->CaptionWidth());
    EXPECT_LT(label4->geometry().right(), d.Get("Label13")->x());
}

// --- the table's header row ---------------------------------------------------

// Columns of the header section that hold dark (text) pixels: the width of
// the ink, from the first to the last such column.
int InkWidth(const QImage& header, const QRect& section)
{
    int first = -1;
    int last = -1;
    for (int x = section.left() + 2; x < section.right() - 1; ++x)
        for (int y = section.top() + 2; y < section.bottom() - 1; ++y)
            if (qGray(header.pixel(x, y)) < 96) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

struct HeaderCase
{
    std::string name;
    int column; // data column 1 .. 3
    QString text;
};

void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

const HeaderCase Headers[] = {
    {"Time", 1, QStringLiteral("Zeit (Tage)")},
    {"Velocity", 2, QStringLiteral("Radialgeschwindigkeit (m/s)")},
    {"Error", 3, QStringLiteral("Messfehler (m/s)")},
};

class HeaderFaceTest : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(HeaderFaceTest, DrawnInTheTables13PixelFace)
{
    const HeaderCase& c = GetParam();
    FormDriver d;
    ASSERT_TRUE(d.Click("Button12"));
    ASSERT_TRUE(d.Click("RadioButton1"));
    ASSERT_TRUE(d.Click("Button6"));
    QApplication::processEvents();
    StringGrid& grid = d.Grid();
    QHeaderView* header = grid.horizontalHeader();
    ASSERT_EQ(grid.Cell(c.column, 0), c.text);

    EXPECT_EQ(QFontInfo(header->font()).pixelSize(), 13);
    const QImage pixels = header->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect section(header->sectionViewportPosition(c.column - 1), 0,
                        header->sectionSize(c.column - 1), header->height());
    const QFontMetrics table(grid.font());
    QFont eleven = grid.font();
    eleven.setPixelSize(11);
    const int expected = table.boundingRect(c.text).width();
    const int elevenWidth = QFontMetrics(eleven).boundingRect(c.text).width();
    ASSERT_GT(expected - elevenWidth, 6) << "the faces must be told apart";
    const int ink = InkWidth(pixels, section);
    EXPECT_NEAR(ink, expected, 3) << "ink " << ink << ", 13 px " << expected << ", 11 px "
                                  << elevenWidth;
}

INSTANTIATE_TEST_SUITE_P(Table, HeaderFaceTest, testing::ValuesIn(Headers), RowName());

} // namespace
} // namespace sw::test
