// A picture control: shows its picture unscaled at its top-left corner and
// paints nothing else, so where the picture is smaller than the control the
// strip beyond it shows whatever lies beneath.
//
// Code that draws on the picture takes it through Canvas(); the control then
// repaints at the next opportunity and announces the change (PictureChanged),
// which also wipes what was painted over it (see PaintBox).
#pragma once

#include <QImage>
#include <QWidget>

namespace sw {

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    // x, y, width, height: the control's bounds in its parent (pixels).
    PictureBox(const QImage& picture, const QRect& bounds, QWidget* parent);

    const QImage& Picture() const { return picture_; }

    // Replaces the picture (an unscaled copy is kept).
    void SetPicture(const QImage& picture);

    // The picture for drawing on it; schedules a repaint and emits
    // PictureChanged.
    QImage& Canvas();

Q_SIGNALS:
    void PictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace sw
