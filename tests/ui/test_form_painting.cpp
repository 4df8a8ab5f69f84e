// What the window's controls paint: group frames and captions, panel bevels,
// opaque labels, the wrapped suggestion button, and the curve surface over
// the diagram that keeps nothing.
#include "FormFixture.h"
#include "ui/EtchedGroupBox.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <ostream>
#include <string>

namespace sw::test {
namespace {

QImage Grab(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string PixelAt(const QImage& image, int x, int y)
{
    return Rgb(image.pixelColor(x, y));
}

// ---------------------------------------------------------------------------
// Group frames: shadow line, highlight line below and right of it, and the
// caption's blanks as gaps in the top line.

struct GroupRow
{
    std::string name;
};

void PrintTo(const GroupRow& row, std::ostream* os)
{
    *os << row.name;
}

const GroupRow Groups[] = {
    {"GroupBox1"}, {"GroupBox2"}, {"GroupBox3"}, {"GroupBox4"}, {"GroupBox5"}};

using GroupFrame = SharedFormTest<GroupRow>;

TEST_P(GroupFrame, EtchedFrameWithCaptionGaps)
{
    auto* group = Find<EtchedGroupBox>(Form(), GetParam().name);
    ASSERT_NE(group, nullptr);
    const QImage image = Grab(group);
    const int top = group->FrameTop();
    const int w = group->width();
    const int h = group->height();
    const std::string shadow = "160,160,160";
    const std::string highlight = "255,255,255";
    const std::string background = "65,65,65";

    // Left of the caption, the top edge is etched.
    EXPECT_EQ(PixelAt(image, 4, top), shadow);
    EXPECT_EQ(PixelAt(image, 4, top + 1), highlight);
    // Left, right and bottom edges.
    EXPECT_EQ(PixelAt(image, 0, h / 2), shadow);
    EXPECT_EQ(PixelAt(image, 1, h / 2), highlight);
    EXPECT_EQ(PixelAt(image, w - 2, h / 2), shadow);
    EXPECT_EQ(PixelAt(image, w - 1, h / 2), highlight);
    EXPECT_EQ(PixelAt(image, w / 2, h - 2), shadow);
    EXPECT_EQ(PixelAt(image, w / 2, h - 1), highlight);
    // Inside the frame, near its bottom-right corner, the group's colour.
    EXPECT_EQ(PixelAt(image, w - 8, h - 8), background);

    // The leading blank is a gap in the frame line, and so is the trailing one.
    const QFontMetrics metrics(group->CaptionFont());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    ASSERT_GE(blank, 2);
    const QRect caption = group->CaptionRect();
    EXPECT_EQ(PixelAt(image, caption.left() + blank / 2, top), background);
    EXPECT_EQ(PixelAt(image, caption.right() - blank / 2, top), background);
    // Beyond the caption, the frame line goes on.
    EXPECT_EQ(PixelAt(image, caption.right() + 3, top), shadow);

    // The caption is drawn in its colour.
    bool captionColour = false;
    for (int y = caption.top(); y <= caption.bottom() && !captionColour; ++y)
        for (int x = caption.left(); x <= caption.right() && !captionColour; ++x)
            captionColour = PixelAt(image, x, y) == "151,255,255";
    EXPECT_TRUE(captionColour);
}

INSTANTIATE_TEST_SUITE_P(Window, GroupFrame, testing::ValuesIn(Groups), RowName());

// ---------------------------------------------------------------------------
// Panels: the data and info panels have a raised one-pixel bevel, the title
// panel none.

struct PanelRow
{
    std::string name;
    bool bevel;
};

void PrintTo(const PanelRow& row, std::ostream* os)
{
    *os << row.name;
}

const PanelRow Panels[] = {{"Panel1", true}, {"Panel3", true}, {"Panel2", false}};

using PanelBevel = SharedFormTest<PanelRow>;

TEST_P(PanelBevel, RaisedOnePixelBevel)
{
    QWidget* panel = Find(Form(), GetParam().name);
    ASSERT_NE(panel, nullptr);
    const QImage image = Grab(panel);
    const int r = panel->width() - 1;
    const int b = panel->height() - 1;
    const std::string face = Rgb(panel->palette().color(QPalette::Window));
    if (!GetParam().bevel) {
        EXPECT_EQ(PixelAt(image, r, b), face);
        EXPECT_EQ(PixelAt(image, r, 0), face);
        return;
    }
    EXPECT_EQ(PixelAt(image, 0, 0), "255,255,255");
    EXPECT_EQ(PixelAt(image, r / 2, 0), "255,255,255");
    EXPECT_EQ(PixelAt(image, 0, b / 2), "255,255,255");
    EXPECT_EQ(PixelAt(image, r, 0), "160,160,160");
    EXPECT_EQ(PixelAt(image, r, b / 2), "160,160,160");
    EXPECT_EQ(PixelAt(image, r / 2, b), "160,160,160");
    EXPECT_EQ(PixelAt(image, 0, b), "160,160,160");
    EXPECT_EQ(PixelAt(image, 1, 1), face);
}

INSTANTIATE_TEST_SUITE_P(Window, PanelBevel, testing::ValuesIn(Panels), RowName());

// ---------------------------------------------------------------------------
// Labels and readouts paint opaque backgrounds in their colours.

struct FillRow
{
    std::string name;
    QPoint at; // a pixel off the text
    std::string colour;
};

void PrintTo(const FillRow& row, std::ostream* os)
{
    *os << row.name;
}

const FillRow Fills[] = {
    {"Label3", {-1, -1}, "65,65,65"},   {"Label9", {-1, -1}, "238,238,238"},
    {"Label15", {-1, -1}, "65,65,65"},  {"Edit7", {-3, -3}, "192,192,192"},
    {"Edit5", {-3, -3}, "255,255,255"}, {"RadioButton7", {-1, -1}, "65,65,65"},
};

using OpaqueFill = SharedFormTest<FillRow>;

TEST_P(OpaqueFill, BackgroundColour)
{
    QWidget* w = Find(Form(), GetParam().name);
    ASSERT_NE(w, nullptr);
    const QImage image = Grab(w);
    // Negative coordinates count from the right and bottom edges.
    const QPoint at(GetParam().at.x() < 0 ? image.width() + GetParam().at.x() : GetParam().at.x(),
                    GetParam().at.y() < 0 ? image.height() + GetParam().at.y() : GetParam().at.y());
    EXPECT_EQ(PixelAt(image, at.x(), at.y()), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Window, OpaqueFill, testing::ValuesIn(Fills), RowName());

TEST(ReadoutBorder, OnePixelFlatBlackFrame)
{
    TForm1 form;
    const QImage image = Grab(Find(form, "Edit6"));
    EXPECT_EQ(PixelAt(image, 0, 0), "0,0,0");
    EXPECT_EQ(PixelAt(image, image.width() - 1, image.height() / 2), "0,0,0");
    EXPECT_EQ(PixelAt(image, image.width() / 2, image.height() - 1), "0,0,0");
    EXPECT_EQ(PixelAt(image, 1, 1), "255,255,255");
}

TEST(SuggestionButton, CaptionWrapsOntoTwoLines)
{
    TForm1 form;
    QWidget* button = Find(form, "Button7");
    ASSERT_NE(button, nullptr);
    const QImage image = Grab(button);
    const QColor text = button->palette().color(QPalette::ButtonText);
    // Rows that carry text-coloured pixels (inside the bevel).
    std::vector<int> rows;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (image.pixelColor(x, y) == text) {
                rows.push_back(y);
                break;
            }
    ASSERT_FALSE(rows.empty());
    // Two separate bands of text: a gap of blank rows between them.
    int bands = 1;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i] > rows[i - 1] + 1)
            ++bands;
    EXPECT_EQ(bands, 2);
}

// ---------------------------------------------------------------------------
// The curve surface over the diagram: a drawing stays, through any repaint,
// until the diagram picture changes or it is wiped.

class CurveSurface : public testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        QApplication::processEvents();
        Find(form, "Panel3")->hide();
        QApplication::processEvents();
        paintBox = Find<PaintBox>(form, "PaintBox1");
        image1 = Find<PictureBox>(form, "Image1");
        ASSERT_NE(paintBox, nullptr);
        ASSERT_NE(image1, nullptr);
        // A red copy of the diagram, drawn as the overlay is: at (-40, 0).
        QImage overlay(740, 500, QImage::Format_RGB32);
        overlay.fill(QColor(180, 0, 0));
        paintBox->Draw(-40, 0, overlay);
    }

