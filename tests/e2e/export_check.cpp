// Checks a picture that the program put on the clipboard against the X
// screen, for the end-to-end export test.
//
//   export_check diagram CLIP.png CX CY OUT.png [SCALE]
//   export_check screen  CLIP.png CX CY OUT.png [SCALE]
//
// CX, CY: the screen position of the window's client area (the layout's
// origin), in screen pixels. OUT.png: where the screen grab used for the
// comparison is saved. SCALE: the program's display scale factor (1 unless
// given); at a scale s other than 1 the program's pixel is s x s screen
// pixels, and the expected picture is the screen's area scaled down smoothly
// to the program's pixels, compared with a tolerance (the title strip's text
// is drawn at the screen's resolution).
//
// diagram: CLIP is 700 x 500; its column 0 is the velocity axis (black in
//   every row but where the curve crosses it); "Rv (m/s) " stands at (4, 10)
//   on (238, 238, 238); the curve colour (180, 0, 0) is in it; and, apart
//   from that caption, it is the screen's 700 x 500 pixels from PaintBox1's
//   corner (client 48, 8) on, pixel for pixel. The caption itself is compared
//   with the same text drawn in the bundled face onto the screen's pixels.
//   The whole diagram is in it: column 699 is the diagram's right-hand frame
//   and row 499 its bottom frame.
// screen: CLIP is 1040 x 740 and shows the screen's top-left 1040 x 740
//   pixels unscaled: the part of the diagram that lies in it is identical, and
//   at least 98 % of all pixels are (buttons may have changed their look
//   since the click).
//
// Prints "ok: ..." lines, or "FAIL: ..." and exits with status 1.
#include "assets/AssetLibrary.h"
#include "assets/rendering/TextRendering.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// Pixels of a and b (same size) that differ by more than `tolerance` in any
// colour channel.
long Differences(const QImage& a, const QImage& b, int tolerance = 0)
{
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > tolerance ||
                     std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    return count;
}

// Tolerance per colour channel when the screen is scaled down.
constexpr int ScaledTolerance = 40;

// The screen's area that shows `area` of the program's pixels, measured from
// `origin` (screen pixels), brought to the program's pixels.
QImage ProgramPixels(const QImage& screen, QPoint origin, QRect area, double scale)
{
    if (scale == 1.0)
        return screen.copy(area.translated(origin));
    const QRect device(origin.x() + qRound(area.x() * scale), origin.y() + qRound(area.y() * scale),
                       qRound(area.width() * scale), qRound(area.height() * scale));
    return screen.copy(device)
        .scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Rows (or columns) of a line of the clip that are black.
int BlackAlong(const QImage& clip, int column, int row)
{
    int count = 0;
    if (column >= 0)
        for (int y = 0; y < clip.height(); ++y)
            count += clip.pixel(column, y) == qRgb(0, 0, 0);
    else
        for (int x = 0; x < clip.width(); ++x)
            count += clip.pixel(x, row) == qRgb(0, 0, 0);
    return count;
}

int CheckDiagram(const QImage& clip, const QImage& screen, QPoint client, double scale)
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
    // The right-hand and the bottom frame: the whole diagram is in it.
    if (BlackAlong(clip, 699, -1) < 490 || BlackAlong(clip, -1, 499) < 650)
        return Fail("the diagram's right-hand or bottom frame is missing");
    std::printf("ok: column 699 and row 499 are the diagram's frame\n");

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

    const QRect shown(48, 8, 700, 500); // in the client area
    if (client.x() + 748 * scale > screen.width() || client.y() + 508 * scale > screen.height())
        return Fail("the diagram is not on the screen");
    QImage expected = ProgramPixels(screen, client, shown, scale);
    sw::DrawOpaqueText(expected, caption, CaptionFont(), 4, 10, qRgb(0, 0, 0), grey);
    if (scale == 1.0) {
        const long differ = Differences(clip, expected);
        if (differ != 0) {
            std::printf("FAIL: %ld pixels differ from the screen\n", differ);
            return 1;
        }
        std::printf("ok: the diagram is the screen's from PaintBox1 on, with the caption\n");
        return 0;
    }
    // Thin lines resampled from a fractional scale differ a little more.
    const long differ = Differences(clip, expected, ScaledTolerance);
    const long total = long{clip.width()} * clip.height();
    const long percent = scale == std::floor(scale) ? 1 : 3;
    if (differ * 100 > total * percent) {
        std::printf("FAIL: %ld of %ld pixels differ from the screen at scale %g\n", differ, total,
                    scale);
        return 1;
    }
    std::printf("ok: the diagram is the screen's from PaintBox1 on at scale %g (%ld of %ld "
                "pixels as on the screen)\n",
                scale, total - differ, total);
    return 0;
}

int CheckScreen(const QImage& clip, const QImage& screen, QPoint client, double scale)
{
    if (clip.size() != QSize(1040, 740))
        return Fail("the screen grab is not 1040 x 740");
    std::printf("ok: screen grab 1040 x 740\n");
    if (screen.width() < 1040 * scale || screen.height() < 740 * scale)
        return Fail("the screen is smaller than the grab");
    const int tolerance = scale == 1.0 ? 0 : ScaledTolerance;
    const QImage expected = ProgramPixels(screen, QPoint(0, 0), clip.rect(), scale);

    const QPoint origin(qRound(client.x() / scale), qRound(client.y() / scale));
    const QRect diagram = QRect(origin + QPoint(8, 8), QSize(740, 500)).intersected(clip.rect());
    if (diagram.isEmpty())
        return Fail("the diagram is not in the grab");
    const long diagramDiffer = Differences(clip.copy(diagram), expected.copy(diagram), tolerance);
    if (diagramDiffer * 100 > long{diagram.width()} * diagram.height() * (scale == 1.0 ? 0 : 1))
        return Fail("the diagram in the grab differs from the screen");
    std::printf("ok: the window's diagram is in the grab, %s\n",
                scale == 1.0 ? "unscaled" : "at the program's pixels");
    // At a scale other than 1 the whole layout is in the grab: the results
    // group ends 705 pixels below the client area's top.
    if (scale != 1.0) {
        const QRect results = QRect(origin + QPoint(752, 512), QSize(265, 193));
        if (!clip.rect().contains(results))
            return Fail("the results group is not in the grab");
        if (Differences(clip.copy(results), expected.copy(results), tolerance) * 100 >
            long{results.width()} * results.height() * 2)
            return Fail("the results group in the grab differs from the screen");
        std::printf("ok: the whole layout is in the grab\n");
    }

    const long differ = Differences(clip, expected, tolerance);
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
    if (args.size() != 6 && args.size() != 7) {
        std::fprintf(stderr, "usage: export_check diagram|screen CLIP.png CX CY OUT.png [SCALE]\n");
        return 2;
    }
    const double scale = args.size() == 7 ? args[6].toDouble() : 1.0;
    if (!(scale >= 1.0))
        return Fail("the scale must be a number of at least 1");
    sw::Assets::RegisterFonts();
    const QImage clip = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
    if (clip.isNull())
        return Fail("cannot read the clipboard picture");
    const QPoint client(args[3].toInt(), args[4].toInt());
    const QImage screen = GrabScreen(args[5]);
    if (screen.isNull())
        return Fail("cannot grab the screen");
    if (args[1] == QLatin1String("diagram"))
        return CheckDiagram(clip, screen, client, scale);
    if (args[1] == QLatin1String("screen"))
        return CheckScreen(clip, screen, client, scale);
    std::fprintf(stderr, "unknown check '%s'\n", qPrintable(args[1]));
    return 2;
}
