// make_assets: draws the program's fifteen built-in pictures.
//
//   make_assets <repository root> [output folder]
//
// Reads the fonts from <root>/assets/fonts and the texts from
// <root>/assets/src (cards.txt, explanation.txt) and writes Image1.png ..
// Image15.png as 24-bit RGB PNGs into <root>/assets/pictures, with
// Image7.source, the fingerprint of the explanation that Image7 shows, then the
// decoded Image1.png and the diagram's text images as C++ data
// (DiagramBackgroundData.cpp, TextImageData.cpp) into <root>/assets/data;
// everything into the output folder if one is given.
#include "DiagramBackground.h"
#include "DiagramData.h"
#include "ExplanationPage.h"
#include "ExplanationSource.h"
#include "InfoCardPainter.h"
#include "InfoCardSource.h"
#include "Typeface.h"

#include "assets/InfoPage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <exception>

namespace {

bool Save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("make_assets: %s %d x %d\n", qPrintable(path), image.width(), image.height());
    return true;
}

bool WriteStamp(const std::string& stamp, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(stamp.data(), static_cast<qint64>(stamp.size())) !=
            static_cast<qint64>(stamp.size())) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("make_assets: %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make_assets <repository root> [output folder]\n");
        return 2;
    }
    const QDir root(args[1]);
    const QDir output(args.size() == 3 ? args[2]
                                       : root.filePath(QStringLiteral("assets/pictures")));
    const QDir dataOutput(args.size() == 3 ? args[2]
                                           : root.filePath(QStringLiteral("assets/data")));
    for (const QDir& folder : {output, dataOutput}) {
        if (!QDir().mkpath(folder.path())) {
            std::fprintf(stderr, "make_assets: cannot create %s\n", qPrintable(folder.path()));
            return 1;
        }
    }
    if (!sw::tools::RegisterBundledFonts(root.filePath(QStringLiteral("assets/fonts"))))
        return 1;

    try {
        bool ok = Save(sw::tools::DrawDiagramBackground(true), output, QStringLiteral("Image1"));

        const QString explanation = root.filePath(QStringLiteral("assets/src/explanation.txt"));
        const auto page = sw::tools::ReadExplanationSource(explanation);
        ok = Save(sw::tools::DrawExplanationPage(page), output, QStringLiteral("Image7")) && ok;
        // The fingerprint of the source the page was drawn from.
        const QByteArray source = sw::tools::ReadSourceFile(explanation);
        ok = WriteStamp(sw::AssetData::SourceStamp(sw::AssetData::SourceDigest(
                            std::string_view(source.constData(), source.size()))),
                        output.filePath(QStringLiteral("Image7.source"))) &&
             ok;

        const auto cards =
            sw::tools::ReadInfoCardSource(root.filePath(QStringLiteral("assets/src/cards.txt")));
        const sw::tools::CardGeometry geometry = sw::tools::MeasureCards(cards);
        for (const sw::tools::InfoCardText& card : cards)
            ok = Save(sw::tools::DrawInfoCard(card, geometry), output, card.name) && ok;

        // The background as the PNG file holds it, read back.
        const QImage background(output.filePath(QStringLiteral("Image1.png")));
        if (background.isNull()) {
            std::fprintf(stderr, "make_assets: cannot read Image1.png back\n");
            return 1;
        }
        ok =
            sw::tools::WriteSource(dataOutput.filePath(QStringLiteral("DiagramBackgroundData.cpp")),
                                   sw::tools::DiagramBackgroundSource(background)) &&
            ok;
        ok = sw::tools::WriteSource(dataOutput.filePath(QStringLiteral("TextImageData.cpp")),
                                    sw::tools::TextImageSource(sw::tools::SansFamilyName())) &&
             ok;
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_assets: %s\n", error.what());
        return 1;
    }
}
