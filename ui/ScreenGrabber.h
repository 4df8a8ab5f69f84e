// The screen grab of the "Oberfäche" export: the top-left part of the primary
// screen, copied into a bitmap.
//
//   grabbed area = (0, 0) .. min(screen width, bitmap width) x
//                            min(screen height, bitmap height)
//
// in the program's own pixels, the device-independent pixels in which the
// window is laid out, so the grab holds the same part of the program at every
// display scale factor s (QT_SCALE_FACTOR or the desktop's own scaling). At
// s = 1 these are the screen's pixels, copied unscaled; at s = 1.5 or 2 the
// grab reads s times as many device pixels in each direction and scales them
// down smoothly to the bitmap's pixels.
//
// The bitmap keeps its size (1040 x 740 for the ScreenBitmap); where the
// screen is smaller, the rest of it keeps what it held. The copy into the
// bitmap is a plain source copy, pixel for pixel.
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
    // Reads the top-left part of the screen, at most `size` pixels of the
    // program (device-independent), as a picture of at most `size` pixels; a
    // null image when the screen cannot be read.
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
    // top-left area of `size` device-independent pixels (cut to the screen),
    // at one picture pixel per device-independent pixel.
    static QImage PrimaryScreen(QSize size);

    // A grab of `area` device-independent pixels taken at the device pixel
    // ratio, brought to one pixel per device-independent pixel: unchanged
    // when it already has that size, otherwise scaled down smoothly.
    static QImage ToProgramPixels(const QImage& grab, QSize area);

    // True for a picture that holds nothing readable: null, empty, or black
    // in every pixel.
    static bool IsUnreadable(const QImage& grab);

private:
    Source source_;
};

} // namespace sw
