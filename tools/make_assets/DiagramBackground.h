// The clean diagram picture Image1 (740 x 500, 24-bit): grey background, black
// frame, velocity axis line, zero line and the two axis titles.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace sw::tools {

// Where an axis title's ink must lie, inclusive pixel rectangles.
struct AxisTitle
{
    QString text;
    QRect inkBox;
    bool readsUpwards; // turned a quarter turn counter-clockwise
};

// The velocity title "Radialgeschwindigkeit ( m/s )" in x 14..28, y 128..334
// and the time title "Zeit / Tage" in x 644..716, y 262..276.
AxisTitle VelocityTitle();
AxisTitle TimeTitle();

// Draws the picture. Colours: background RGB(238, 238, 238), lines and text
// black. Lines are one pixel wide: the frame at x = 0, x = 739, y = 0, y = 499,
// the axis line x = 40 over the full height, the zero line y = 250 from x = 40
// to x = 739. Each title is set in the sans face at the largest pixel size
// whose ink fits its box across the line, spaced out to fill the box along the
// line, and centred in the box; its ink (anti-aliased edges included) never
// leaves the box.
QImage DrawDiagramBackground(bool antialiasedText);

} // namespace sw::tools
