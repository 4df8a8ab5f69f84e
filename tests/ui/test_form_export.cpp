// The clipboard buttons of the window: "Diagramm" exports what the diagram
// shows (the curve in its current width, or none after "Kurve --> aus" or a
// selection) with the "Rv (m/s) " caption, "Oberfäche" the screen's top-left
// corner; failures show their message and keep the clipboard's content.
#include "ClipboardFakes.h"
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "assets/rendering/TextRendering.h"
#include "ui/ClipboardExport.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// Compared for exact equality, so only pixels of precisely this opaque colour count as curve; a
// blended edge pixel would not.
constexpr QRgb CurveColour = qRgb(180, 0, 0);
// Covers columns 272 to 392 and rows 8 to 32. The title panel lies over the diagram there, so
// these pixels are left out of the comparison with the bitmap beneath.
const QRect TitleStrip(272, 8, 121, 25); // Panel2 in the export's pixels

// Must match the font the export draws its caption with, because CaptionBox measures the text with
// it. A pixel size keeps the measure independent of the screen's resolution.
QFont CaptionFont()
{
    QFont font(Assets::SansFamily());
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

// The trailing blank belongs to the measured text, so the box reaches beyond the last visible
// glyph. (4, 10) is the box's top-left corner in the exported picture.
QRect CaptionBox(const QImage& image)
{
    return OpaqueTextBox(image, QStringLiteral("Rv (m/s) "), CaptionFont(), 4, 10);
}

// The area has to lie inside the image, as pixel() is only valid there. QRect's right() and
// bottom() are the last columns and rows inside it, hence the <= in both loops; an empty area
// gives 0.
int CurvePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == CurveColour;
    return count;
}

// A shown window whose clipboard and screen are stand-ins.
class ExportWindow
{
public:
    // The fakes go in before the window is shown and before any click, so no export of a test can
    // reach the real clipboard or screen. The exporter owns the FakeClipboard, while the test
    // keeps the shared state behind it.
    ExportWindow()
    {
        form.Exporter().SetClipboard(std::make_unique<FakeClipboard>(clipboard));
        form.Exporter().SetErrorReport(reported.Hook());
        form.Exporter().Grabber().SetSource(screen.Source());
        form.show();
        QApplication::processEvents();
    }

