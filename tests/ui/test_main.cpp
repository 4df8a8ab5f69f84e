// Test entry for the widget tests: a headless application with the bundled
// fonts, then every test.
#include "assets/AssetLibrary.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

// The headless platform warns that it cannot pass size hints on; the tests
// do not need them. Everything else goes through as before.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(QuietHandler);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    sw::Assets::RegisterFonts();
    return RUN_ALL_TESTS();
}
