// A caption label that sizes itself to its text, as a designer label does:
// its width (pixels) is the advance of the caption in the label's font (a
// lone blank's advance when the caption is empty), its height stays as laid
// out. The text is drawn from the top-left corner on an opaque background in
// the label's Window colour (its parent's colour unless set).
//
// A caption padded with trailing blanks is meant to blank out the label that
// follows it on the same line (SetCoveredLabel): once such a caption reaches
// that label's left edge, the opaque background reaches on to the covered
// label's right edge, whatever the face's blank width, so no tail of the
// covered caption stays visible beside it:
//   width = max(caption advance, covered right edge + 1 - x)
//           when the caption ends in a blank and x + caption advance > covered x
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

    // The label (a sibling on the same line, to the right) that a padded
    // caption covers; null for none.
    void SetCoveredLabel(QWidget* covered);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();

    QWidget* covered_ = nullptr;
};

} // namespace sw
