// Access to the program's built-in pictures and fonts (Qt resources).
//
// The pictures are 24-bit PNGs embedded in the binary; they are never loaded
// from files at run time. The fonts are free substitutes for the faces the
// window's design names: Liberation Sans (metric-compatible with Arial) for
// "MS Sans Serif", Comfortaa Bold for "Arial Rounded MT Bold". Both are under
// the SIL Open Font License 1.1; the licence texts are embedded beside them.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace sw::Assets {

// Registers the bundled fonts with the application's font database; call once
// after the QGuiApplication exists. Returns false if a font could not be added.
// Calling it again while the fonts are still registered adds nothing.
bool RegisterFonts();

// Family names of the bundled faces: the substitute for "MS Sans Serif" and
// the rounded face used for group captions ("Arial Rounded MT Bold").
QString SansFamily();
QString RoundedFamily();

// A built-in picture by its control name ("Image1", "Image2", ... "Image15");
// a null image for an unknown name. The image is in QImage::Format_RGB32.
QImage Picture(const QString& controlName);

// The control names of the fifteen built-in pictures: "Image1" (the diagram
// background, 740 x 500), "Image7" (the explanatory page, 1000 x 650) and the
// thirteen info cards "Image2".."Image6", "Image8".."Image15" (445 wide).
QStringList PictureNames();

// One bundled font file: its resource path, the family and style it provides,
// and the resource path of its licence text.
struct BundledFont
{
    QString resource;
    QString family;
    QString style;
    QString licence;
};

// Every bundled font file, in registration order.
const std::vector<BundledFont>& BundledFonts();

} // namespace sw::Assets
