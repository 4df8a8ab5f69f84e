// A transparent drawing surface over another control. It has no picture of
// its own and lets mouse events through to what lies beneath. Draw() paints
// an image onto it at once; the drawing stays on the screen until
// Invalidate() wipes it (then whatever lies beneath shows again).
//
// Coordinates are the paint box's own pixels; an image drawn at (-40, 0) has
// its column 40 in the paint box's column 0, and all that falls outside the
// paint box is cut off.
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

    // Paints image with its top-left corner at (x, y) and repaints at once.
    void Draw(int x, int y, const QImage& image);

    // Wipes the drawing and repaints at once.
    void Invalidate();

    bool HasDrawing() const { return !drawing_.isNull(); }
    const QImage& Drawing() const { return drawing_; }
    QPoint DrawingOrigin() const { return origin_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage drawing_;
    QPoint origin_;
};

} // namespace sw
