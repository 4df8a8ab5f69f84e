#include "ApplicationSetup.h"

#include "assets/AssetLibrary.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

inline void InitialiseIconResources()
{
    Q_INIT_RESOURCE(icon);
}

namespace sw {

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Sternwippe"));
    QGuiApplication::setDesktopFileName(ApplicationId);
    QApplication::setWindowIcon(ProgramIcon());
    InstallGermanQtTexts();
    Assets::RegisterFonts();
}

bool InstallGermanQtTexts(const QString& folder)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    static const QString translatorName = QStringLiteral("sw_qt_de");
    if (application->findChild<QTranslator*>(translatorName))
        return true;

    const QString path =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(application);
    translator->setObjectName(translatorName);
    // "qt_de" gathers the German catalogues of every Qt module; "qtbase_de"
    // holds those of the widgets and dialogs the window uses.
    const QLocale german(QLocale::German, QLocale::Germany);
    if (!translator->load(german, QStringLiteral("qt"), QStringLiteral("_"), path) &&
        !translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"), path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QIcon ProgramIcon()
{
    static const bool initialised = [] {
        InitialiseIconResources();
        return true;
    }();
    (void)initialised;
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace sw
