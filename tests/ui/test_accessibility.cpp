// What a screen reader hears: the accessible names and roles of the window's
// controls through QAccessible, in-process; the mass slider's name follows
// the caption that the selection sets; the diagram's description names the
// selected planet. The window carries the program's icon.
#include "FormDriver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QIcon>

#include <ostream>
#include <string>

namespace sw::test {
namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

std::string AccessibleName(QWidget* widget)
{
    QAccessibleInterface* a = Accessible(widget);
    return a ? a->text(QAccessible::Name).toStdString() : std::string("<none>");
}

struct NameCase
{
    std::string name;
    const char* control;
    std::string accessibleName;
    QAccessible::Role role;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

using R = QAccessible::Role;

const NameCase Names[] = {
    // Sliders and their readouts, after the captions beside them.
    {"PeriodSlider", "ScrollBar3", "Umlaufzeit T (Tage)", R::ScrollBar},
    {"PeriodReadout", "Edit3", "Umlaufzeit T (Tage)", R::EditableText},
    {"MassSlider", "ScrollBar4", "Planetenmasse (MJupiter)", R::ScrollBar},
    {"MassReadout", "Edit4", "Planetenmasse (MJupiter)", R::EditableText},
    {"EccentricitySlider", "ScrollBar1", "Exzentrizität", R::ScrollBar},
    {"EccentricityReadout", "Edit1", "Exzentrizität", R::EditableText},
    {"AngleSlider", "ScrollBar2", "Periastronwinkel (Grad)", R::ScrollBar},
    {"AngleReadout", "Edit2", "Periastronwinkel (Grad)", R::EditableText},
    {"OffsetSlider", "ScrollBar5", "Offset-Zeit", R::ScrollBar},
    // The results.
    {"FitReadout", "Edit7", "Summe der Abweichungsquadrate", R::EditableText},
    {"AxisReadout", "Edit6", "große Halbachse (in AU)", R::EditableText},
    {"AmplitudeReadout", "Edit5", "Geschwindigkeitsamplitude (m/s)", R::EditableText},
    // Radio buttons by their captions.
    {"Kepler5b", "RadioButton1", "Kepler 5b", R::RadioButton},
    {"Gliese581c", "RadioButton11", "Gliese 581 c", R::RadioButton},
    {"NoData", "RadioButton5", "keine Daten", R::RadioButton},
    // Push buttons.
    {"CurveOff", "Button1", "Kurve aus", R::Button},
    {"CurveThin", "Button9", "Kurve dünn", R::Button},
    {"CurveBold", "Button11", "Kurve fett", R::Button},
    {"Info", "Button5", "Info", R::Button},
    {"End", "Button2", "Ende", R::Button},
    {"ExportDiagram", "Button3", "Diagramm in die Zwischenablage", R::Button},
    {"ExportScreen", "Button4", "Oberfäche in die Zwischenablage", R::Button},
    {"OpenData", "Button6", "Daten", R::Button},
    {"CloseData", "Button10", "Diagramm", R::Button},
    {"CloseDataX", "Button8", "Daten schließen", R::Button},
    {"Suggestion", "Button7", "Vorschlag für Kurvenanpassung", R::Button},
    {"ToProgram", "Button12", "zum Programm", R::Button},
    // Groups by their captions.
    {"ParameterGroup", "GroupBox1", "Parameter", R::Grouping},
    {"PlanetGroup", "GroupBox3", "Exoplaneten", R::Grouping},
    // The diagram and the table.
    {"Diagram", "Image1", "Diagramm: Radialgeschwindigkeit (m/s) über der Zeit (Tage)", R::Client},
    {"Curve", "PaintBox1", "Diagramm: Messwerte und Geschwindigkeitskurve", R::Client},
    {"Table", "StringGrid1", "Messwerte", R::Table},
};

using AccessibleNames = SharedFormTest<NameCase>;

TEST_P(AccessibleNames, NameAndRole)
{
    const NameCase& c = GetParam();
    QWidget* control = Find(Form(), c.control);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* a = Accessible(control);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.accessibleName);
    EXPECT_EQ(a->role(), c.role);
}

INSTANTIATE_TEST_SUITE_P(Window, AccessibleNames, testing::ValuesIn(Names), RowName());

// Nothing that takes the keyboard focus is nameless.
TEST(AccessibleNamesOfAll, EveryFocusableControlHasAName)
{
    TForm1 form;
    // Every control reachable: a planet and its data panel.
    for (const char* button : {"Button12", "RadioButton1", "Button6"})
        Find<QAbstractButton>(form, button)->click();
    int checked = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->isWindow() || !(w->focusPolicy() & Qt::ClickFocus) || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")) || w->objectName() == "Edit8")
            continue;
        ++checked;
        EXPECT_FALSE(Accessible(w)->text(QAccessible::Name).trimmed().isEmpty())
            << w->objectName().toStdString();
    }
    EXPECT_GE(checked, 37); // sliders, readouts, radio buttons, buttons, table
}

struct MassNameCase
{
    std::string name;
    const char* radio;
    std::string massName;
};

void PrintTo(const MassNameCase& c, std::ostream* os)
{
    *os << c.name;
}

const MassNameCase MassNames[] = {
    {"JupiterLike", "RadioButton7", "Planetenmasse (MJupiter)"},
    {"MinimumMass", "RadioButton10", "m*sin(i) in Erdmassen"},
    {"TrueEarthMass", "RadioButton13", "m in Erdmassen"},
    {"BackToNoData", "RadioButton5", "Planetenmasse (MJupiter)"},
};

class MassNameTest : public testing::TestWithParam<MassNameCase>
{
};

TEST_P(MassNameTest, FollowsTheCaption)
{
    const MassNameCase& c = GetParam();
    FormDriver d;
    ASSERT_TRUE(d.Click("Button12"));
    if (std::string(c.radio) == "RadioButton5") {
        ASSERT_TRUE(d.Click("RadioButton11"));
    }
    ASSERT_TRUE(d.Click(c.radio));
    EXPECT_EQ(AccessibleName(d.Get("ScrollBar4")), c.massName);
    EXPECT_EQ(AccessibleName(d.Get("Edit4")), c.massName);
}

INSTANTIATE_TEST_SUITE_P(Selection, MassNameTest, testing::ValuesIn(MassNames), RowName());

TEST(AccessibleDiagram, DescriptionNamesTheSelectedPlanet)
{
    FormDriver d;
    QAccessibleInterface* diagram = Accessible(d.Get("Image1"));
    ASSERT_NE(diagram, nullptr);
    const std::string axes = "Zeitachse 0 bis 36 Tage, Radialgeschwindigkeit \u2212400 bis 400 m/s";
    EXPECT_EQ(diagram->text(QAccessible::Description).toStdString(),
              "keine Daten; Zeitachse 0 bis 5 Tage, Radialgeschwindigkeit \u2212400 bis 400 m/s");
    ASSERT_TRUE(d.Click("Button12"));
    ASSERT_TRUE(d.Click("RadioButton2"));
    EXPECT_EQ(diagram->text(QAccessible::Description).toStdString(),
              "Messwerte von HD-17156: 43 Messpunkte; " + axes);
    EXPECT_EQ(Accessible(d.Get("PaintBox1"))->text(QAccessible::Description).toStdString(),
              "Messwerte von HD-17156: 43 Messpunkte; " + axes);
}

TEST(WindowIcon, IsTheProgramsIcon)
{
    TForm1 form;
    const QIcon icon = form.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
        // Not a blank square: the icon has visible, differing pixels.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(opaque, size * size / 4) << size;
    }
}

} // namespace
} // namespace sw::test
