// A transparent drawing surface over another control. It has no picture of
// its own and lets mouse events through to what lies beneath. Draw() paints
// an image onto it at once; the drawing stays on the screen until
// Invalidate() or Clear() wipes it (then whatever lies beneath shows again).
//
// The drawing is part of the window's state, not only of the screen: every
// repaint of the paint box (another window uncovering it, the window restored
// from minimised, a panel over it hidden) paints the drawing again. Only
// Invalidate() and Clear() remove it.
//
// Coordinates are the paint box's own pixels; an image drawn at (-40, 0) has
// its column 40 in the paint box's column 0, and all that falls outside the
// paint box is cut off. While an opaque drawing covers the whole paint box,
// what lies beneath is not painted at all.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace sw {

class PaintBox : public QWidget
{
    Q_OBJECT
public:
    PaintBox(const QRect& bounds, QWidget* parent);

    // Paints a copy of image with its top-left corner at (x, y) and repaints
    // at once. The copy shares the image's pixels (copy-on-write).
    void Draw(int x, int y, const QImage& image);

    // Paints image itself, without taking a copy, with its top-left corner at
    // (x, y) and repaints at once. The caller keeps image alive and in place
    // until the next Draw, DrawBorrowed, Clear or Invalidate; it may change
    // the pixels in between (then calls DrawBorrowed again to show them). No
    // copy means the owner's next write into image allocates nothing.
    void DrawBorrowed(int x, int y, const QImage& image);

    // Wipes the drawing and repaints at once.
    void Invalidate();

    // Wipes the drawing; the paint box repaints at the next opportunity.
    void Clear();

    bool HasDrawing() const { return drawing_ != nullptr; }
    // The drawing, or a null image.
    const QImage& Drawing() const;
    QPoint DrawingOrigin() const { return origin_; }

    // Number of paint events handled so far.
    int PaintCount() const { return paintCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Show(int x, int y, const QImage* image);

    QImage copy_;                     // the image of Draw(); null otherwise
    const QImage* drawing_ = nullptr; // &copy_, a borrowed image, or none
    QPoint origin_;
    int paintCount_ = 0;
};

} // namespace sw
