#include "AssetLibrary.h"

#include <QFontDatabase>

// The resources live in a static library: referencing their initialiser keeps
// the linker from dropping them. Must be called outside any namespace.
static void InitialiseAssetResources()
{
    Q_INIT_RESOURCE(assets);
}

namespace sw::Assets {

namespace {

const QString kPicturePrefix = QStringLiteral(":/assets/pictures/");

void EnsureResources()
{
    static const bool initialised = [] {
        InitialiseAssetResources();
        return true;
    }();
    (void)initialised;
}

// Font ids handed out by the font database for the last registration.
std::vector<int>& RegisteredIds()
{
    static std::vector<int> ids;
    return ids;
}

bool StillRegistered(const std::vector<int>& ids)
{
    if (ids.size() != BundledFonts().size())
        return false;
    for (int id : ids) {
        if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty())
            return false;
    }
    return true;
}

} // namespace

const std::vector<BundledFont>& BundledFonts()
{
    static const std::vector<BundledFont> fonts = [] {
        const QString sansLicence = QStringLiteral(":/assets/fonts/LICENSE-LiberationSans.txt");
        const QString roundedLicence = QStringLiteral(":/assets/fonts/LICENSE-Comfortaa.txt");
        const QString sans = QStringLiteral("Liberation Sans");
        return std::vector<BundledFont>{
            {QStringLiteral(":/assets/fonts/LiberationSans-Regular.ttf"), sans,
             QStringLiteral("Regular"), sansLicence},
            {QStringLiteral(":/assets/fonts/LiberationSans-Bold.ttf"), sans, QStringLiteral("Bold"),
             sansLicence},
            {QStringLiteral(":/assets/fonts/LiberationSans-Italic.ttf"), sans,
             QStringLiteral("Italic"), sansLicence},
            {QStringLiteral(":/assets/fonts/LiberationSans-BoldItalic.ttf"), sans,
             QStringLiteral("Bold Italic"), sansLicence},
            {QStringLiteral(":/assets/fonts/Comfortaa-Bold.ttf"), QStringLiteral("Comfortaa"),
             QStringLiteral("Bold"), roundedLicence},
        };
    }();
    return fonts;
}

bool RegisterFonts()
{
    EnsureResources();
    std::vector<int>& ids = RegisteredIds();
    if (StillRegistered(ids))
        return true;

    for (int id : ids) {
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    }
    ids.clear();
    bool allAdded = true;
    for (const BundledFont& font : BundledFonts()) {
        const int id = QFontDatabase::addApplicationFont(font.resource);
        allAdded = allAdded && id >= 0;
        ids.push_back(id);
    }
    return allAdded;
}

QString SansFamily()
{
    return QStringLiteral("Liberation Sans");
}

QString RoundedFamily()
{
    return QStringLiteral("Comfortaa");
}

QStringList PictureNames()
{
    return {QStringLiteral("Image1"),  QStringLiteral("Image2"),  QStringLiteral("Image3"),
            QStringLiteral("Image4"),  QStringLiteral("Image5"),  QStringLiteral("Image6"),
            QStringLiteral("Image7"),  QStringLiteral("Image8"),  QStringLiteral("Image9"),
            QStringLiteral("Image10"), QStringLiteral("Image11"), QStringLiteral("Image12"),
            QStringLiteral("Image13"), QStringLiteral("Image14"), QStringLiteral("Image15")};
}

QImage Picture(const QString& controlName)
{
    EnsureResources();
    if (!PictureNames().contains(controlName))
        return {};
    const QImage image(kPicturePrefix + controlName + QStringLiteral(".png"));
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace sw::Assets
