// The clipboard exports on their own: the diagram taken from a window's
// rendering with the velocity caption, the screen grab cut to the bitmap,
// the failures that leave the clipboard as it was, and the system clipboard
// replaced by every export.
#include "ClipboardFakes.h"
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "assets/rendering/TextRendering.h"
#include "ui/ClipboardExport.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"
#include "ui/ScreenGrabber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace sw::test {
namespace {

constexpr QSize DiagramSize(740, 500);
constexpr QSize ExportSize(700, 500);
constexpr QSize ScreenSize(1040, 740);
const QPoint PaintBoxCorner(48, 8); // in the window's client area

// The caption as the diagram export must show it: the bundled sans face,
// 11 px, regular, black on (238, 238, 238), top-left corner at (4, 10).
QFont CaptionFont()
{
    QFont font(Assets::SansFamily());
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

QImage WithCaption(QImage image)
{
    DrawOpaqueText(image, QStringLiteral("Rv (m/s) "), CaptionFont(), 4, 10, qRgb(0, 0, 0),
                   qRgb(238, 238, 238));
    return image;
}

// A small window in the diagram's layout: a patterned picture at (8, 8), a
// paint box with a drawing over its columns 40 .. 737 and a title strip over
// it at (320, 16).
class DiagramWindow
{
public:
    DiagramWindow()
    {
        window.setFixedSize(1025, 705);
        window.setAutoFillBackground(true);
        picture = new PictureBox(Pattern(DiagramSize), {8, 8, 740, 500}, &window);
        paintBox = new PaintBox({48, 8, 698, 500}, &window);
        auto* title = new QWidget(&window);
        title->setGeometry(320, 16, 121, 25);
        title->setAutoFillBackground(true);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, QColor(10, 200, 30));
        title->setPalette(palette);
    }

    // A curve-like drawing: a red diagonal over the picture.
    void DrawCurve()
    {
        QImage overlay = picture->Picture().copy();
        QPainter painter(&overlay);
        painter.setPen(QColor(180, 0, 0));
        painter.drawLine(40, 0, 739, 499);
        painter.end();
        paintBox->Draw(-40, 0, overlay);
    }

    // What the window shows from the paint box's corner on, 740 x 500.
    QImage Shown()
    {
        return window.grab(QRect(PaintBoxCorner, DiagramSize))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    PictureBox* picture = nullptr;
    PaintBox* paintBox = nullptr;
};

struct Exporter
{
    Exporter()
    {
        exporter.SetClipboard(std::make_unique<FakeClipboard>(clipboard));
        exporter.SetErrorReport(reported.Hook());
    }

    ClipboardExport exporter;
    std::shared_ptr<ClipboardState> clipboard = std::make_shared<ClipboardState>();
    ReportedMessages reported;
};

// ---------------------------------------------------------------------------
// The diagram export.

struct DiagramRow
{
    std::string name;
    bool curve; // a drawing on the paint box
};

void PrintTo(const DiagramRow& row, std::ostream* os)
{
    *os << row.name;
}

const DiagramRow DiagramRows[] = {{"BareDiagram", false}, {"WithCurve", true}};

class DiagramExport : public testing::TestWithParam<DiagramRow>
{
};

TEST_P(DiagramExport, ShownPixelsFromThePaintBoxCornerWithTheCaption)
{
    DiagramWindow shown;
    if (GetParam().curve)
        shown.DrawCurve();
    Exporter e;
    QImage bitmap = Filled(ExportSize, Qt::magenta);

    ASSERT_TRUE(
        e.exporter.ExportDiagram(shown.window, PaintBoxCorner, shown.picture->Picture(), bitmap));

    const QImage expected = WithCaption(shown.Shown().copy(QRect(QPoint(0, 0), ExportSize)));
    const QImage& put = e.clipboard->held;
    ASSERT_EQ(put.size(), ExportSize);
    EXPECT_TRUE(put.convertToFormat(QImage::Format_RGB32) == expected);
    EXPECT_TRUE(e.reported.messages->empty());
    EXPECT_EQ(e.clipboard->writes, 1);

    // Column 0 is the picture's column 40; the title strip lies at columns
    // 272 .. 392, rows 8 .. 32.
    EXPECT_EQ(put.pixel(0, 300), shown.picture->Picture().pixel(40, 300));
    EXPECT_EQ(put.pixel(272, 8), qRgb(10, 200, 30));
    EXPECT_EQ(put.pixel(392, 32), qRgb(10, 200, 30));
    EXPECT_NE(put.pixel(393, 33), qRgb(10, 200, 30));
    // The curve in the paint box, if drawn, crosses column 360.
    bool red = false;
    for (int y = 0; y < put.height(); ++y)
        red = red || put.pixel(360, y) == qRgb(180, 0, 0);
    EXPECT_EQ(red, GetParam().curve);
}

TEST_P(DiagramExport, BitmapHoldsThePictureAgainAndTheClipboardItsOwnCopy)
{
    DiagramWindow shown;
    if (GetParam().curve)
        shown.DrawCurve();
    Exporter e;
    QImage bitmap = Filled(ExportSize, Qt::magenta);

    ASSERT_TRUE(
        e.exporter.ExportDiagram(shown.window, PaintBoxCorner, shown.picture->Picture(), bitmap));

    EXPECT_TRUE(bitmap == shown.picture->Picture().copy(QRect(QPoint(0, 0), ExportSize)));
    // The clipboard still holds the caption the bitmap lost.
    const QImage expected = WithCaption(shown.Shown().copy(QRect(QPoint(0, 0), ExportSize)));
    EXPECT_TRUE(e.clipboard->held.convertToFormat(QImage::Format_RGB32) == expected);
}

INSTANTIATE_TEST_SUITE_P(Export, DiagramExport, testing::ValuesIn(DiagramRows), RowName());

TEST(DiagramCaption, OpaqueBoxAtFourTenInTheDiagramGrey)
{
    DiagramWindow shown;
    Exporter e;
    QImage bitmap = Filled(ExportSize, Qt::magenta);
    ASSERT_TRUE(
        e.exporter.ExportDiagram(shown.window, PaintBoxCorner, shown.picture->Picture(), bitmap));
    const QImage& put = e.clipboard->held;
    const QRect box = OpaqueTextBox(put, QStringLiteral("Rv (m/s) "), CaptionFont(), 4, 10);
    ASSERT_EQ(box.topLeft(), QPoint(4, 10));
    ASSERT_GT(box.width(), 30);
    ASSERT_GE(box.height(), 11);

    // The box's corners and its trailing blank are grey, its text dark and
    // without colour (black ink, smoothed against the grey), and
    // the pixels just outside it are the window's.
    const QRgb grey = qRgb(238, 238, 238);
    EXPECT_EQ(put.pixel(box.left(), box.top()), grey);
    EXPECT_EQ(put.pixel(box.right(), box.top()), grey);
    EXPECT_EQ(put.pixel(box.left(), box.bottom()), grey);
    EXPECT_EQ(put.pixel(box.right(), box.bottom()), grey);
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = put.pixelColor(x, y);
            EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;
            ink += c.red() < 128;
        }
    EXPECT_GT(ink, 20);
    const QImage window = shown.Shown();
    EXPECT_EQ(put.pixel(box.left() - 1, box.top()), window.pixel(box.left() - 1, box.top()));
    EXPECT_EQ(put.pixel(box.left(), box.top() - 1), window.pixel(box.left(), box.top() - 1));
    EXPECT_EQ(put.pixel(box.right() + 1, box.bottom()),
              window.pixel(box.right() + 1, box.bottom()));
    EXPECT_EQ(put.pixel(box.left(), box.bottom() + 1), window.pixel(box.left(), box.bottom() + 1));
}

// ---------------------------------------------------------------------------
// The screen grab: the top-left 1040 x 740 pixels, unscaled; where the screen
// is smaller, the bitmap keeps what it held.

struct ScreenRow
{
    std::string name;
    QSize screen;
};

void PrintTo(const ScreenRow& row, std::ostream* os)
{
    *os << row.name;
}

const ScreenRow ScreenRows[] = {
    {"LargerScreen", {1280, 1024}}, {"SameSize", {1040, 740}},
    {"SmallerScreen", {800, 600}},  {"NarrowTallScreen", {640, 1024}},
    {"WideLowScreen", {1920, 480}}, {"OnePixel", {1, 1}},
};

class ScreenExport : public testing::TestWithParam<ScreenRow>
{
};

TEST_P(ScreenExport, TopLeftPixelsUnscaledRestKept)
{
    FakeScreen screen{Pattern(GetParam().screen, 7)};
    Exporter e;
    e.exporter.Grabber().SetSource(screen.Source());
    const QRgb held = qRgb(1, 2, 3);
    QImage bitmap = Filled(ScreenSize, QColor::fromRgb(held));

    ASSERT_TRUE(e.exporter.ExportScreen(bitmap));

    ASSERT_EQ(screen.requests->size(), 1u);
    EXPECT_EQ(screen.requests->front(), ScreenSize);
    ASSERT_EQ(bitmap.size(), ScreenSize);
    const QRect reached = QRect(QPoint(0, 0), GetParam().screen).intersected(bitmap.rect());
    int wrong = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb want = reached.contains(x, y) ? screen.content.pixel(x, y) : held;
            wrong += bitmap.pixel(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(e.clipboard->held.convertToFormat(QImage::Format_RGB32) == bitmap);
    EXPECT_TRUE(e.reported.messages->empty());
}

INSTANTIATE_TEST_SUITE_P(Export, ScreenExport, testing::ValuesIn(ScreenRows), RowName());

// What counts as a screen that could not be read.
struct ReadableRow
{
    std::string name;
    QImage grab;
    bool unreadable;
};

void PrintTo(const ReadableRow& row, std::ostream* os)
{
    *os << row.name;
}

QImage BlackWithOneGreyPixel()
{
    QImage image = Filled({1040, 740}, Qt::black);
    image.setPixel(1039, 739, qRgb(1, 1, 1));
    return image;
}

QImage ArgbBlack()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    return image;
}

const ReadableRow ReadableRows[] = {
    {"Null", QImage(), true},
    {"Empty", QImage(0, 0, QImage::Format_RGB32), true},
    {"AllBlack", Filled({1040, 740}, Qt::black), true},
    {"TransparentBlack", ArgbBlack(), true},
    {"OneNonBlackPixel", BlackWithOneGreyPixel(), false},
    {"Grey", Filled({10, 10}, QColor(89, 89, 89)), false},
};

class ScreenReadable : public testing::TestWithParam<ReadableRow>
{
};

TEST_P(ScreenReadable, UnreadableOnlyWhenNothingCouldBeRead)
{
    EXPECT_EQ(ScreenGrabber::IsUnreadable(GetParam().grab), GetParam().unreadable);
}

INSTANTIATE_TEST_SUITE_P(Grab, ScreenReadable, testing::ValuesIn(ReadableRows), RowName());

// ---------------------------------------------------------------------------
// Failures: one message, the clipboard keeps its earlier content, the
// program goes on.

enum class Kind
{
    Diagram,
    Screen
};

struct FailureRow
{
    std::string name;
    Kind kind;
    ClipboardFault fault;
    QImage screen; // what the screen delivers
    QString message;
};

void PrintTo(const FailureRow& row, std::ostream* os)
{
    *os << row.name;
}

const QString ClipboardMessage = QStringLiteral("Zwischenablage kann nicht geöffnet werden.");
const QString ScreenMessage = QStringLiteral("Der Bildschirm kann nicht gelesen werden.");

const FailureRow FailureRows[] = {
    {"DiagramClipboardLocked", Kind::Diagram, ClipboardFault::Locked, {}, ClipboardMessage},
    {"DiagramClipboardUnreadable", Kind::Diagram, ClipboardFault::Unreadable, {}, ClipboardMessage},
    {"ScreenClipboardLocked", Kind::Screen, ClipboardFault::Locked, Pattern({1280, 1024}),
     ClipboardMessage},
    {"ScreenClipboardUnreadable", Kind::Screen, ClipboardFault::Unreadable, Pattern({800, 600}),
     ClipboardMessage},
    {"NoScreen", Kind::Screen, ClipboardFault::None, QImage(), ScreenMessage},
    {"BlackScreen", Kind::Screen, ClipboardFault::None, Filled({1280, 1024}, Qt::black),
     ScreenMessage},
    {"EmptyScreen", Kind::Screen, ClipboardFault::None, QImage(0, 0, QImage::Format_RGB32),
     ScreenMessage},
};

class ExportFailure : public testing::TestWithParam<FailureRow>
{
};

TEST_P(ExportFailure, ReportedOnceClipboardKeepsItsContent)
{
    const FailureRow& row = GetParam();
    Exporter e;
    const QImage earlier = Pattern({50, 40}, 99);
    e.clipboard->held = earlier;
    e.clipboard->fault = row.fault;
    FakeScreen screen{row.screen};
    e.exporter.Grabber().SetSource(screen.Source());

    DiagramWindow shown;
    QImage exportBitmap = Filled(ExportSize, Qt::magenta);
    QImage screenBitmap = Filled(ScreenSize, QColor(4, 5, 6));
    const QImage screenBefore = screenBitmap.copy();
    const bool ok = row.kind == Kind::Diagram
                        ? e.exporter.ExportDiagram(shown.window, PaintBoxCorner,
                                                   shown.picture->Picture(), exportBitmap)
                        : e.exporter.ExportScreen(screenBitmap);

    EXPECT_FALSE(ok);
    ASSERT_EQ(e.reported.messages->size(), 1u);
    EXPECT_EQ(e.reported.messages->front(), row.message);
    EXPECT_TRUE(e.clipboard->held == earlier);
    if (row.message == ScreenMessage) {
        // Nothing was put on the clipboard, the bitmap is untouched.
        EXPECT_EQ(e.clipboard->writes, 0);
        EXPECT_TRUE(screenBitmap == screenBefore);
    }
    if (row.kind == Kind::Diagram) {
        EXPECT_TRUE(exportBitmap == shown.picture->Picture().copy(QRect(QPoint(0, 0), ExportSize)));
    }

    // The program goes on: once the clipboard is free, the next export works.
    e.clipboard->fault = ClipboardFault::None;
    e.exporter.Grabber().SetSource(FakeScreen{Pattern({1280, 1024})}.Source());
    EXPECT_TRUE(row.kind == Kind::Diagram
                    ? e.exporter.ExportDiagram(shown.window, PaintBoxCorner,
                                               shown.picture->Picture(), exportBitmap)
                    : e.exporter.ExportScreen(screenBitmap));
    EXPECT_EQ(e.reported.messages->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Export, ExportFailure, testing::ValuesIn(FailureRows), RowName());

// The default report: a message box with the critical icon and one OK button.
TEST(ExportFailureMessage, CriticalMessageBoxWithOkButton)
{
    ClipboardExport exporter;
    exporter.Grabber().SetSource(FakeScreen{QImage()}.Source());
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool seen = false;
    // Answers the box as soon as it runs its event loop; looks again while
    // it is not yet up, so the test never waits on a box nobody closes.
    const auto running = std::make_shared<bool>(true); // this test's locals exist
    std::function<void()> answer = [&, running] {
        if (!*running)
            return;
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                box = b;
        if (!box) {
            QTimer::singleShot(0, answer);
            return;
        }
        seen = true;
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, answer);
    QImage bitmap = Filled(ScreenSize, Qt::white);
    EXPECT_FALSE(exporter.ExportScreen(bitmap));
    *running = false;
    ASSERT_TRUE(seen);
    EXPECT_EQ(text, ScreenMessage);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// ---------------------------------------------------------------------------
// The system clipboard: each export replaces what it held, also the other
// export's picture.

TEST(SystemClipboard, EachExportReplacesTheContent)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    clipboard->setText(QStringLiteral("vorher"));
    ASSERT_TRUE(clipboard->mimeData()->hasText());

    ClipboardExport exporter;
    ReportedMessages reported;
    exporter.SetErrorReport(reported.Hook());
    exporter.Grabber().SetSource(FakeScreen{Pattern({1280, 1024}, 5)}.Source());
    DiagramWindow shown;
    QImage exportBitmap = Filled(ExportSize, Qt::white);
    QImage screenBitmap = Filled(ScreenSize, Qt::white);

    ASSERT_TRUE(exporter.ExportDiagram(shown.window, PaintBoxCorner, shown.picture->Picture(),
                                       exportBitmap));
    EXPECT_FALSE(clipboard->mimeData()->hasText());
    EXPECT_EQ(clipboard->image().size(), ExportSize);

    ASSERT_TRUE(exporter.ExportScreen(screenBitmap));
    EXPECT_TRUE(clipboard->image().convertToFormat(QImage::Format_RGB32) == screenBitmap);

    ASSERT_TRUE(exporter.ExportDiagram(shown.window, PaintBoxCorner, shown.picture->Picture(),
                                       exportBitmap));
    EXPECT_TRUE(clipboard->image().convertToFormat(QImage::Format_RGB32) ==
                WithCaption(shown.Shown().copy(QRect(QPoint(0, 0), ExportSize))));
    EXPECT_TRUE(reported.messages->empty());
}

// --- the grab at a display scale factor ---------------------------------------

// A screen picture at scale s: every pixel of the program's picture becomes
// s x s device pixels (a whole-numbered s).
QImage AtScale(const QImage& program, int s)
{
    return program.scaled(program.size() * s, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A 4-colour test pattern of the program's pixels.
QImage Pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) % 2) * 255));
    return image;
}

