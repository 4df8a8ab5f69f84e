// Checks a picture that the program put on the clipboard against the X
// screen, for the end-to-end export test.
//
//   export_check diagram CLIP.png CX CY OUT.png
//   export_check screen  CLIP.png CX CY OUT.png
//
// CX, CY: the screen position of the window's client area (the layout's
// origin). OUT.png: where the screen grab used for the comparison is saved.
//
// diagram: CLIP is 700 x 500; its column 0 is the velocity axis (black in
//   every row but where the curve crosses it); "Rv (m/s) " stands at (4, 10)
//   on (238, 238, 238); the curve colour (180, 0, 0) is in it; and, apart
//   from that caption, it is the screen's 700 x 500 pixels from PaintBox1's
//   corner (client 48, 8) on, pixel for pixel. The caption itself is compared
//   with the same text drawn in the bundled face onto the screen's pixels.
// screen: CLIP is 1040 x 740 and shows the screen's top-left 1040 x 740
//   pixels unscaled: the part of the diagram that lies in it is identical, and
//   at least 98 % of all pixels are (buttons may have changed their look
//   since the click).
//
// Prints "ok: ..." lines, or "FAIL: ..." and exits with status 1.
#include "assets/AssetLibrary.h"
#include "diagram/OpaqueText.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

int Fail(const char* what)
{
    std::printf("FAIL: %s\n", what);
    return 1;
}

QImage GrabScreen(const QString& out)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (!shot.isNull())
        shot.save(out, "PNG");
    return shot;
}

QFont CaptionFont()
{
    QFont font(sw::Assets::SansFamily());
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

// Pixels of a and b (same size) that differ.
long Differences(const QImage& a, const QImage& b)
{
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

int CheckDiagram(const QImage& clip, const QImage& screen, QPoint client)
{
    if (clip.size() != QSize(700, 500))
        return Fail("the diagram is not 700 x 500");
    std::printf("ok: diagram 700 x 500\n");

    // The axis is black but where the curve crosses it.
    int axis = 0;
    for (int y = 0; y < clip.height(); ++y) {
        const QRgb c = clip.pixel(0, y);
        if (c != qRgb(0, 0, 0) && c != qRgb(180, 0, 0)) {
            std::printf("FAIL: column 0, row %d is (%d, %d, %d), not the velocity axis\n", y,
                        qRed(c), qGreen(c), qBlue(c));
            return 1;
        }
        axis += c == qRgb(0, 0, 0);
    }
    if (axis < 490)
        return Fail("column 0 is not the velocity axis");
    std::printf("ok: column 0 is the velocity axis\n");

    const QString caption = QStringLiteral("Rv (m/s) ");
    const QRect box = sw::OpaqueTextBox(clip, caption, CaptionFont(), 4, 10);
    const QRgb grey = qRgb(238, 238, 238);
    if (clip.pixel(4, 10) != grey || clip.pixel(box.right(), box.bottom()) != grey)
        return Fail("no (238, 238, 238) box at (4, 10)");
    std::printf("ok: caption box %dx%d at 4,10\n", box.width(), box.height());

    long curve = 0;
    for (int y = 0; y < clip.height(); ++y)
        for (int x = 0; x < clip.width(); ++x)
            curve += clip.pixel(x, y) == qRgb(180, 0, 0);
    if (curve < 100)
        return Fail("the curve colour (180, 0, 0) is missing");
    std::printf("ok: %ld curve pixels\n", curve);

    const QRect shown(client + QPoint(48, 8), QSize(700, 500));
    if (!screen.rect().contains(shown))
        return Fail("the diagram is not on the screen");
    QImage expected = screen.copy(shown);
    sw::DrawOpaqueText(expected, caption, CaptionFont(), 4, 10, qRgb(0, 0, 0), grey);
    const long differ = Differences(clip, expected);
    if (differ != 0) {
        std::printf("FAIL: %ld pixels differ from the screen\n", differ);
        return 1;
    }
    std::printf("ok: the diagram is the screen's from PaintBox1 on, with the caption\n");
    return 0;
}

int CheckScreen(const QImage& clip, const QImage& screen, QPoint client)
{
    if (clip.size() != QSize(1040, 740))
        return Fail("the screen grab is not 1040 x 740");
    std::printf("ok: screen grab 1040 x 740\n");
    if (screen.width() < 1040 || screen.height() < 740)
        return Fail("the screen is smaller than the grab");

    const QRect diagram = QRect(client + QPoint(8, 8), QSize(740, 500)).intersected(clip.rect());
    if (diagram.isEmpty())
        return Fail("the diagram is not in the grab");
    if (Differences(clip.copy(diagram), screen.copy(diagram)) != 0)
        return Fail("the diagram in the grab differs from the screen");
    std::printf("ok: the window's diagram is in the grab, unscaled\n");

    const long differ = Differences(clip, screen.copy(clip.rect()));
    const long total = long{clip.width()} * clip.height();
    if (differ * 50 > total) {
        std::printf("FAIL: %ld of %ld pixels differ from the screen\n", differ, total);
        return 1;
    }
    std::printf("ok: %ld of %ld pixels as on the screen\n", total - differ, total);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: export_check diagram|screen CLIP.png CX CY OUT.png\n");
        return 2;
    }
    sw::Assets::RegisterFonts();
    const QImage clip = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
    if (clip.isNull())
        return Fail("cannot read the clipboard picture");
    const QPoint client(args[3].toInt(), args[4].toInt());
    const QImage screen = GrabScreen(args[5]);
    if (screen.isNull())
        return Fail("cannot grab the screen");
    if (args[1] == QLatin1String("diagram"))
        return CheckDiagram(clip, screen, client);
    if (args[1] == QLatin1String("screen"))
        return CheckScreen(clip, screen, client);
    std::fprintf(stderr, "unknown check '%s'\n", qPrintable(args[1]));
    return 2;
}
