// Builds the window's controls from the window definition
// (program/WindowDefinition.h): one Qt control per defined control, with its
// designer name as object name, bounds, caption, font, colours, visibility,
// accessible name and description, in the definition's painting order; then
// the tab order. Sliders take their ranges and steps from the definition, a
// label that covers another is told so.
#pragma once

#include "program/WindowDefinition.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QString>

class QWidget;

namespace sw {

class WindowBuilder
{
public:
    // Builds every control of the definition in the given arrangement into
    // client (the window's client area); owner is the window whose tab
    // order is set.
    WindowBuilder(const WindowDefinition& definition, QWidget* client,
                  Arrangement arrangement = Arrangement::Desktop);

    // The built control with this designer name; null for none.
    QWidget* Control(std::string_view name) const;

    // Sets the tab order of the built controls after their tab positions.
    void ApplyTabOrder() const;

private:
    QWidget* Build(const ControlDefinition& control, QWidget* parent) const;

    const WindowDefinition& definition_;
    Arrangement arrangement_;
    QHash<QString, QWidget*> controls_;
};

// A font of the definition: the bundled face at its pixel size.
QFont FontOf(const FontSpec& font);
QColor ColourOf(WindowColour colour);
// The platform's palette with every role set, so a standard control keeps
// the system's look whatever colours its parents have.
QPalette SystemPalette();
// Sets a colour role in every colour group of the widget's palette.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace sw
