// What the program sets up for the whole application before it creates its
// window:
//   - the application's name "Sternwippe" and its desktop file name
//     ApplicationId, so that task bars and Wayland compositors match the
//     window to its menu entry and icon;
//   - the program's icon for every window (ProgramIcon);
//   - Qt's own texts (context menus of the sliders and edits, the buttons of
//     message boxes) in German whatever the system language, from Qt's
//     translation catalogue (on Debian: qt6-translations-l10n);
//   - the bundled fonts.
#pragma once

#include <QIcon>
#include <QString>

class QCoreApplication;

namespace sw {

// The reverse-DNS id of the desktop entry, the icon and the metainfo.
inline const QString ApplicationId = QStringLiteral("de.sternwippe.Sternwippe");

// Everything above, for the running application.
void SetUpApplication();

// Installs Qt's German catalogue ("qt_de", with "qtbase_de") from Qt's
// translations folder, or from `folder` when one is given. Returns false, and
// Qt keeps its English texts, when the catalogue is not there. Installing it
// again changes nothing.
bool InstallGermanQtTexts(const QString& folder = QString());

// The program's icon, in the sizes 16 to 256 pixels.
QIcon ProgramIcon();

} // namespace sw
