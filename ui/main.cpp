// Program entry: the application, the bundled fonts, the window Form1 (shown
// maximised) and the event loop until the window closes.
#include "assets/AssetLibrary.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sternwippe"));
    // Ties the window to its menu entry and icon (also under Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.sternwippe.Sternwippe"));
    sw::Assets::RegisterFonts();

    sw::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
