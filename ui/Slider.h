// A horizontal scroll bar used as a slider (ScrollBar1 .. ScrollBar5).
//
// Keyboard: the Right arrow raises the position by the arrow step and the
// Left arrow lowers it, as the thumb moves on the screen; Up and Down, Page
// Up and Page Down, Home and End keep the scroll bar's own meaning (Down and
// Page Down raise, Home goes to Min, End to Max).
//
// A slider that has the keyboard focus shows it: a frame of FocusFrameWidth
// pixels in the palette's highlight colour along its edges, drawn over the
// scroll bar.
#pragma once

#include <QScrollBar>

namespace sw {

class Slider : public QScrollBar
{
    Q_OBJECT
public:
    static constexpr int FocusFrameWidth = 2; // pixels

    explicit Slider(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace sw
