#include "ui/ScreenGrabber.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace sw {

ScreenGrabber::ScreenGrabber() : source_(&ScreenGrabber::PrimaryScreen) {}

ScreenGrabber::ScreenGrabber(Source source) : source_(std::move(source)) {}

void ScreenGrabber::SetSource(Source source)
{
    source_ = std::move(source);
}

bool ScreenGrabber::GrabScreen(QImage& bitmap) const
{
    if (bitmap.isNull() || !source_)
        return false;
    QImage grab = source_(bitmap.size());
    if (IsUnreadable(grab))
        return false;
    if (grab.format() != bitmap.format())
        grab = grab.convertToFormat(bitmap.format());
    grab.setDevicePixelRatio(1.0);

    // A plain source copy; what lies beyond the bitmap is cut off, what the
    // grab does not reach keeps its pixels.
    const int width = std::min(grab.width(), bitmap.width());
    const int height = std::min(grab.height(), bitmap.height());
    QPainter painter(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), grab, QRect(0, 0, width, height));
    return true;
}

QImage ScreenGrabber::PrimaryScreen(QSize size)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || size.isEmpty())
        return {};

    // grabWindow takes device-independent coordinates and returns device
    // pixels: at a scale factor s, s times as many in each direction.
    const QSize wanted = size.boundedTo(screen->size());
    if (wanted.isEmpty())
        return {};
    const QPixmap pixmap = screen->grabWindow(0, 0, 0, wanted.width(), wanted.height());
    if (pixmap.isNull())
        return {};
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1.0);
    return ToProgramPixels(image, wanted).convertToFormat(QImage::Format_RGB32);
}

QImage ScreenGrabber::ToProgramPixels(const QImage& grab, QSize area)
{
    if (grab.isNull() || area.isEmpty())
        return {};
    QImage image = grab;
    image.setDevicePixelRatio(1.0);
    if (image.size() == area)
        return image;
    // Less than the area (a grab cut at the screen's edge at s = 1): kept as
    // it is, the bitmap keeps its pixels beyond it.
    if (image.width() <= area.width() && image.height() <= area.height())
        return image;
    return image.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool ScreenGrabber::IsUnreadable(const QImage& grab)
{
    if (grab.isNull() || grab.width() <= 0 || grab.height() <= 0)
        return true;
    const QImage pixels =
        grab.format() == QImage::Format_RGB32 ? grab : grab.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if ((row[x] & 0x00ffffffu) != 0)
                return false;
    }
    return true;
}

} // namespace sw
