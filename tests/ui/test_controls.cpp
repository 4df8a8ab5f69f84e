// The control classes on their own: the self-sizing label, the picture
// control and the paint box.
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "ui/AutoSizeLabel.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

QFont Sans(int pixels, bool bold)
{
    QFont font(Assets::SansFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

struct CaptionRow
{
    std::string name;
    QString first;
    QString second; // set after construction
    int pixels;
    bool bold;
};

void PrintTo(const CaptionRow& row, std::ostream* os)
{
    *os << row.name;
}

const CaptionRow Captions[] = {
    {"Grows", "Planetenmasse", "Planetenmasse (in Erdmassen)   ", 13, true},
    {"Shrinks", "Geschwindigkeitsamplitude (m/s)", "m/s", 13, true},
    {"EmptyKeepsABlanksWidth", "Kepler 5b", "", 13, true},
    {"TrailingBlanksCount", "HD 17156 b", "HD 17156 b      ", 11, false},
    {"TwelveBlanks", "", "            ", 13, true},
};

class LabelSizing : public testing::TestWithParam<CaptionRow>
{
};

TEST_P(LabelSizing, WidthFollowsTheCaptionLeftEdgeAndHeightStay)
{
    const CaptionRow& row = GetParam();
    QWidget parent;
    AutoSizeLabel label(row.first, 32, 57, 16, Sans(row.pixels, row.bold), &parent);
    const QFontMetrics metrics(label.font());
    const auto expectedWidth = [&metrics](const QString& caption) {
        return metrics.horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption);
    };
    EXPECT_EQ(label.geometry(), QRect(32, 57, expectedWidth(row.first), 16));
    label.setText(row.second);
    EXPECT_EQ(label.geometry(), QRect(32, 57, expectedWidth(row.second), 16));
    EXPECT_GT(label.width(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, LabelSizing, testing::ValuesIn(Captions), RowName());

TEST(LabelSizing, FollowsAFontChange)
{
    QWidget parent;
    AutoSizeLabel label(QStringLiteral("Exzentrizität"), 0, 0, 16, Sans(11, false), &parent);
    const int narrow = label.width();
    label.setFont(Sans(16, true));
    EXPECT_GT(label.width(), narrow);
    EXPECT_EQ(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.text()));
}

TEST(PictureBox, DrawsItsPictureUnscaledAndLeavesTheRestToWhatLiesBeneath)
{
    QWidget parent;
    parent.resize(100, 100);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    parent.setPalette(palette);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    PictureBox box(picture, {10, 10, 40, 32}, &parent);
    const QImage shot = parent.grab().toImage();
    EXPECT_EQ(Rgb(shot.pixelColor(10, 10)), "200,100,50");
    EXPECT_EQ(Rgb(shot.pixelColor(49, 39)), "200,100,50");
    EXPECT_EQ(Rgb(shot.pixelColor(30, 41)), "1,2,3") << "the strip below the picture";
}

TEST(PictureBox, CanvasAnnouncesTheChange)
{
    QWidget parent;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    PictureBox box(picture, {0, 0, 10, 10}, &parent);
    int changes = 0;
    QObject::connect(&box, &PictureBox::PictureChanged, [&changes] { ++changes; });
    QPainter(&box.Canvas()).fillRect(0, 0, 5, 5, Qt::black);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Rgb(box.Picture().pixelColor(2, 2)), "0,0,0");
    box.SetPicture(picture);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Rgb(box.Picture().pixelColor(2, 2)), "255,255,255");
}

// ---------------------------------------------------------------------------
// The paint box: a copied or a borrowed drawing over what lies beneath.

struct PaintBoxRow
{
    std::string name;
    bool borrowed;          // DrawBorrowed instead of Draw
    QRect image;            // the image's rectangle in paint-box coordinates
    bool alpha;             // an image with an alpha channel
    bool opaque;            // the paint box then leaves what lies beneath unpainted
    std::string afterWrite; // pixel (5, 5) after the source image was painted over
};

void PrintTo(const PaintBoxRow& row, std::ostream* os)
{
    *os << row.name;
}

const PaintBoxRow PaintBoxRows[] = {
    {"CopyCoveringTheBox", false, {-40, 0, 100, 20}, false, true, "200,0,0"},
    {"BorrowedCoveringTheBox", true, {-40, 0, 100, 20}, false, true, "0,0,200"},
    {"BorrowedSmallerThanTheBox", true, {0, 0, 30, 20}, false, false, "0,0,200"},
    {"CopyWithAlpha", false, {-40, 0, 100, 20}, true, false, "200,0,0"},
};

class PaintBoxDrawing : public testing::TestWithParam<PaintBoxRow>
{
};

TEST_P(PaintBoxDrawing, CopyOrBorrowedAndOpaqueOnlyWhenItCoversTheBox)
{
    const PaintBoxRow& row = GetParam();
    QWidget parent;
    parent.resize(60, 20);
    PaintBox box({0, 0, 50, 20}, &parent);
    QImage image(row.image.size(),
                 row.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    if (row.borrowed)
        box.DrawBorrowed(row.image.x(), row.image.y(), image);
    else
        box.Draw(row.image.x(), row.image.y(), image);
    EXPECT_TRUE(box.HasDrawing());
    EXPECT_EQ(box.DrawingOrigin(), row.image.topLeft());
    EXPECT_EQ(box.testAttribute(Qt::WA_OpaquePaintEvent), row.opaque);
    EXPECT_EQ(box.Drawing().constBits(), image.constBits())
        << "a copy shares the pixels until one side writes";

    image.fill(QColor(0, 0, 200)); // a borrowed image shows the new pixels
    EXPECT_EQ(Rgb(box.grab().toImage().pixelColor(5, 5)), row.afterWrite);

    box.Clear();
    EXPECT_FALSE(box.HasDrawing());
    EXPECT_TRUE(box.Drawing().isNull());
    EXPECT_FALSE(box.testAttribute(Qt::WA_OpaquePaintEvent));
}

INSTANTIATE_TEST_SUITE_P(Controls, PaintBoxDrawing, testing::ValuesIn(PaintBoxRows), RowName());

} // namespace
} // namespace sw::test
