// The system colours that the standard controls of the window use (RGB):
// the button face behind fixed areas and the title panel, and the shadow and
// highlight lines of bevels and etched frames.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace sw::SystemColors {

// Button face: the platform palette's button colour.
inline QColor ButtonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

// Bevel and frame lines: (160, 160, 160) and (255, 255, 255).
inline QColor ButtonShadow()
{
    return {160, 160, 160};
}
inline QColor ButtonHighlight()
{
    return {255, 255, 255};
}

} // namespace sw::SystemColors
