#include "AssetLibrary.h"

namespace sw::Assets {

bool RegisterFonts() { return true; }
QString SansFamily() { return QStringLiteral("Liberation Sans"); }
QString RoundedFamily() { return QStringLiteral("Liberation Sans"); }
QImage Picture(const QString&) { return {}; }

} // namespace sw::Assets