struct ScaleCase
{
    std::string name;
    QSize area;       // the program's pixels asked for
    QSize grabbed;    // device pixels the screen delivered
    QSize expected;   // picture handed on
    bool sameAsAtOne; // pixel for pixel the scale-1 picture
};

void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

const ScaleCase Scales[] = {
    {"ScaleOneUnchanged", {1040, 740}, {1040, 740}, {1040, 740}, true},
    {"ScaleTwoSamePart", {1040, 740}, {2080, 1480}, {1040, 740}, true},
    {"ScaleThreeSamePart", {104, 74}, {312, 222}, {104, 74}, true},
    {"ScaleOneAndAHalfSamePart", {1040, 740}, {1560, 1110}, {1040, 740}, false},
    {"SmallScreenAtOneKeptAsIs", {1040, 740}, {800, 600}, {800, 600}, true},
};

class GrabAtScale : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(GrabAtScale, HoldsTheSamePartOfTheProgram)
{
    const ScaleCase& c = GetParam();
    const QImage program = Pattern(c.expected);
    const int whole = c.grabbed.width() / c.expected.width();
    const QImage device =
        whole * c.expected.width() == c.grabbed.width()
            ? AtScale(program, whole)
            : program.scaled(c.grabbed, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_EQ(device.size(), c.grabbed);

    const QImage picture = ScreenGrabber::ToProgramPixels(device, c.area);
    ASSERT_EQ(picture.size(), c.expected);
    if (c.sameAsAtOne) {
        EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == program);
    } else {
        // The corners of the picture show the corners of the program.
        for (const QPoint p :
             {QPoint(0, 0), QPoint(c.expected.width() - 1, 0), QPoint(0, c.expected.height() - 1),
              QPoint(c.expected.width() - 1, c.expected.height() - 1)}) {
            EXPECT_NEAR(qRed(picture.pixel(p)), qRed(program.pixel(p)), 8) << p.x() << "," << p.y();
            EXPECT_NEAR(qGreen(picture.pixel(p)), qGreen(program.pixel(p)), 8)
                << p.x() << "," << p.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenGrab, GrabAtScale, testing::ValuesIn(Scales), RowName());

} // namespace
} // namespace sw::test
