#include "AutoSizeLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace sw {

AutoSizeLabel::AutoSizeLabel(const QString& caption, int x, int y, int height, const QFont& font,
                             QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setAutoFillBackground(true);
    setFont(font);
    setGeometry(x, y, 1, height);
    setText(caption);
}

void AutoSizeLabel::setText(const QString& caption)
{
    QLabel::setText(caption);
    AdjustBounds();
}

int AutoSizeLabel::CaptionWidth() const
{
    // An empty caption is measured as one blank, so the label keeps a
    // visible width.
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    return fontMetrics().horizontalAdvance(measured);
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

void AutoSizeLabel::SetCoveredLabel(QWidget* covered)
{
    covered_ = covered;
    AdjustBounds();
}

void AutoSizeLabel::AdjustBounds()
{
    int w = CaptionWidth();
    const bool padded = text().endsWith(QLatin1Char(' '));
    if (covered_ && padded && x() + w > covered_->x())
        w = std::max(w, covered_->geometry().right() + 1 - x());
    if (w != width())
        resize(w, height());
}

} // namespace sw
