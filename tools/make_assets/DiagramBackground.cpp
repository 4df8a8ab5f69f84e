#include "DiagramBackground.h"

#include "InkImage.h"
#include "Typeface.h"

#include <QPainter>

#include <cstdio>

namespace sw::tools {

namespace {

constexpr int kWidth = 740;
constexpr int kHeight = 500;
constexpr int kAxisX = 40;
constexpr int kZeroY = 250;
const QRgb kBackground = qRgb(238, 238, 238);
const QRgb kBlack = qRgb(0, 0, 0);

// The title's ink, horizontal, at most `length` wide and `thickness` high.
QImage FitTitle(const QString& text, int length, int thickness, bool antialiased)
{
    for (int pixelSize = 24; pixelSize >= 6; --pixelSize) {
        QFont font = SansFont(pixelSize);
        QImage ink = RenderTextInk(text, font, kBackground, antialiased);
        if (ink.height() > thickness || ink.width() > length)
            continue;
        // Spread the letters until the next step would overrun the length.
        qreal spacing = 0;
        for (int step = 1; step <= 40; ++step) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05 * step);
            const QImage wider = RenderTextInk(text, font, kBackground, antialiased);
            if (wider.width() > length || wider.height() > thickness)
                break;
            ink = wider;
            spacing = 0.05 * step;
        }
        std::printf("make_assets: \"%s\" at %d px, letters %.2f px apart: ink %d x %d of %d x %d\n",
                    qPrintable(text), pixelSize, spacing, ink.width(), ink.height(), length,
                    thickness);
        return ink;
    }
    return {};
}

void Place(QImage& picture, const QImage& ink, const QRect& box)
{
    const int left = box.left() + (box.width() - ink.width()) / 2;
    const int top = box.top() + (box.height() - ink.height()) / 2;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x)
            picture.setPixel(left + x, top + y, ink.pixel(x, y));
    }
}

} // namespace

AxisTitle VelocityTitle()
{
    return {QStringLiteral("Radialgeschwindigkeit ( m/s )"),
            QRect(QPoint(14, 128), QPoint(28, 334)), true};
}

AxisTitle TimeTitle()
{
    return {QStringLiteral("Zeit / Tage"), QRect(QPoint(644, 262), QPoint(716, 276)), false};
}

QImage DrawDiagramBackground(bool antialiasedText)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(kBackground);
    for (int x = 0; x < kWidth; ++x) {
        picture.setPixel(x, 0, kBlack);
        picture.setPixel(x, kHeight - 1, kBlack);
    }
    for (int y = 0; y < kHeight; ++y) {
        picture.setPixel(0, y, kBlack);
        picture.setPixel(kWidth - 1, y, kBlack);
        picture.setPixel(kAxisX, y, kBlack);
    }
    for (int x = kAxisX; x < kWidth; ++x)
        picture.setPixel(x, kZeroY, kBlack);

    for (const AxisTitle& title : {VelocityTitle(), TimeTitle()}) {
        const int length = title.readsUpwards ? title.inkBox.height() : title.inkBox.width();
        const int thickness = title.readsUpwards ? title.inkBox.width() : title.inkBox.height();
        QImage ink = FitTitle(title.text, length, thickness, antialiasedText);
        if (ink.isNull()) {
            std::fprintf(stderr, "make_assets: \"%s\" does not fit its box\n",
                         qPrintable(title.text));
            return {};
        }
        if (title.readsUpwards)
            ink = RotateCounterClockwise(ink);
        Place(picture, ink, title.inkBox);
    }
    return picture;
}

} // namespace sw::tools
