// Access to the program's built-in pictures and fonts (Qt resources).
#pragma once

#include <QImage>
#include <QString>

namespace sw::Assets {

// Registers the bundled fonts with the application's font database; call once
// after the QGuiApplication exists. Returns false if a font could not be added.
bool RegisterFonts();

// Family names of the bundled faces: the substitute for "MS Sans Serif" and
// the rounded face used for group captions ("Arial Rounded MT Bold").
QString SansFamily();
QString RoundedFamily();

// A built-in picture by its control name ("Image1", "Image2", ... "Image15");
// a null image for an unknown name.
QImage Picture(const QString& controlName);

} // namespace sw::Assets
