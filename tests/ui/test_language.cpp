// Qt's own texts in German whatever the system language: this program runs
// with LANG=C (its main sets it, whatever the caller's locale), sets the
// application up as the program does, and opens the context menus of a slider and of a readout on
// the real window. They read German, from Qt's translation catalogue.
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "ui/ApplicationSetup.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace sw::test {
namespace {

// The texts of the context menu that a right click on the control opens
// (without the accelerator marks); the menu is closed again at once. A
// slider runs its menu modally, an edit pops it up and returns: the texts are
// read once the menu is up, either way.
QStringList ContextMenuTexts(QWidget* control)
{
    QStringList texts;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        menu->close();
    });
    timer.start(0);
    const QPoint at(control->width() / 2, control->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    for (int i = 0; i < 10 && timer.isActive(); ++i)
        QApplication::processEvents();
    timer.stop();
    QApplication::processEvents();
    return texts;
}

struct MenuCase
{
    std::string name;
    const char* control;
    QString german;  // an entry the German menu has
    QString english; // the same entry in Qt's own English
};

void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

const MenuCase Menus[] = {
    {"SliderScrollHere", "ScrollBar3", QStringLiteral("Hierher scrollen"),
     QStringLiteral("Scroll here")},
    {"SliderLeftEdge", "ScrollBar5", QStringLiteral("Linker Rand"), QStringLiteral("Left edge")},
    {"ReadoutCopy", "Edit7", QStringLiteral("Kopieren"), QStringLiteral("Copy")},
    {"ReadoutSelectAll", "Edit3", QStringLiteral("Alles auswählen"), QStringLiteral("Select All")},
};

class GermanQtTexts : public testing::TestWithParam<MenuCase>
{
public:
    static void SetUpTestSuite()
    {
        SetUpApplication();
        form_ = std::make_unique<TForm1>();
        form_->show();
        QApplication::processEvents();
    }
    static void TearDownTestSuite() { form_.reset(); }

protected:
    static inline std::unique_ptr<TForm1> form_;
};

// The application as the program sets it up: its desktop file name (the
// menu entry's) and its icon.
TEST(ApplicationSetUp, DesktopFileNameAndIcon)
{
    SetUpApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "de.sternwippe.Sternwippe");
    EXPECT_EQ(QApplication::applicationName().toStdString(), "Sternwippe");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 8);
}

TEST(SystemLanguage, IsNotGerman)
{
    // The premise of this program: the system speaks English (LANG=C).
    EXPECT_NE(QLocale::system().language(), QLocale::German);
    const char* lang = std::getenv("LANG");
    EXPECT_STREQ(lang ? lang : "", "C");
}

TEST_P(GermanQtTexts, ContextMenuReadsGerman)
{
    const MenuCase& c = GetParam();
    QWidget* control = Find(*form_, c.control);
    ASSERT_NE(control, nullptr);
    const QStringList texts = ContextMenuTexts(control);
    ASSERT_FALSE(texts.isEmpty()) << "no context menu opened";
    EXPECT_TRUE(texts.contains(c.german)) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(texts.contains(c.english)) << texts.join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, GermanQtTexts, testing::ValuesIn(Menus), RowName());

// The catalogue is installed once, however often the set-up runs.
TEST(GermanCatalogue, InstalledOnce)
{
    EXPECT_TRUE(InstallGermanQtTexts());
    EXPECT_TRUE(InstallGermanQtTexts());
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
    EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"),
              QStringLiteral("Hierher scrollen"));
}

} // namespace
} // namespace sw::test

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // An English system, before Qt reads the locale.
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    qunsetenv("LANGUAGE");
    qunsetenv("LC_MESSAGES");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
