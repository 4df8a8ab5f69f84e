// "Ende": the bitmaps are released and the window closes; events that were
// still queued (a second click, a held key, a pending slider change, any
// other button) run no handler that could reach them.
#include "FormDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <ostream>
#include <string>

namespace sw::test {
namespace {

void PostClick(QWidget* button)
{
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(button,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void PostKeys(QWidget* target, Qt::Key key, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, {}, i > 0));
    }
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void QueueClick(FormDriver& d, const char* name)
{
    auto* button = d.Get<QAbstractButton>(name);
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

struct QueuedCase
{
    std::string name;
    void (*post)(FormDriver&); // events queued after the click on "Ende"
};

void PrintTo(const QueuedCase& c, std::ostream* os)
{
    *os << c.name;
}

const QueuedCase Queued[] = {
    {"SecondClickOnEnde", [](FormDriver& d) { PostClick(d.Get("Button2")); }},
    {"HeldKeyOnASlider", [](FormDriver& d) { PostKeys(d.Get("ScrollBar3"), Qt::Key_Right, 5); }},
    {"PendingSliderChange",
     [](FormDriver& d) {
         auto* slider = d.Get<QScrollBar>("ScrollBar4");
         QMetaObject::invokeMethod(
             slider, [slider] { slider->setValue(5000); }, Qt::QueuedConnection);
     }},
    {"OffsetSliderKeys", [](FormDriver& d) { PostKeys(d.Get("ScrollBar5"), Qt::Key_Left, 3); }},
    {"CurveButtons",
     [](FormDriver& d) {
         PostClick(d.Get("Button1"));
         PostClick(d.Get("Button9"));
         PostClick(d.Get("Button11"));
     }},
    {"PanelButtons",
     [](FormDriver& d) {
         QueueClick(d, "Button6");
         QueueClick(d, "Button10");
         QueueClick(d, "Button8");
         QueueClick(d, "Button5");
         QueueClick(d, "Button12");
     }},
    {"Suggestion", [](FormDriver& d) { QueueClick(d, "Button7"); }},
    {"ClipboardButtons",
     [](FormDriver& d) {
         QueueClick(d, "Button3");
         QueueClick(d, "Button4");
     }},
    {"AnotherEntry", [](FormDriver& d) { QueueClick(d, "RadioButton12"); }},
};

class QueuedAfterEnde : public testing::TestWithParam<QueuedCase>
{
protected:
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(QueuedAfterEnde, ReachNothing)
{
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton1"));
    ASSERT_TRUE(driver.Click("Button9"));
    const int runs = driver.form.PipelineRuns();
    const QString edit3 = driver.Text("Edit3");
    const QString edit7 = driver.Text("Edit7");
    const QImage picture = driver.Picture().copy();

    ASSERT_TRUE(driver.Click("Button2"));
    EXPECT_FALSE(driver.form.isVisible());
    EXPECT_TRUE(driver.form.OverlayBitmap().isNull());
    EXPECT_TRUE(driver.form.BackgroundBitmap().isNull());
    EXPECT_TRUE(driver.form.ExportBitmap().isNull());
    EXPECT_TRUE(driver.form.ScreenBitmap().isNull());
    EXPECT_FALSE(driver.PaintBox1().HasDrawing());

    GetParam().post(driver);
    QApplication::processEvents();

    EXPECT_EQ(driver.form.PipelineRuns(), runs);
    EXPECT_EQ(driver.Text("Edit3"), edit3);
    EXPECT_EQ(driver.Text("Edit7"), edit7);
    EXPECT_EQ(driver.Picture(), picture);
    EXPECT_FALSE(driver.PaintBox1().HasDrawing());
    EXPECT_FALSE(driver.form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Window, QueuedAfterEnde, testing::ValuesIn(Queued), RowName());

// "Ende" waiting while a panel closes: the handler dispatches the pending
// events before it draws the curve, "Ende" runs among them, and the curve is
// then not drawn into the released bitmap.
struct PendingCase
{
    std::string name;
    std::string opener; // opens the panel ("" = the info panel of the start)
    std::string closer; // closes it, with repaint first
};

void PrintTo(const PendingCase& c, std::ostream* os)
{
    *os << c.name;
}

const PendingCase Pending[] = {
    {"ZumProgramm", "", "Button12"},
    {"Diagramm", "Button6", "Button10"},
    {"X", "Button6", "Button8"},
};

class EndeWhileAPanelCloses : public testing::TestWithParam<PendingCase>
{
protected:
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(EndeWhileAPanelCloses, DrawsNothing)
{
    if (!GetParam().opener.empty()) {
        ASSERT_TRUE(driver.Click("Button12"));
        ASSERT_TRUE(driver.Click("RadioButton1"));
        ASSERT_TRUE(driver.Click(GetParam().opener));
    }
    QueueClick(driver, "Button2");
    ASSERT_TRUE(driver.Click(GetParam().closer));
    EXPECT_FALSE(driver.form.isVisible());
    EXPECT_TRUE(driver.form.OverlayBitmap().isNull());
    EXPECT_FALSE(driver.PaintBox1().HasDrawing());
    QApplication::processEvents();
    EXPECT_FALSE(driver.PaintBox1().HasDrawing());
}

INSTANTIATE_TEST_SUITE_P(Window, EndeWhileAPanelCloses, testing::ValuesIn(Pending), RowName());

} // namespace
} // namespace sw::test
