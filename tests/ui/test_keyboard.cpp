// The keyboard on the real window: key events go to the window as the
// platform delivers them and reach the control with the focus. The arrows
// move the horizontal sliders the way their thumbs move, the other slider
// keys keep the scroll bar's meaning, a focused slider shows its focus, and
// Enter and Return click a focused push button as Space does. A control that
// a panel covers takes no focus and no keys; an opened panel takes the focus
// and gives it back; Escape closes the data panel.
#include "FormDriver.h"
#include "program/Program.h"
#include "ui/Slider.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// A shown window that has the keyboard focus, left at the diagram (the info
// panel closed) with "Kepler 5b" selected.
class KeyboardWindow : public FormDriver
{
public:
    KeyboardWindow()
    {
        QApplication::setActiveWindow(&form);
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_TRUE(Click("Button12"));
        EXPECT_TRUE(Click("RadioButton1"));
        QApplication::processEvents();
    }

    // Puts the focus on a control as a click or Tab would.
    void Focus(const std::string& name)
    {
        QWidget* w = Get(name);
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), w) << name;
    }

    // ScrollBar1 .. ScrollBar5.
    std::array<int, 5> Positions() const
    {
        std::array<int, 5> p{};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = Get<QScrollBar>("ScrollBar" + std::to_string(i + 1))->value();
        return p;
    }

    // A key pressed and released on the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
        QApplication::processEvents();
    }
};

// The name of the control that has the focus; empty for none.
std::string Focused()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? OwnerName(focus) : std::string();
}

// --- covered controls ----------------------------------------------------------

// A shown window with the keyboard focus as the program starts: the info
// panel over everything.
class StartWindow : public FormDriver
{
public:
    StartWindow()
    {
        QApplication::setActiveWindow(&form);
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        QApplication::processEvents();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
        QApplication::processEvents();
    }

    // The controls the focus visits on count presses of Tab, in order, each
    // once.
    std::vector<std::string> TabStops(int count)
    {
        std::vector<std::string> visited;
        for (int k = 0; k < count; ++k) {
            Key(Qt::Key_Tab);
            const std::string name = Focused();
            if (std::find(visited.begin(), visited.end(), name) == visited.end())
                visited.push_back(name);
        }
        return visited;
    }

    std::array<int, 5> Positions() const
    {
        std::array<int, 5> p{};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = Get<QScrollBar>("ScrollBar" + std::to_string(i + 1))->value();
        return p;
    }
};

