// A panel: an opaque rectangle in its Window colour, with or without a raised
// bevel one pixel wide (highlight along the left and top edges, shadow along
// the right and bottom edges, the top-right and bottom-left corner pixels in
// shadow). Children are placed relative to its top-left corner; the bevel
// takes no room of its own.
#pragma once

#include <QFrame>

namespace sw {

class BevelPanel : public QFrame
{
    Q_OBJECT
public:
    enum class Bevel
    {
        None,
        Raised
    };

    BevelPanel(Bevel bevel, const QColor& background, QWidget* parent);

    Bevel OuterBevel() const { return bevel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel bevel_;
};

} // namespace sw
