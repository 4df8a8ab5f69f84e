// The window's layout as loaded and after FormCreate: every control's class,
// parent, bounds, caption, visibility, enabled state, font and colours; the
// slider ranges and steps.
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "ui/AutoSizeLabel.h"
#include "ui/EtchedGroupBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <ostream>
#include <string>

namespace sw::test {
namespace {

// ---------------------------------------------------------------------------
// Controls with fixed bounds.

struct ControlRow
{
    std::string name;
    const char* className; // the control's class (or a base of it)
    std::string parent;    // "Client" for the window's own controls
    int left, top, width, height;
    QString caption; // button and group captions, edit texts; ignored when null
    bool visible;    // not hidden (as seen within its parent)
    bool enabled;
};

void PrintTo(const ControlRow& row, std::ostream* os)
{
    *os << row.name;
}

const QString None; // a null caption: not checked

const ControlRow Controls[] = {
    // The window's own controls.
    {"Image1", "sw::PictureBox", "Client", 8, 8, 740, 500, None, true, true},
    {"PaintBox1", "sw::PaintBox", "Client", 48, 8, 698, 500, None, true, true},
    {"GroupBox1", "sw::EtchedGroupBox", "Client", 8, 512, 740, 193, " Parameter ", true, true},
    {"GroupBox2", "sw::EtchedGroupBox", "Client", 752, 512, 265, 193, " Ergebnisse ", true, true},
    {"GroupBox3", "sw::EtchedGroupBox", "Client", 752, 176, 265, 332, " Exoplaneten ", true, true},
    {"GroupBox4", "sw::EtchedGroupBox", "Client", 752, 8, 265, 97, " Steuerung ", true, true},
    {"Panel1", "sw::BevelPanel", "Client", 8, 8, 740, 500, None, false, true},
    {"GroupBox5", "sw::EtchedGroupBox", "Client", 752, 107, 265, 65, " Zwischenspeicher ", true,
     true},
    {"Panel3", "sw::BevelPanel", "Client", 8, 8, 1017, 697, None, true, true},
    {"Panel2", "sw::BevelPanel", "Client", 320, 16, 121, 25, None, true, true},
    // " Parameter "
    {"ScrollBar3", "QScrollBar", "GroupBox1", 208, 29, 409, 12, None, true, true},
    {"Edit3", "sw::ReadoutEdit", "GroupBox1", 632, 26, 65, 19, "", true, true},
    {"ScrollBar4", "QScrollBar", "GroupBox1", 208, 61, 409, 12, None, true, true},
    {"Edit4", "sw::ReadoutEdit", "GroupBox1", 632, 58, 65, 19, "", true, true},
    {"ScrollBar1", "QScrollBar", "GroupBox1", 208, 93, 409, 12, None, true, true},
    {"Edit1", "sw::ReadoutEdit", "GroupBox1", 632, 90, 65, 19, "", true, true},
    {"ScrollBar2", "QScrollBar", "GroupBox1", 208, 125, 409, 12, None, true, true},
    {"Edit2", "sw::ReadoutEdit", "GroupBox1", 632, 122, 65, 19, "", true, true},
    {"ScrollBar5", "QScrollBar", "GroupBox1", 208, 157, 409, 12, None, true, true},
    {"Edit8", "QLineEdit", "GroupBox1", 624, 160, 97, 24, "Edit8", false, true},
    // " Ergebnisse "
    {"Edit7", "sw::ReadoutEdit", "GroupBox2", 72, 45, 105, 26, "          ", true, true},
    {"Edit6", "sw::ReadoutEdit", "GroupBox2", 88, 108, 73, 19, "", true, true},
    {"Edit5", "sw::ReadoutEdit", "GroupBox2", 88, 160, 73, 19, "", true, true},
    // " Exoplaneten "
    {"RadioButton1", "QRadioButton", "GroupBox3", 16, 52, 113, 17, "Kepler 5b", true, true},
    {"RadioButton2", "QRadioButton", "GroupBox3", 144, 52, 113, 17, "HD 17156 b", true, true},
    {"RadioButton3", "QRadioButton", "GroupBox3", 16, 78, 113, 17, "XO-3b", true, true},
    {"RadioButton4", "QRadioButton", "GroupBox3", 144, 78, 113, 17, "Corot-10b", true, true},
    {"RadioButton6", "QRadioButton", "GroupBox3", 16, 104, 113, 17, "HAT-P-14b", true, true},
    {"RadioButton7", "QRadioButton", "GroupBox3", 144, 104, 105, 17, "HAT-P-2b", true, true},
    {"RadioButton8", "QRadioButton", "GroupBox3", 16, 130, 113, 17, "HD 80606", true, true},
    {"RadioButton9", "QRadioButton", "GroupBox3", 144, 130, 97, 17, "Corot-9b", true, true},
    {"RadioButton10", "QRadioButton", "GroupBox3", 16, 196, 113, 17, "Proxima C.-b", true, true},
    {"RadioButton11", "QRadioButton", "GroupBox3", 144, 196, 105, 17, "Gliese 581 c", true, true},
    {"RadioButton12", "QRadioButton", "GroupBox3", 16, 220, 113, 17, "HD 85512 b", true, true},
    {"RadioButton15", "QRadioButton", "GroupBox3", 144, 220, 113, 17, "Gliese 686 b", true, true},
    {"RadioButton13", "QRadioButton", "GroupBox3", 16, 244, 113, 17, "LHS 1140 b", true, true},
    {"RadioButton5", "QRadioButton", "GroupBox3", 144, 244, 113, 17, "keine Daten", true, true},
    {"Button6", "QPushButton", "GroupBox3", 16, 288, 97, 24, "Daten ", true, false},
    {"Button10", "QPushButton", "GroupBox3", 16, 288, 97, 25, "Diagramm", false, true},
    {"Button7", "sw::WrapButton", "GroupBox3", 128, 282, 121, 33, "Vorschlag für Kurvenanpassung",
     true, true},
    // " Steuerung "
    {"Button1", "QPushButton", "GroupBox4", 24, 24, 105, 17, "Kurve --> aus", true, true},
    {"Button9", "QPushButton", "GroupBox4", 24, 48, 105, 17, "Kurve --> dünn", true, true},
    {"Button11", "QPushButton", "GroupBox4", 24, 72, 105, 17, "Kurve --> fett", true, true},
    {"Button5", "QPushButton", "GroupBox4", 168, 24, 73, 25, "Info", true, true},
    {"Button2", "QPushButton", "GroupBox4", 168, 64, 73, 25, "Ende", true, true},
    // " Zwischenspeicher "
    {"Button3", "QPushButton", "GroupBox5", 18, 29, 103, 20, "Diagramm", true, true},
    {"Button4", "QPushButton", "GroupBox5", 138, 29, 103, 20, "Oberfäche", true, true},
    // The data panel: info cards in painting order, the table, the close box.
    {"Image2", "sw::PictureBox", "Panel1", 168, 16, 445, 161, None, true, true},
    {"Image3", "sw::PictureBox", "Panel1", 168, 16, 445, 161, None, true, true},
    {"Image4", "sw::PictureBox", "Panel1", 168, 16, 445, 161, None, true, true},
    {"Image5", "sw::PictureBox", "Panel1", 168, 16, 445, 161, None, true, true},
    {"Image6", "sw::PictureBox", "Panel1", 168, 16, 445, 161, None, true, true},
    {"Image8", "sw::PictureBox", "Panel1", 168, 16, 445, 161, None, true, true},
    {"Image10", "sw::PictureBox", "Panel1", 168, 16, 445, 159, None, false, true},
    {"Image11", "sw::PictureBox", "Panel1", 168, 16, 445, 160, None, false, true},
    {"Image9", "sw::PictureBox", "Panel1", 168, 16, 445, 160, None, true, true},
    {"Image12", "sw::PictureBox", "Panel1", 168, 16, 445, 160, None, true, true},
    {"Image13", "sw::PictureBox", "Panel1", 168, 16, 445, 160, None, true, true},
    {"Image14", "sw::PictureBox", "Panel1", 168, 16, 445, 160, None, true, true},
    {"Image15", "sw::PictureBox", "Panel1", 168, 16, 445, 160, None, false, true},
    {"StringGrid1", "sw::StringGrid", "Panel1", 168, 184, 445, 300, None, true, true},
    {"Button8", "QPushButton", "Panel1", 704, 8, 25, 25, "X", true, true},
    // The info panel.
    {"Image7", "sw::PictureBox", "Panel3", 8, 8, 1000, 650, None, true, true},
    {"Button12", "QPushButton", "Panel3", 448, 664, 153, 25, "zum Programm", true, true},
};

QString CaptionOf(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return {};
}

using ControlLayout = SharedFormTest<ControlRow>;

TEST_P(ControlLayout, MatchesTheLayoutTable)
{
    const ControlRow& row = GetParam();
    QWidget* w = Find(Form(), row.name);
    ASSERT_NE(w, nullptr) << row.name;
    EXPECT_TRUE(w->inherits(row.className)) << w->metaObject()->className();
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName().toStdString(), row.parent);
    EXPECT_EQ(w->geometry(), QRect(row.left, row.top, row.width, row.height));
    if (!row.caption.isNull()) {
        EXPECT_EQ(CaptionOf(w), row.caption);
    }
    EXPECT_EQ(!w->isHidden(), row.visible);
    EXPECT_EQ(w->isEnabled(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(Window, ControlLayout, testing::ValuesIn(Controls), RowName());

// ---------------------------------------------------------------------------
// Labels: fixed left, top and height; the width follows the caption.

struct LabelRow
{
    std::string name;
    std::string parent;
    int left, top, height;
    QString caption; // after FormCreate
    int pixels;
    bool bold;
    QColor text;
    QColor background;
    int rightLimit; // the caption must end at or before this column (parent coordinates)
};

void PrintTo(const LabelRow& row, std::ostream* os)
{
    *os << row.name;
}

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Group(65, 65, 65);
const QColor Diagram(238, 238, 238);

const LabelRow Labels[] = {
    // The caption must stop short of the control to its right.
    {"Label3", "GroupBox1", 32, 25, 16, "Umlaufzeit  T", 13, true, White, Group, 128},
    {"Label12", "GroupBox1", 128, 27, 13, "( Tage )", 11, false, White, Group, 208},
    {"Label4", "GroupBox1", 32, 57, 16, "Planetenmasse", 13, true, White, Group, 144},
    {"Label13", "GroupBox1", 144, 59, 13, "(  MJupiter )", 11, false, White, Group, 208},
    {"Label1", "GroupBox1", 32, 89, 16, "Exzentrizität", 13, true, White, Group, 208},
    {"Label2", "GroupBox1", 32, 121, 16, "Periastronwinkel", 13, true, White, Group, 152},
    {"Label11", "GroupBox1", 152, 123, 13, "( Grad )", 11, false, White, Group, 208},
    {"Label5", "GroupBox1", 32, 153, 16, "Offset - Zeit", 13, true, White, Group, 208},
    // Inside the group's frame (265 wide, frame lines at 263 and 264).
    {"Label8", "GroupBox2", 16, 25, 16, "Summe der Abweichungsquadrate", 13, true, White, Group,
     263},
    {"Label6", "GroupBox2", 40, 89, 16, "große Halbachse (in AU)", 13, true, White, Group, 263},
    {"Label7", "GroupBox2", 16, 140, 16, "Geschwindigkeitsamplitude (m/s)", 13, true, White, Group,
     263},
    {"Label10", "GroupBox3", 72, 24, 16, "Jupiterähnlich", 13, true, White, Group, 263},
    {"Label14", "GroupBox3", 88, 168, 16, "Erdähnlich", 13, true, White, Group, 263},
    // The title label: twelve blanks until a planet is chosen.
    {"Label9", "Panel2", 0, 2, 16, "            ", 13, true, Black, Diagram, 121},
};

using LabelLayout = SharedFormTest<LabelRow>;

TEST_P(LabelLayout, SizesItselfToItsCaption)
{
    const LabelRow& row = GetParam();
    auto* label = Find<AutoSizeLabel>(Form(), row.name);
    ASSERT_NE(label, nullptr) << row.name;
    EXPECT_EQ(label->parentWidget()->objectName().toStdString(), row.parent);
    EXPECT_EQ(label->text(), row.caption);
    EXPECT_EQ(label->x(), row.left);
    EXPECT_EQ(label->y(), row.top);
    EXPECT_EQ(label->height(), row.height);
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(row.caption));
    EXPECT_LE(label->geometry().right() + 1, row.rightLimit) << "caption runs into its neighbour";
    EXPECT_FALSE(label->isHidden());
}

TEST_P(LabelLayout, FontAndColours)
{
    const LabelRow& row = GetParam();
    auto* label = Find<QLabel>(Form(), row.name);
    ASSERT_NE(label, nullptr);
    const QFont font = label->font();
    EXPECT_EQ(font.family(), Assets::SansFamily());
    EXPECT_EQ(font.pixelSize(), row.pixels);
    EXPECT_EQ(font.bold(), row.bold);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(Rgb(label->palette().color(QPalette::WindowText)), Rgb(row.text));
    EXPECT_EQ(Rgb(label->palette().color(QPalette::Window)), Rgb(row.background));
    EXPECT_TRUE(label->autoFillBackground()) << "labels paint an opaque background";
}

INSTANTIATE_TEST_SUITE_P(Window, LabelLayout, testing::ValuesIn(Labels), RowName());

TEST(CreditLine, FitsItsPlaceOnTheInfoPanel)
{
    TForm1 form;
    auto* label = Find<AutoSizeLabel>(form, "Label15");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget()->objectName(), QStringLiteral("Panel3"));
    EXPECT_EQ(label->pos(), QPoint(776, 668));
    EXPECT_EQ(label->height(), 13);
    EXPECT_FALSE(label->text().trimmed().isEmpty());
    EXPECT_LE(label->width(), 224);
    EXPECT_EQ(label->font().pixelSize(), 11);
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(Rgb(label->palette().color(QPalette::WindowText)), Rgb(White));
}

// ---------------------------------------------------------------------------
// Fonts of the other controls (all in the sans face, upright).

struct FontRow
{
    std::string name;
    int pixels;
    bool bold;
};

void PrintTo(const FontRow& row, std::ostream* os)
{
    *os << row.name;
}

const FontRow Fonts[] = {
    {"Form1", 11, false},        {"Edit1", 11, true},        {"Edit2", 11, true},
    {"Edit3", 11, true},         {"Edit4", 11, true},        {"Edit5", 11, true},
    {"Edit6", 11, true},         {"Edit7", 16, true},        {"Edit8", 13, true},
    {"RadioButton1", 13, true},  {"RadioButton5", 13, true}, {"RadioButton7", 13, true},
    {"RadioButton15", 13, true}, {"Button1", 11, true},      {"Button9", 11, true},
    {"Button11", 11, true},      {"Button5", 13, true},      {"Button2", 13, true},
    {"Button3", 11, true},       {"Button4", 11, true},      {"Button6", 13, true},
    {"Button10", 13, true},      {"Button7", 11, false},     {"Button8", 13, true},
    {"Button12", 13, true},      {"StringGrid1", 13, false},
};

using ControlFont = SharedFormTest<FontRow>;

TEST_P(ControlFont, FaceSizeAndWeight)
{
    const FontRow& row = GetParam();
    QWidget* w = row.name == "Form1" ? &Form() : Find(Form(), row.name);
    ASSERT_NE(w, nullptr) << row.name;
    const QFont font = w->font();
    EXPECT_EQ(font.family(), Assets::SansFamily());
    EXPECT_EQ(font.pixelSize(), row.pixels);
    EXPECT_EQ(font.bold(), row.bold);
    EXPECT_FALSE(font.italic());
}

INSTANTIATE_TEST_SUITE_P(Window, ControlFont, testing::ValuesIn(Fonts), RowName());

// ---------------------------------------------------------------------------
// Colours of windows, groups, panels, radio buttons and readouts.

struct ColourRow
{
    std::string name;
    QPalette::ColorRole role;
    QColor colour;
};

void PrintTo(const ColourRow& row, std::ostream* os)
{
    *os << row.name;
}

const ColourRow Colours[] = {
    {"Form1_Background", QPalette::Window, {89, 89, 89}},
    {"Client_Background", QPalette::Window, {89, 89, 89}},
    {"GroupBox1_Background", QPalette::Window, Group},
    {"GroupBox2_Background", QPalette::Window, Group},
    {"GroupBox3_Background", QPalette::Window, Group},
    {"GroupBox4_Background", QPalette::Window, Group},
    {"GroupBox5_Background", QPalette::Window, Group},
    {"Panel1_Background", QPalette::Window, Group},
    {"Panel3_Background", QPalette::Window, Group},
    {"RadioButton1_Text", QPalette::WindowText, White},
    {"RadioButton7_Background", QPalette::Window, Group},
    {"RadioButton13_Text", QPalette::WindowText, White},
    {"RadioButton5_Text", QPalette::WindowText, {0, 255, 255}},
    {"RadioButton5_Background", QPalette::Window, Group},
    {"Edit1_Text", QPalette::Text, Black},
    {"Edit1_Background", QPalette::Base, White},
    {"Edit4_Text", QPalette::Text, Black},
    {"Edit5_Background", QPalette::Base, White},
    {"Edit6_Text", QPalette::Text, Black},
    {"Edit7_Text", QPalette::Text, {0, 0, 128}},
    {"Edit7_Background", QPalette::Base, {192, 192, 192}},
    {"StringGrid1_Text", QPalette::Text, Black},
};

using ControlColour = SharedFormTest<ColourRow>;

TEST_P(ControlColour, PaletteRole)
{
    const ColourRow& row = GetParam();
    const std::string name = row.name.substr(0, row.name.find('_'));
    QWidget* w = name == "Form1" ? &Form() : Find(Form(), name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(Rgb(w->palette().color(row.role)), Rgb(row.colour));
}

INSTANTIATE_TEST_SUITE_P(Window, ControlColour, testing::ValuesIn(Colours), RowName());

TEST(GroupCaption, RoundedItalicFaceInTheCaptionColour)
{
    TForm1 form;
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"}) {
        auto* group = Find<EtchedGroupBox>(form, name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->CaptionFont().family(), Assets::RoundedFamily()) << name;
        EXPECT_EQ(group->CaptionFont().pixelSize(), 15) << name;
        EXPECT_TRUE(group->CaptionFont().italic()) << name;
        EXPECT_EQ(Rgb(group->CaptionColor()), "151,255,255") << name;
        EXPECT_EQ(group->CaptionRect().topLeft(), QPoint(8, 0)) << name;
    }
}

// ---------------------------------------------------------------------------
// Sliders.

struct SliderRow
{
    std::string name;
    int min, max, position, arrowStep, pageStep;
};

void PrintTo(const SliderRow& row, std::ostream* os)
{
    *os << row.name;
}

const SliderRow Sliders[] = {
    {"ScrollBar1", 0, 950, 0, 1, 10},
    {"ScrollBar2", 0, 3600, 0, 1, 10},
    {"ScrollBar3", 100, 120000, 4000, 1, 100},
    {"ScrollBar4", 100, 15000, 1000, 1, 10},
    {"ScrollBar5", -900000, 600000, 0, 200, 1000},
};

using SliderLayout = SharedFormTest<SliderRow>;

TEST_P(SliderLayout, RangeStartAndSteps)
{
    const SliderRow& row = GetParam();
    auto* slider = Find<QScrollBar>(Form(), row.name);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->minimum(), row.min);
    EXPECT_EQ(slider->maximum(), row.max);
    EXPECT_EQ(slider->value(), row.position);
    EXPECT_EQ(slider->singleStep(), row.arrowStep);
    EXPECT_EQ(slider->pageStep(), row.pageStep);
    EXPECT_TRUE(slider->hasTracking()) << "every intermediate drag position is a change";
    EXPECT_TRUE(slider->focusPolicy() & Qt::TabFocus);
}

INSTANTIATE_TEST_SUITE_P(Window, SliderLayout, testing::ValuesIn(Sliders), RowName());

} // namespace
} // namespace sw::test