TEST(CoveredControls, AtStartTabReachesOnlyTheInfoPanel)
{
    StartWindow w;
    EXPECT_EQ(Focused(), "Button12") << "the info panel has the focus";
    EXPECT_EQ(w.TabStops(45), std::vector<std::string>{"Button12"});
    for (const char* name : {"ScrollBar1", "Edit7", "RadioButton5", "Button2", "Button3"})
        EXPECT_EQ(w.Get(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST(CoveredControls, WithAnEntryTabReachesEveryShownControlInOrder)
{
    StartWindow w;
    EXPECT_TRUE(w.Click("Button12"));
    EXPECT_TRUE(w.Click("RadioButton1"));
    w.Get("Button4")->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> expected = {
        "ScrollBar1",   "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "Edit1",
        "Edit2",        "Edit3",      "Edit4",      "Edit6",      "Edit7",      "Edit5",
        "RadioButton1", "Button6",    "Button7",    "Button1",    "Button2",    "Button5",
        "Button9",      "Button11",   "Button3",    "Button4"};
    EXPECT_EQ(w.TabStops(static_cast<int>(expected.size())), expected);
}

// Keys pressed on the info page at start: none reaches a covered control.
struct StartKeyCase
{
    std::string name;
    Qt::Key key;
};

void PrintTo(const StartKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

const StartKeyCase StartKeys[] = {
    {"End", Qt::Key_End},           {"Home", Qt::Key_Home},     {"Right", Qt::Key_Right},
    {"Left", Qt::Key_Left},         {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
    {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp}, {"Escape", Qt::Key_Escape},
};

class StartKeyTest : public testing::TestWithParam<StartKeyCase>
{
};

TEST_P(StartKeyTest, ChangesNothingBeneathTheInfoPanel)
{
    StartWindow w;
    const std::array<int, 5> before = w.Positions();
    // Tab first, as a user looking for a control would; then the key.
    w.Key(Qt::Key_Tab);
    w.Key(GetParam().key);
    EXPECT_EQ(w.Positions(), before);
    EXPECT_EQ(w.form.PipelineRuns(), 0);
    EXPECT_TRUE(w.Get("Panel3")->isVisible());
    EXPECT_TRUE(w.form.isVisible()) << "the program goes on";
    EXPECT_FALSE(w.form.State().View().Closed);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, StartKeyTest, testing::ValuesIn(StartKeys), RowName());

// Enter at start presses the one control the user sees, "zum Programm", and
// never the covered "Ende".
TEST(CoveredControls, EnterAtStartLeavesTheInfoPageAndEndsNothing)
{
    StartWindow w;
    w.Key(Qt::Key_Tab);
    w.Key(Qt::Key_Return);
    EXPECT_FALSE(w.Get("Panel3")->isVisible());
    EXPECT_FALSE(w.form.State().View().Closed);
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_EQ(Focused(), "Button5") << "back to \"Info\", the button that opens the panel";
}

// --- panels and the focus --------------------------------------------------------

struct PanelFocusCase
{
    std::string name;
    std::vector<std::string> before; // buttons pressed by key first
    const char* button;              // focused, then pressed by Return
    const char* focused;             // the control with the focus afterwards
};

void PrintTo(const PanelFocusCase& c, std::ostream* os)
{
    *os << c.name;
}

const PanelFocusCase PanelFocus[] = {
    {"InfoOpensOnZumProgramm", {}, "Button5", "Button12"},
    {"ZumProgrammBackToInfo", {"Button5"}, "Button12", "Button5"},
    {"DatenOpensOnTheTable", {}, "Button6", "StringGrid1"},
    {"XBackToDaten", {"Button6"}, "Button8", "Button6"},
    {"DiagrammBackToDaten", {"Button6"}, "Button10", "Button6"},
    {"InfoOverTheDataPanel", {"Button6"}, "Button5", "Button12"},
};

class PanelFocusTest : public testing::TestWithParam<PanelFocusCase>
{
};

TEST_P(PanelFocusTest, GoesToThePanelAndBack)
{
    const PanelFocusCase& c = GetParam();
    KeyboardWindow w;
    for (const std::string& name : c.before) {
        w.Focus(name);
        w.Key(Qt::Key_Return);
    }
    w.Focus(c.button);
    w.Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), c.focused);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, PanelFocusTest, testing::ValuesIn(PanelFocus), RowName());

// Escape closes the data panel from wherever the focus is, and the focus goes
// back to "Daten "; beneath the info panel it does nothing.
TEST(EscapeKey, ClosesTheDataPanelFromAnyControl)
{
    for (const char* from : {"StringGrid1", "Button8", "Button10", "ScrollBar3", "Edit7"}) {
        KeyboardWindow w;
        w.Focus("Button6");
        w.Key(Qt::Key_Return);
        ASSERT_TRUE(w.Get("Panel1")->isVisible());
        w.Focus(from);
        const int runs = w.form.PipelineRuns();
        const std::array<int, 5> positions = w.Positions();
        w.Key(Qt::Key_Escape);
        EXPECT_FALSE(w.Get("Panel1")->isVisible()) << from;
        EXPECT_TRUE(w.Get("Button6")->isVisible()) << from;
        EXPECT_EQ(w.form.PipelineRuns() - runs, 1) << from << ": closing recomputes";
        EXPECT_EQ(w.Positions(), positions) << from;
        EXPECT_EQ(Focused(), "Button6") << from;
    }
}

TEST(EscapeKey, DoesNothingWithoutAnUncoveredDataPanel)
{
    KeyboardWindow w;
    w.Focus("Button6");
    w.Key(Qt::Key_Return);
    w.Focus("Button5");
    w.Key(Qt::Key_Return); // the info panel over the data panel
    const int runs = w.form.PipelineRuns();
    w.Key(Qt::Key_Escape);
    EXPECT_TRUE(w.Get("Panel1")->isHidden() == false && w.Get("Panel3")->isVisible());
    EXPECT_EQ(w.form.PipelineRuns(), runs);
    w.Key(Qt::Key_Return); // "zum Programm"
    w.Key(Qt::Key_Escape);
    EXPECT_FALSE(w.Get("Panel1")->isVisible());
    w.Key(Qt::Key_Escape);
    EXPECT_FALSE(w.form.State().View().Closed);
}

// --- sliders ------------------------------------------------------------------

struct SliderKeyCase
{
    std::string name;
    const char* slider;
    int start;
    Qt::Key key;
    int expected; // position after the key
};

void PrintTo(const SliderKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

const SliderKeyCase SliderKeys[] = {
    // Right raises and Left lowers by the arrow step, on every slider.
    {"PeriodRightRaises", "ScrollBar3", 4000, Qt::Key_Right, 4001},
    {"PeriodLeftLowers", "ScrollBar3", 4000, Qt::Key_Left, 3999},
    {"MassRightRaises", "ScrollBar4", 1000, Qt::Key_Right, 1001},
    {"EccentricityRightRaises", "ScrollBar1", 300, Qt::Key_Right, 301},
    {"EccentricityLeftLowers", "ScrollBar1", 300, Qt::Key_Left, 299},
    {"AngleRightRaises", "ScrollBar2", 1800, Qt::Key_Right, 1801},
    {"OffsetRightRaisesByItsStep", "ScrollBar5", 0, Qt::Key_Right, 200},
    {"OffsetLeftLowersByItsStep", "ScrollBar5", 0, Qt::Key_Left, -200},
    // At the ends the arrows stop.
    {"RightAtMaxStays", "ScrollBar1", 950, Qt::Key_Right, 950},
    {"LeftAtMinStays", "ScrollBar2", 0, Qt::Key_Left, 0},
    // The other keys keep their meaning.
    {"DownRaises", "ScrollBar3", 4000, Qt::Key_Down, 4001},
    {"UpLowers", "ScrollBar3", 4000, Qt::Key_Up, 3999},
    {"PageDownRaisesByPage", "ScrollBar3", 4000, Qt::Key_PageDown, 4100},
    {"PageUpLowersByPage", "ScrollBar3", 4000, Qt::Key_PageUp, 3900},
    {"HomeGoesToMin", "ScrollBar5", 0, Qt::Key_Home, -900000},
    {"EndGoesToMax", "ScrollBar5", 0, Qt::Key_End, 600000},
};

class SliderKeyTest : public testing::TestWithParam<SliderKeyCase>
{
};

TEST_P(SliderKeyTest, MovesTheFocusedSliderAndRunsThePipeline)
{
    const SliderKeyCase& c = GetParam();
    KeyboardWindow w;
    auto* slider = w.Get<QScrollBar>(c.slider);
    ASSERT_NE(slider, nullptr);
    slider->setValue(c.start);
    w.Focus(c.slider);
    const int runs = w.form.PipelineRuns();
    const std::array<int, 5> before = w.Positions();

    w.Key(c.key);

    EXPECT_EQ(slider->value(), c.expected);
    EXPECT_EQ(w.form.PipelineRuns() - runs, c.expected == c.start ? 0 : 1);
    // The other sliders stay where they were.
    const std::array<int, 5> after = w.Positions();
    int moved = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        moved += after[i] != before[i];
    EXPECT_EQ(moved, c.expected == c.start ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, SliderKeyTest, testing::ValuesIn(SliderKeys), RowName());

// A held Right arrow raises step by step, one pipeline run per step.
TEST(SliderKeyboard, HeldRightArrowRaisesStepByStep)
{
    KeyboardWindow w;
    auto* slider = w.Get<QScrollBar>("ScrollBar5");
    w.Focus("ScrollBar5");
    const int runs = w.form.PipelineRuns();
    for (int i = 0; i < 5; ++i)
        QTest::keyPress(w.form.windowHandle(), Qt::Key_Right, Qt::NoModifier);
    QTest::keyRelease(w.form.windowHandle(), Qt::Key_Right, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(slider->value(), 1000);
    EXPECT_EQ(w.form.PipelineRuns() - runs, 5);
}

// The pixels of the slider's outer edge that show the highlight colour.
int HighlightedEdgePixels(QWidget* slider)
{
    const QImage image = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight =
        slider->palette().color(QPalette::Active, QPalette::Highlight).rgb() | 0xff000000u;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            count += edge && (image.pixel(x, y) | 0xff000000u) == highlight;
        }
    return count;
}

TEST(SliderKeyboard, FocusedSliderShowsItsFocusAndOnlyIt)
{
    KeyboardWindow w;
    QWidget* period = w.Get("ScrollBar3");
    QWidget* mass = w.Get("ScrollBar4");
    const int edge = 2 * (period->width() + period->height()) - 4;

    w.Focus("ScrollBar3");
    EXPECT_EQ(HighlightedEdgePixels(period), edge) << "the whole edge shows the focus";
    EXPECT_EQ(HighlightedEdgePixels(mass), 0);

    // Tab hands the focus on to the next slider; the frame goes with it.
    w.Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.Get("ScrollBar4"));
    EXPECT_EQ(HighlightedEdgePixels(period), 0);
    EXPECT_EQ(HighlightedEdgePixels(mass), edge);
}

// --- push buttons --------------------------------------------------------------

struct ButtonKeyCase
{
    std::string name;
    const char* button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool (*clicked)(KeyboardWindow&); // the button's visible effect
};

void PrintTo(const ButtonKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

bool InfoShown(KeyboardWindow& w)
{
    return w.Get("Panel3")->isVisible();
}
bool DataShown(KeyboardWindow& w)
{
    return w.Get("Panel1")->isVisible() && w.Get("Button10")->isVisible();
}
bool ThinCurve(KeyboardWindow& w)
{
    return w.form.LineWidthMode() == 1;
}
bool BoldCurve(KeyboardWindow& w)
{
    return w.form.LineWidthMode() == 2;
}
bool Suggested(KeyboardWindow& w)
{
    const auto& s = w.form.SelectedEntry().Suggestion;
    const std::array<int, 5> p = w.Positions();
    return p[2] == s[0] && p[3] == s[1] && p[0] == s[2] && p[1] == s[3] && p[4] == s[4];
}

const ButtonKeyCase ButtonKeys[] = {
    {"ReturnOnInfo", "Button5", Qt::Key_Return, Qt::NoModifier, InfoShown},
    {"EnterOnInfo", "Button5", Qt::Key_Enter, Qt::KeypadModifier, InfoShown},
    {"ReturnOnData", "Button6", Qt::Key_Return, Qt::NoModifier, DataShown},
    {"ReturnOnThin", "Button9", Qt::Key_Return, Qt::NoModifier, ThinCurve},
    {"EnterOnBold", "Button11", Qt::Key_Enter, Qt::KeypadModifier, BoldCurve},
    {"ReturnOnWrappedSuggestion", "Button7", Qt::Key_Return, Qt::NoModifier, Suggested},
    {"SpaceOnInfoAsBefore", "Button5", Qt::Key_Space, Qt::NoModifier, InfoShown},
};

class ButtonKeyTest : public testing::TestWithParam<ButtonKeyCase>
{
};

TEST_P(ButtonKeyTest, ClicksTheFocusedButton)
{
    const ButtonKeyCase& c = GetParam();
    KeyboardWindow w;
    ASSERT_FALSE(c.clicked(w)) << "already in the clicked state";
    w.Focus(c.button);
    int clicks = 0;
    QObject::connect(w.Get<QPushButton>(c.button), &QPushButton::clicked, [&clicks] { ++clicks; });

    w.Key(c.key, c.modifiers);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(c.clicked(w));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ButtonKeyTest, testing::ValuesIn(ButtonKeys), RowName());

// Return goes to the focused button only: with a slider focused it clicks
// nothing, and a held Return clicks once.
TEST(ButtonKeyboard, ReturnClicksOnlyTheFocusedButtonAndOnlyOnce)
{
    KeyboardWindow w;
    int clicks = 0;
    for (QPushButton* b : w.form.findChildren<QPushButton*>())
        QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });

    w.Focus("ScrollBar1");
    w.Key(Qt::Key_Return);
    EXPECT_EQ(clicks, 0);

    w.Focus("Button9");
    // Held down: one press, then the repeats the platform sends.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        i > 0);
        QCoreApplication::sendEvent(w.form.windowHandle(), &press);
    }
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace sw::test