    // Looks for QAbstractButton so that push buttons and radio buttons both work. A failed ASSERT
    // leaves only this method, not the calling test. Events are processed after the click so that
    // the next step sees its queued effects.
    void Click(const std::string& name)
    {
        auto* button = Find<QAbstractButton>(form, name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
        QApplication::processEvents();
    }

    // The diagram's picture without the overlay: the expected source when no curve is shown, and
    // for the columns to the right of the paint box.
    const QImage& Picture() { return Find<PictureBox>(form, "Image1")->Picture(); }

    TForm1 form;
    // Shared with the FakeClipboard inside the exporter, so a test can read the writes and the
    // held image, or set a fault, at any time after construction.
    std::shared_ptr<ClipboardState> clipboard = std::make_shared<ClipboardState>();
    ReportedMessages reported;
    // Larger than the 1040 x 740 pixels of the screen export, so cropping and scaling give
    // different results.
    FakeScreen screen{Pattern({1280, 1024}, 3)};
};

// ---------------------------------------------------------------------------
// "Diagramm" after a series of clicks.

enum class Shows
{
    // Decides what the export is compared with: the overlay bitmap for Curve, the plain picture
    // for NoCurve. DataPanel gets only two coarse checks, because the panel covers the diagram.
    Curve,
    NoCurve,
    DataPanel
};

struct DiagramRow
{
    std::string name;
    std::vector<std::string> clicks; // after "zum Programm"
    Shows shows;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of its raw bytes.
void PrintTo(const DiagramRow& row, std::ostream* os)
{
    *os << row.name;
}

// The order of the clicks matters. BoldOtherPlanet sets the width before the curve is suggested,
// SuggestionBold after it, and both must export a curve. CurveOff clicks Button12, RadioButton1,
// Button7, Button1 and then Button3, and expects no curve pixel.
const DiagramRow DiagramRows[] = {
    {"NoDataCurveAtStart", {}, Shows::Curve},
    {"SuggestionThin", {"RadioButton1", "Button7", "Button9"}, Shows::Curve},
    {"SuggestionBold", {"RadioButton1", "Button7", "Button11"}, Shows::Curve},
    {"BoldOtherPlanet", {"RadioButton7", "Button11", "Button7"}, Shows::Curve},
    {"CurveOff", {"RadioButton1", "Button7", "Button1"}, Shows::NoCurve},
    {"AfterSelection", {"RadioButton1", "Button7", "RadioButton3"}, Shows::NoCurve},
    {"DataPanelOpen", {"RadioButton1", "Button7", "Button6"}, Shows::DataPanel},
    {"DataPanelClosedAgain", {"RadioButton1", "Button6", "Button10"}, Shows::Curve},
};

class DiagramButton : public testing::TestWithParam<DiagramRow>
{
};

// Plays the row's clicks on a fresh window, presses "Diagramm" once and checks the picture that
// reached the clipboard, pixel by pixel where the diagram is visible.
TEST_P(DiagramButton, ExportsWhatTheDiagramShows)
{
    ExportWindow w;
    w.Click("Button12");
    for (const std::string& name : GetParam().clicks)
        w.Click(name);
    w.Click("Button3");

    EXPECT_TRUE(w.reported.messages->empty());
    // Exactly one write: neither the clicks before the export nor the export itself may write a
    // second time.
    ASSERT_EQ(w.clipboard->writes, 1);
    // RGB32 makes each pixel read back with full alpha, as qRgb() builds it, so the comparisons
    // below depend on colour alone.
    const QImage put = w.clipboard->held.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(put.size(), QSize(700, 500));

    // "Rv (m/s) " on the diagram grey at (4, 10).
    const QRect box = CaptionBox(put);
    // Two opposite corners of the box still show the grey, which proves that the caption was drawn
    // on an opaque ground and not straight onto the curve picture.
    EXPECT_EQ(put.pixel(4, 10), qRgb(238, 238, 238));
    EXPECT_EQ(put.pixel(box.right(), box.bottom()), qRgb(238, 238, 238));

    // Every pixel outside the caption box and the title strip: what the
    // overlay (curve shown) or the picture (no curve) holds at the diagram's
    // column x + 40; the paint box ends at the diagram's column 737.
    const QImage& source = GetParam().shows == Shows::Curve ? w.form.OverlayBitmap() : w.Picture();
    // The open panel hides the diagram, so the comparison by pixel below does not apply and the
    // row ends here.
    if (GetParam().shows == Shows::DataPanel) {
        EXPECT_EQ(CurvePixels(put, put.rect()), 0);
        EXPECT_NE(put.pixel(0, 250), qRgb(0, 0, 0)); // the panel, not the axis
        return;
    }
    // Differences are counted and checked once; an EXPECT for each pixel could report up to 700 x
    // 500 = 350000 failures.
    int differ = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 700; ++x) {
            if (box.contains(x, y) || TitleStrip.contains(x, y))
                continue;
            // Export column 697 is diagram column 737, the last one taken from the overlay.
            // Columns 698 and 699 are diagram columns 738 and 739, which come from the picture
            // even when a curve is shown.
            const QRgb want = x < 698 ? source.pixel(x + 40, y) : w.Picture().pixel(x + 40, y);
            differ += put.pixel(x, y) != want;
        }
    EXPECT_EQ(differ, 0);

    // Column 0 is the velocity axis: black but where the curve crosses it.
    int axis = 0;
    for (int y = 0; y < 500; ++y) {
        ASSERT_TRUE(put.pixel(0, y) == qRgb(0, 0, 0) || put.pixel(0, y) == CurveColour)
            << "row " << y;
        axis += put.pixel(0, y) == qRgb(0, 0, 0);
    }
    // As each row is either black or curve, 490 black rows of 500 leave the curve at most ten rows
    // on the axis.
    EXPECT_GE(axis, 490);