    // The pixel that the window shows at the diagram's column x, row y.
    std::string Shown(int x, int y)
    {
        QWidget* client = Find(form, "Client");
        const QImage shot = client->grab(QRect(8, 8, 740, 500)).toImage();
        return Rgb(shot.pixelColor(x, y));
    }

    TForm1 form;
    PaintBox* paintBox = nullptr;
    PictureBox* image1 = nullptr;
};

TEST_F(CurveSurface, CoversTheDiagramFromColumn40To737)
{
    EXPECT_TRUE(paintBox->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(Shown(40, 250), "180,0,0");
    EXPECT_EQ(Shown(737, 499), "180,0,0");
    const std::string diagram = Rgb(image1->Picture().pixelColor(20, 100));
    EXPECT_EQ(Shown(20, 100), diagram) << "the label margin is not covered";
    EXPECT_EQ(Shown(739, 100), Rgb(image1->Picture().pixelColor(739, 100)));
}

TEST_F(CurveSurface, DrawingOnTheDiagramWipesIt)
{
    QPainter(&image1->Canvas()).fillRect(QRect(100, 100, 10, 10), QColor(0, 0, 255));
    EXPECT_FALSE(paintBox->HasDrawing());
    QApplication::processEvents();
    EXPECT_EQ(Shown(105, 105), "0,0,255");
}

TEST_F(CurveSurface, APanelHidesItAndShowsItAgainWhenClosed)
{
    Find(form, "Panel1")->show();
    EXPECT_TRUE(paintBox->HasDrawing());
    EXPECT_EQ(Shown(100, 400), "65,65,65") << "the data panel covers it";
    Find(form, "Panel1")->hide();
    EXPECT_TRUE(paintBox->HasDrawing());
    EXPECT_EQ(Shown(100, 400), "180,0,0");
}

TEST_F(CurveSurface, InvalidateShowsTheBareDiagram)
{
    paintBox->Invalidate();
    EXPECT_FALSE(paintBox->HasDrawing());
    EXPECT_EQ(Shown(400, 200), Rgb(image1->Picture().pixelColor(400, 200)));
}

} // namespace
} // namespace sw::test
