// A read-only edit for a readout: a one-pixel flat black border around a
// field in the Base colour (white unless set) with the text in the Text
// colour. The user can focus it and select its text but not change it.
#pragma once

#include <QLineEdit>

namespace sw {

class ReadoutEdit : public QLineEdit
{
    Q_OBJECT
public:
    ReadoutEdit(const QRect& bounds, const QFont& font, const QColor& text,
                const QColor& background, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sw
