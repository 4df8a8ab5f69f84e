// The faces the pictures are drawn with: the bundled Liberation Sans, loaded
// from the repository's font folder so that the pictures do not depend on the
// fonts installed on the machine that draws them.
#pragma once

#include <QFont>
#include <QString>

namespace sw::tools {

// Adds every *.ttf of fontDir to the application's font database. Returns
// false (with a message on stderr) if a file cannot be added or if the sans
// family is then missing.
bool RegisterBundledFonts(const QString& fontDir);

// Family of the sans face used for every picture.
QString SansFamilyName();

// The sans face at a size in pixels (1 px = 1/96 inch on the pictures).
QFont SansFont(int pixelSize, bool bold = false, bool italic = false);

} // namespace sw::tools
