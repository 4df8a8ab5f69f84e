// A caption label that sizes itself to its text, as a designer label does:
// its width (pixels) is the advance of the caption in the label's font (a
// lone blank's advance when the caption is empty), its height stays as laid
// out. The text is drawn from the top-left corner on an opaque background in
// the label's Window colour (its parent's colour unless set).
#pragma once

#include <QLabel>

namespace sw {

class AutoSizeLabel : public QLabel
{
    Q_OBJECT
public:
    // x, y: position in the parent (pixels); height: pixels.
    AutoSizeLabel(const QString& caption, int x, int y, int height, const QFont& font,
                  QWidget* parent);

    // Sets the caption and resizes the label to it; the left edge stays.
    void setText(const QString& caption);

    // The width the caption needs in the current font (pixels).
    int CaptionWidth() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();
};

} // namespace sw
