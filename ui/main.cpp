// Program entry: the application (its name, desktop file name, icon, Qt's
// texts in German, the bundled fonts), the window Form1 (shown maximised)
// and the event loop until the window closes.
#include "ui/ApplicationSetup.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sw::SetUpApplication();

    sw::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
