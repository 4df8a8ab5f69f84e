// The window's layout as loaded and after FormCreate: every control of the
// window definition with its class, parent, bounds, caption, visibility and
// enabled state; the labels' widths, fonts and colours; the slider ranges and
// steps.
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"
#include "ui/AutoSizeLabel.h"
#include "ui/EtchedGroupBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// ---------------------------------------------------------------------------
// Every control as the window definition lays it out (the definition itself
// is checked against the layout tables in tests/program): its class, parent,
// bounds (a label's width follows its caption), caption, visibility and
// enabled state at start.

struct ControlRow
{
    std::string name;
    // Points into the list that Form1() returns, so that list must stay in place for as long as
    // the rows are used.
    const ControlDefinition* control;
};

void PrintTo(const ControlRow& row, std::ostream* os)
{
    *os << row.name;
}

// ValuesIn calls this while the tests are being registered, so it reads only the definition and no
// window. A control added to the definition gets its own test without a change here.
std::vector<ControlRow> DefinedControls()
{
    std::vector<ControlRow> rows;
    for (const ControlDefinition& control : Form1().Controls)
        rows.push_back({std::string(control.Name), &control});
    return rows;
}

// The control's class (or a base of it) for each kind.
const char* ClassOf(const ControlDefinition& control)
{
    // The names go to QObject::inherits, which compares them as text, so the namespace must be
    // part of them. A class without Q_OBJECT would be known only by its base's name.
    switch (control.Kind) {
    case ControlKind::Group:
        return "sw::EtchedGroupBox";
    case ControlKind::Label:
        return "sw::AutoSizeLabel";
    case ControlKind::Slider:
        return "QScrollBar";
    case ControlKind::Readout:
        return "sw::ReadoutEdit";
    case ControlKind::Edit:
        return "QLineEdit";
    case ControlKind::Radio:
        return "QRadioButton";
    case ControlKind::Button:
        return control.Has(ControlFlags::Wrap) ? "sw::WrapButton" : "QPushButton";
    case ControlKind::Diagram:
    case ControlKind::Picture:
        return "sw::PictureBox";
    case ControlKind::PaintBox:
        return "sw::PaintBox";
    case ControlKind::Panel:
        return "sw::BevelPanel";
    case ControlKind::Grid:
        return "sw::StringGrid";
    }
    // Reached only for a kind the switch does not handle. No class has an empty name, so the test
    // fails for such a control instead of passing unnoticed.
    return "";
}

// Radio buttons and push buttons share the QAbstractButton branch. A widget of any other class
// than the three tested gives an empty string, not an error.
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

// Only reads the form, so the result of one row does not depend on the rows before it.
TEST_P(ControlLayout, MatchesTheLayoutTable)
{
    const ControlDefinition& control = *GetParam().control;
    QWidget* w = Find(Form(), GetParam().name);
    ASSERT_NE(w, nullptr) << GetParam().name;
    EXPECT_TRUE(w->inherits(ClassOf(control))) << w->metaObject()->className();
    ASSERT_NE(w->parentWidget(), nullptr);
    // An empty parent in the definition means that the control sits directly on "Client".
    EXPECT_EQ(w->parentWidget()->objectName().toStdString(),
              control.Parent.empty() ? std::string("Client") : std::string(control.Parent));
    const Bounds& b = control.BoundsIn(Arrangement::Desktop);
    // A label's width comes from its caption and font, so the defined width is not compared here;
    // LabelLayout checks it against the font metrics.
    if (control.Kind == ControlKind::Label) {
        EXPECT_EQ(w->pos(), QPoint(b.Left, b.Top));
        EXPECT_EQ(w->height(), b.Height);
    } else {
        EXPECT_EQ(w->geometry(), QRect(b.Left, b.Top, b.Width, b.Height));
    }
    switch (control.Kind) {
    case ControlKind::Group:
    case ControlKind::Radio:
    case ControlKind::Button:
    case ControlKind::Edit:
        // The caption is passed with its length, so it need not end in a zero byte, and it is
        // decoded as UTF-8 because of the umlauts.
        EXPECT_EQ(CaptionOf(w), QString::fromUtf8(control.Caption.data(),
                                                  static_cast<qsizetype>(control.Caption.size())));
        break;
    case ControlKind::Readout:
        // Empty after FormCreate, the sum of squares ten blanks: the start
        // view's readouts.
        EXPECT_EQ(CaptionOf(w).toStdString(),
                  Form().State().View().Readouts.at(static_cast<std::size_t>(control.Shows.Index)));
        break;
    // The remaining kinds have no caption that CaptionOf could read; label texts are compared in
    // LabelLayout.
    default:
        break;
    }
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false for
    // a control whose window or parent is not shown.
    EXPECT_EQ(w->isHidden(), control.Has(ControlFlags::Hidden));
    // Only "Daten " waits for a planet.
    EXPECT_EQ(w->isEnabled(), control.Shows.Field != ViewField::DataButton);
}

INSTANTIATE_TEST_SUITE_P(Window, ControlLayout, testing::ValuesIn(DefinedControls()), RowName());

// ---------------------------------------------------------------------------
// Labels: fixed left, top and height; the width follows the caption.

