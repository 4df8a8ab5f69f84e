#include "Typeface.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace sw::tools {

bool RegisterBundledFonts(const QString& fontDir)
{
    const QDir dir(fontDir);
    const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "make_assets: no fonts in %s\n", qPrintable(fontDir));
        return false;
    }
    bool sansFound = false;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0) {
            std::fprintf(stderr, "make_assets: cannot load font %s\n", qPrintable(file));
            return false;
        }
        sansFound =
            sansFound || QFontDatabase::applicationFontFamilies(id).contains(SansFamilyName());
    }
    if (!sansFound)
        std::fprintf(stderr, "make_assets: %s not among the bundled fonts\n",
                     qPrintable(SansFamilyName()));
    return sansFound;
}

QString SansFamilyName()
{
    return QStringLiteral("Liberation Sans");
}

QFont SansFont(int pixelSize, bool bold, bool italic)
{
    QFont font(SansFamilyName());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    // Never borrow glyphs from a machine's other fonts: every character the
    // pictures use is in the bundled face.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace sw::tools
