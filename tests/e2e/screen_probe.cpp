// A small X11 screen probe for the end-to-end tests: saves a picture of the
// whole screen and prints the colour of the requested pixels.
//
//   screen_probe OUT.png [X Y]...
//
// Prints "size W H" and then, for each requested pixel, "pixel X Y R G B".
// Exit status 0 on success, 1 if the screen cannot be grabbed or saved.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: screen_probe OUT.png [X Y]...\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || !shot.save(args[1], "PNG"))
        return 1;
    std::printf("size %d %d\n", shot.width(), shot.height());
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        const int x = args[i].toInt();
        const int y = args[i + 1].toInt();
        if (!shot.valid(x, y)) {
            std::printf("pixel %d %d outside\n", x, y);
            continue;
        }
        const QColor c = shot.pixelColor(x, y);
        std::printf("pixel %d %d %d %d %d\n", x, y, c.red(), c.green(), c.blue());
    }
    return 0;
}
