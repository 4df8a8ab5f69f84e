// The screen grab of the "Oberfäche" export: the top-left pixels of the
// primary screen, unscaled, copied into a bitmap.
//
//   grabbed area = (0, 0) .. min(screen width, bitmap width) x
//                            min(screen height, bitmap height)   (device pixels)
//
// The bitmap keeps its size (1040 x 740 for the ScreenBitmap); where the
// screen is smaller, the rest of it keeps what it held. The copy is a plain
// source copy, pixel for pixel, without scaling.
//
// A screen that cannot be read leaves the bitmap untouched and reports
// failure instead of handing on a black or empty picture: no screen at all,
// a platform that cannot capture the screen (for example a Wayland session
// without screen capture), a null grab, or a grab whose every pixel is black
// (what a platform delivers when it may not read the screen's content).
#pragma once

#include <QImage>
#include <QSize>

#include <functional>

namespace sw {

class ScreenGrabber
{
public:
    // Reads the top-left pixels of the screen, at most `size` device pixels;
    // a null image when the screen cannot be read.
    using Source = std::function<QImage(QSize size)>;

    // Reads the primary screen.
    ScreenGrabber();
    explicit ScreenGrabber(Source source);

    // The source every grab reads from.
    void SetSource(Source source);

    // Copies the screen's top-left pixels into bitmap at (0, 0). Returns
    // false, leaving bitmap as it was, when the screen cannot be read.
    bool GrabScreen(QImage& bitmap) const;

    // The default source: QScreen::grabWindow of the primary screen's
    // top-left area, cut to `size` device pixels.
    static QImage PrimaryScreen(QSize size);

    // True for a picture that holds nothing readable: null, empty, or black
    // in every pixel.
    static bool IsUnreadable(const QImage& grab);

private:
    Source source_;
};

} // namespace sw
