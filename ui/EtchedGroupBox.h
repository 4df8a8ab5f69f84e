// A group box drawn like a classic designer group: an etched frame (a shadow
// line with a highlight line one pixel right and below it) whose top edge
// runs through the middle of the caption line, and the caption at x = 8,
// y = 0 on an opaque box in the group's colour, so the caption's leading and
// trailing blanks show as gaps in the frame line.
//
// Frame top row (pixels): CaptionHeight / 2 - 1, CaptionHeight = the line
// height of the caption font. Children are placed relative to the group's
// top-left corner; the frame takes no room of its own.
#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>

namespace sw {

class EtchedGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    EtchedGroupBox(const QString& caption, const QFont& captionFont, const QColor& captionColor,
                   QWidget* parent);

    const QFont& CaptionFont() const { return captionFont_; }
    const QColor& CaptionColor() const { return captionColor_; }

    // Row of the frame's top (shadow) line, pixels from the group's top.
    int FrameTop() const;
    // Where the caption box lies (pixels, group coordinates).
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont captionFont_;
    QColor captionColor_;
};

} // namespace sw