struct LabelRow
{
    std::string name;
    std::string parent;
    // In the parent's coordinates, like x() and y() of the label.
    int left, top, height;
    QString caption; // after FormCreate
    // The font's pixel size, not the label's width.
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
// The same grey that the diagram export has behind its caption, so the title label does not stand
// out from the diagram.
const QColor Diagram(238, 238, 238);

// Where a second label follows on the same line, the limit is that label's left edge: Label3 must
// end by 128, where Label12 starts, and Label4 by 144, where Label13 starts.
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
    // Measured with the label's own font, so no pixel width has to be listed. Blanks count as
    // well, which gives the twelve blanks of Label9 a width.
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(row.caption));
    // right() is the last column inside the label, so one more is the first free column. Label3
    // starts at 32 with a limit of 128 and may be at most 96 wide: 32 + 96 - 1 = 127, plus 1 is
    // 128.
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
    // Rgb turns a colour into text such as "151,255,255", so a failure shows readable numbers and
    // other properties of the QColor play no part.
    EXPECT_EQ(Rgb(label->palette().color(QPalette::WindowText)), Rgb(row.text));
    EXPECT_EQ(Rgb(label->palette().color(QPalette::Window)), Rgb(row.background));
    // The palette's Window colour is painted only when this is set. Without it the colour check
    // above would pass while the parent showed through.
    EXPECT_TRUE(label->autoFillBackground()) << "labels paint an opaque background";
}

INSTANTIATE_TEST_SUITE_P(Window, LabelLayout, testing::ValuesIn(Labels), RowName());

// Label15 is tested apart from the table because its wording is left open: it only has to be more
// than blanks and fit its place.
TEST(CreditLine, FitsItsPlaceOnTheInfoPanel)
{
    TForm1 form;
    auto* label = Find<AutoSizeLabel>(form, "Label15");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget()->objectName(), QStringLiteral("Panel3"));
    EXPECT_EQ(label->pos(), QPoint(776, 668));
    EXPECT_EQ(label->height(), 13);
    EXPECT_FALSE(label->text().trimmed().isEmpty());
    // 776 + 224 = 1000, so the line must end at or before column 1000 of the panel.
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

// Bold is the rule here; the window, Button7 and StringGrid1 are the exceptions. A control that
// merely inherits the window's font would be 11 pixels and not bold.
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
    // "Form1" stands for the window itself, which is taken directly; the other names are looked up
    // inside it.
    QWidget* w = row.name == "Form1" ? &Form() : Find(Form(), row.name);
    ASSERT_NE(w, nullptr) << row.name;
    const QFont font = w->font();
    EXPECT_EQ(font.family(), Assets::SansFamily());
    // pixelSize() is -1 for a font set in points, so this also fails when a font would change with
    // the screen's resolution.
    EXPECT_EQ(font.pixelSize(), row.pixels);
    EXPECT_EQ(font.bold(), row.bold);
    EXPECT_FALSE(font.italic());
}

INSTANTIATE_TEST_SUITE_P(Window, ControlFont, testing::ValuesIn(Fonts), RowName());

// ---------------------------------------------------------------------------
// Colours of windows, groups, panels, radio buttons and readouts.

struct ColourRow
{
    // The control's name, an underscore and what is checked. The second part keeps the test names
    // distinct when a control has two rows, as Edit1 does.
    std::string name;
    // Edits take their colours from Text and Base, while windows, groups and radio buttons use
    // WindowText and Window; the wrong role would read an unrelated colour.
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
    // "Edit1_Text" has its underscore at index 5, so the first five characters, "Edit1", name the
    // control. Without an underscore find() gives npos and the whole name is used.
    const std::string name = row.name.substr(0, row.name.find('_'));
    QWidget* w = name == "Form1" ? &Form() : Find(Form(), name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(Rgb(w->palette().color(row.role)), Rgb(row.colour));
}

INSTANTIATE_TEST_SUITE_P(Window, ControlColour, testing::ValuesIn(Colours), RowName());

// The caption has a font and colour of its own, read through the group box's methods; the widget's
// font() and palette would not show them.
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
        // Only the corner is fixed, since the caption's size depends on its text and font.
        EXPECT_EQ(group->CaptionRect().topLeft(), QPoint(8, 0)) << name;
    }
}

// ---------------------------------------------------------------------------
// Sliders.

struct SliderRow
{
    std::string name;
    // The position is the value at start, which need not be the minimum: ScrollBar3 starts at 4000
    // in a range from 100.
    int min, max, position, arrowStep, pageStep;
};

void PrintTo(const SliderRow& row, std::ostream* os)
{
    *os << row.name;
}

// ScrollBar5 is the only one with a negative range. Its 0 lies inside the range, and one page of
// 1000 equals five arrow steps of 200.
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
    // Qt limits a value to the range in force when it is set, so setting the position before the
    // range could leave a wrong start value here.
    EXPECT_EQ(slider->value(), row.position);
    EXPECT_EQ(slider->singleStep(), row.arrowStep);
    EXPECT_EQ(slider->pageStep(), row.pageStep);
    // Without tracking, Qt reports a dragged slider's new value only on release, and the window
    // would not follow the drag.
    EXPECT_TRUE(slider->hasTracking()) << "every intermediate drag position is a change";
    // A tab stop, but not beneath the info panel at start.
    EXPECT_EQ(slider->focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(Window, SliderLayout, testing::ValuesIn(Sliders), RowName());

} // namespace
} // namespace sw::test