    // Counted over the whole export, so the NoCurve rows also prove that picture and caption
    // contain no pixel of the curve's colour.
    const int curve = CurvePixels(put, put.rect());
    if (GetParam().shows == Shows::Curve) {
        EXPECT_GT(curve, 100);
    } else {
        EXPECT_EQ(curve, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, DiagramButton, testing::ValuesIn(DiagramRows), RowName());

TEST(DiagramButtonWidth, BoldCurveHasAboutTwiceTheThinPixels)
{
    ExportWindow w;
    w.Click("Button12");
    w.Click("RadioButton1");
    w.Click("Button7");
    w.Click("Button9");
    w.Click("Button3");
    // Counted before the second export, which replaces the held image. Both exports show the same
    // planet, so only the width differs.
    const int thin = CurvePixels(w.clipboard->held, w.clipboard->held.rect());
    w.Click("Button11");
    w.Click("Button3");
    const int bold = CurvePixels(w.clipboard->held, w.clipboard->held.rect());
    EXPECT_GT(thin, 100);
    // The limits are integer divisions: for 101 thin pixels they are 151 and 252, so the bold
    // curve must have 152 to 251. The margin allows for overlap where the curve is steep.
    EXPECT_GT(bold, thin * 3 / 2);
    EXPECT_LT(bold, thin * 5 / 2);
}

// The diagram export changes nothing the window shows or holds.
TEST(DiagramButtonState, WindowUnchanged)
{
    ExportWindow w;
    w.Click("Button12");
    w.Click("RadioButton1");
    w.Click("Button7");
    QWidget* client = Find(w.form, "Client");
    ASSERT_NE(client, nullptr);
    // Rendered before the click, so the later grab can be compared with it as a whole image.
    const QImage before = client->grab().toImage();
    const int runs = w.form.PipelineRuns();
    w.Click("Button3");
    EXPECT_TRUE(client->grab().toImage() == before);
    EXPECT_EQ(w.form.PipelineRuns(), runs);
    // The exported picture starts at diagram column 40 and carries a caption. This bitmap must
    // still equal the picture from column 0 without one, so the composed export may not be left in
    // it.
    EXPECT_TRUE(w.form.ExportBitmap() == w.Picture().copy(0, 0, 700, 500));
}

// ---------------------------------------------------------------------------
// "Oberfäche": the screen's top-left 1040 x 740 pixels.

TEST(ScreenButton, TopLeftOfTheScreenUnscaled)
{
    ExportWindow w;
    w.Click("Button4");
    EXPECT_TRUE(w.reported.messages->empty());
    ASSERT_EQ(w.screen.requests->size(), 1u);
    // The grabber must ask for just the part it needs. The expected image is a plain crop of the
    // larger screen, so a scaled grab would fail the comparisons below.
    EXPECT_EQ(w.screen.requests->front(), QSize(1040, 740));
    const QImage expected = w.screen.content.copy(0, 0, 1040, 740);
    EXPECT_TRUE(w.clipboard->held.convertToFormat(QImage::Format_RGB32) == expected);
    EXPECT_TRUE(w.form.ScreenBitmap() == expected);
}

// The real screen of the headless platform: the maximised window fills it.
TEST(ScreenButton, PrimaryScreenHoldsTheWindow)
{
    // Sets no screen source, so the form's own grabber reads the platform's screen; only the
    // clipboard and the error report are replaced.
    TForm1 form;
    auto clipboard = std::make_shared<ClipboardState>();
    ReportedMessages reported;
    form.Exporter().SetClipboard(std::make_unique<FakeClipboard>(clipboard));
    form.Exporter().SetErrorReport(reported.Hook());
    form.showMaximized();
    QApplication::processEvents();
    // A deep copy, so that the grab cannot change the earlier pixels, which are needed for the
    // part beyond the screen.
    const QImage before = form.ScreenBitmap().copy();

    Find<QPushButton>(form, "Button4")->click();

    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(reported.messages->empty()) << reported.messages->front().toStdString();
    const QImage& grab = form.ScreenBitmap();
    ASSERT_EQ(grab.size(), QSize(1040, 740));
    EXPECT_TRUE(clipboard->held.convertToFormat(QImage::Format_RGB32) == grab);
    // boundedTo takes the smaller value in each direction: an 800 x 800 screen gives 800 x 740.
    const QSize screen = QGuiApplication::primaryScreen()->size().boundedTo(QSize(1040, 740));
    // The window's pixels where it lies on the screen's top-left part.
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = form.geometry().topLeft();
    const QRect shown = QRect(QPoint(0, 0), screen).intersected(QRect(at, window.size()));
    // Without a minimum size, an empty intersection would make the comparison below succeed
    // without comparing a pixel.
    ASSERT_GT(shown.width(), 500);
    ASSERT_GT(shown.height(), 500);
    // The grab uses screen coordinates, the window image its own. With the window at (10, 20),
    // screen pixel (10, 20) is window pixel (0, 0), hence the shift by -at.
    EXPECT_TRUE(grab.copy(shown) == window.copy(shown.translated(-at)));
    // Beyond the screen the bitmap keeps what it held.
    if (screen.width() < 1040) {
        EXPECT_EQ(grab.pixel(1039, 0), before.pixel(1039, 0));
    }
    if (screen.height() < 740) {
        EXPECT_EQ(grab.pixel(0, 739), before.pixel(0, 739));
    }
}

// ---------------------------------------------------------------------------
// Failures.

struct FailureRow
{
    std::string name;
    std::string button;
    ClipboardFault fault;
    bool screenReadable;
    QString message;
};

void PrintTo(const FailureRow& row, std::ostream* os)
{
    *os << row.name;
}

// ScreenUnreadable leaves the clipboard without a fault, so its message can only come from reading
// the screen.
const FailureRow FailureRows[] = {
    {"DiagramClipboardLocked", "Button3", ClipboardFault::Locked, true,
     QStringLiteral("Zwischenablage kann nicht geöffnet werden.")},
    {"ScreenClipboardLocked", "Button4", ClipboardFault::Locked, true,
     QStringLiteral("Zwischenablage kann nicht geöffnet werden.")},
    {"ScreenUnreadable", "Button4", ClipboardFault::None, false,
     QStringLiteral("Der Bildschirm kann nicht gelesen werden.")},
};

class ExportButtonFailure : public testing::TestWithParam<FailureRow>
{
};

TEST_P(ExportButtonFailure, MessageAndTheClipboardKeepsItsContent)
{
    ExportWindow w;
    w.Click("Button12");
    // Its 30 x 20 pixels match neither export size, so the last check cannot mistake a new picture
    // for the old one.
    const QImage earlier = Pattern({30, 20}, 11);
    w.clipboard->held = earlier;
    w.clipboard->fault = GetParam().fault;
    if (!GetParam().screenReadable)
        w.form.Exporter().Grabber().SetSource(FakeScreen{}.Source());
    // Remembered to show that a failed export leaves the readout as it was.
    const QString edit3 = Find<QLineEdit>(w.form, "Edit3")->text();

    w.Click(GetParam().button);

    ASSERT_EQ(w.reported.messages->size(), 1u);
    EXPECT_EQ(w.reported.messages->front(), GetParam().message);
    EXPECT_TRUE(w.clipboard->held == earlier);
    // The program goes on.
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_EQ(Find<QLineEdit>(w.form, "Edit3")->text(), edit3);
    // With both causes removed, the same button must work again: no second message appears and the
    // old picture is replaced. A failure may therefore leave nothing behind that blocks a later
    // export.
    w.clipboard->fault = ClipboardFault::None;
    w.form.Exporter().Grabber().SetSource(w.screen.Source());
    w.Click(GetParam().button);
    EXPECT_EQ(w.reported.messages->size(), 1u);
    EXPECT_FALSE(w.clipboard->held == earlier);
}

INSTANTIATE_TEST_SUITE_P(Window, ExportButtonFailure, testing::ValuesIn(FailureRows), RowName());

// ---------------------------------------------------------------------------
// The system clipboard: each export replaces the content, also the other
// export's picture.

TEST(ExportButtons, EachExportReplacesTheSystemClipboard)
{
    // No fake clipboard here: the exporter keeps its own, and the test reads the result back
    // through QClipboard.
    TForm1 form;
    ReportedMessages reported;
    form.Exporter().SetErrorReport(reported.Hook());
    form.Exporter().Grabber().SetSource(FakeScreen{Pattern({1280, 1024}, 8)}.Source());
    form.show();
    QApplication::processEvents();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Text is put there first because a picture merely added beside it would leave hasText() true.
    clipboard->setText(QStringLiteral("vorher"));

    const auto click = [&form](const char* name) {
        Find<QPushButton>(form, name)->click();
        QApplication::processEvents();
    };
    click("Button12");
    click("Button3");
    EXPECT_FALSE(clipboard->mimeData()->hasText());
    // The size tells the exports apart: 700 x 500 for the diagram, 1040 x 740 for the screen.
    EXPECT_EQ(clipboard->image().size(), QSize(700, 500));
    click("Button4");
    EXPECT_EQ(clipboard->image().size(), QSize(1040, 740));
    EXPECT_TRUE(clipboard->image().convertToFormat(QImage::Format_RGB32) == form.ScreenBitmap());
    click("Button3");
    EXPECT_EQ(clipboard->image().size(), QSize(700, 500));
    EXPECT_TRUE(reported.messages->empty());
}

} // namespace
} // namespace sw::test
