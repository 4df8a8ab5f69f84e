// The window itself: its caption and state, the off-screen bitmaps, the
// planet radio group, the focus order, stacking and scrolling.
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "ui/AutoSizeLabel.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

class FormTest : public testing::Test
{
protected:
    TForm1 form;

    template <typename T = QWidget> T* Get(const std::string& name)
    {
        T* w = Find<T>(form, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

// ---------------------------------------------------------------------------
// The window and its start state.

TEST_F(FormTest, WindowIsFormOneCaptionedSternwippeAndOpensMaximised)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sternwippe"));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form.isWindow());
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.isMaximized());
    const QRect restored(TForm1::RestoredLeft, TForm1::RestoredTop, TForm1::RestoredWidth,
                         TForm1::RestoredHeight);
    EXPECT_EQ(restored, QRect(174, 428, 1098, 1206));
    EXPECT_EQ(form.normalGeometry().size(), restored.size());
}

TEST_F(FormTest, OffscreenBitmapsFollowTheDiagramPicture)
{
    // The clean diagram as the layout holds it, before the start selection
    // drew the axes of "keine Daten" on it.
    const QImage diagram = Assets::Picture(QStringLiteral("Image1"));
    ASSERT_EQ(Get<PictureBox>("Image1")->Picture().size(), QSize(740, 500));
    EXPECT_EQ(form.OverlayBitmap().size(), QSize(740, 500));
    EXPECT_EQ(form.BackgroundBitmap().size(), QSize(740, 500));
    EXPECT_EQ(form.ExportBitmap().size(), QSize(700, 500));
    EXPECT_EQ(form.ScreenBitmap().size(), QSize(1040, 740));
    EXPECT_EQ(form.BackgroundBitmap(), diagram.convertToFormat(form.BackgroundBitmap().format()));
    EXPECT_EQ(form.OverlayBitmap(), form.BackgroundBitmap());
    EXPECT_EQ(form.ExportBitmap(), form.BackgroundBitmap().copy(0, 0, 700, 500));
}

TEST_F(FormTest, EndClosesTheWindow)
{
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(form.isVisible());
    Get<QPushButton>("Button2")->click();
    EXPECT_FALSE(form.isVisible());
}

// ---------------------------------------------------------------------------
// The planet radio group.

const char* const PlanetRadios[] = {
    "RadioButton1",  "RadioButton2",  "RadioButton3",  "RadioButton4", "RadioButton5",
    "RadioButton6",  "RadioButton7",  "RadioButton8",  "RadioButton9", "RadioButton10",
    "RadioButton11", "RadioButton12", "RadioButton13", "RadioButton15"};

struct SelectionRow
{
    std::string name;
    std::vector<std::string> clicks; // radio buttons clicked in turn
    std::string selected;            // the one selected afterwards
};

void PrintTo(const SelectionRow& row, std::ostream* os)
{
    *os << row.name;
}

const SelectionRow Selections[] = {
    {"StartSelection", {}, "RadioButton5"},
    {"OneClick", {"RadioButton3"}, "RadioButton3"},
    {"ClickOnTheSelectedKeepsIt", {"RadioButton12", "RadioButton12"}, "RadioButton12"},
    {"LastClickWins", {"RadioButton1", "RadioButton15", "RadioButton9"}, "RadioButton9"},
    {"BackToNoData", {"RadioButton7", "RadioButton5"}, "RadioButton5"},
};

class PlanetSelection : public testing::TestWithParam<SelectionRow>
{
};

TEST_P(PlanetSelection, ExactlyOneSelectedAndOnlyItIsATabStop)
{
    TForm1 form;
    auto* group = form.findChild<QButtonGroup*>(QStringLiteral("PlanetGroup"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    EXPECT_EQ(group->buttons().size(), 14);
    // The program, no longer beneath the info panel.
    Find<QPushButton>(form, "Button12")->click();
    for (const std::string& name : GetParam().clicks)
        Find<QRadioButton>(form, name)->click();
    for (const char* name : PlanetRadios) {
        auto* radio = Find<QRadioButton>(form, name);
        ASSERT_NE(radio, nullptr) << name;
        EXPECT_EQ(radio->group(), group) << name;
        const bool selected = GetParam().selected == name;
        EXPECT_EQ(radio->isChecked(), selected) << name;
        EXPECT_EQ(bool(radio->focusPolicy() & Qt::TabFocus), selected) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, PlanetSelection, testing::ValuesIn(Selections), RowName());

// ---------------------------------------------------------------------------
// Focus order: each parent's controls by their tab value, the groups and
// panels in the window's order.

TEST_F(FormTest, TabOrderFollowsTheLayout)
{
    const std::vector<std::string> expected = {
        "ScrollBar1",    "ScrollBar2",   "ScrollBar3",    "ScrollBar4",    "ScrollBar5",
        "Edit1",         "Edit2",        "Edit3",         "Edit4",         "Edit8",
        "Edit6",         "Edit7",        "Edit5",         "RadioButton1",  "RadioButton2",
        "RadioButton3",  "RadioButton4", "Button6",       "RadioButton5",  "RadioButton6",
        "RadioButton7",  "RadioButton8", "RadioButton9",  "Button10",      "RadioButton10",
        "RadioButton11", "Button7",      "RadioButton12", "RadioButton15", "RadioButton13",
        "Button1",       "Button2",      "Button5",       "Button9",       "Button11",
        "StringGrid1",   "Button8",      "Button12",      "Button3",       "Button4"};
    std::vector<std::string> chain;
    QWidget* w = &form;
    do {
        w = w->nextInFocusChain();
        const std::string name = w->objectName().toStdString();
        if (std::find(expected.begin(), expected.end(), name) != expected.end())
            chain.push_back(name);
    } while (w != &form && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
}

TEST_F(FormTest, LabelsPicturesAndGroupsTakeNoFocus)
{
    for (const char* name : {"Label1", "Label9", "Label15", "Image1", "Image7", "PaintBox1",
                             "GroupBox1", "GroupBox3", "Panel1", "Panel2", "Panel3"})
        EXPECT_FALSE(Get(name)->focusPolicy() & Qt::TabFocus) << name;
    // Beneath the info panel at start the controls take no focus; with the
    // data panel open, they and the table do.
    const char* const stops[] = {"Edit1", "Edit7", "StringGrid1", "Button7", "ScrollBar5"};
    for (const char* name : stops)
        EXPECT_FALSE(Get(name)->focusPolicy() & Qt::TabFocus) << name << " at start";
    for (const char* button : {"Button12", "RadioButton1", "Button6"})
        Get<QAbstractButton>(button)->click();
    for (const char* name : stops)
        EXPECT_TRUE(Get(name)->focusPolicy() & Qt::TabFocus) << name;
}

// ---------------------------------------------------------------------------
// Stacking order.

std::vector<std::string> NamedChildren(const QWidget* parent)
{
    std::vector<std::string> names;
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.push_back(w->objectName().toStdString());
    }
    return names;
}

struct StackRow
{
    std::string name; // the parent
    std::vector<std::string> bottomToTop;
};

void PrintTo(const StackRow& row, std::ostream* os)
{
    *os << row.name;
}

const StackRow Stacks[] = {
    {"Client",
     {"Image1", "PaintBox1", "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "Panel1",
      "GroupBox5", "Panel3", "Panel2"}},
    {"GroupBox1",
     {"Label3", "Label12", "Label13", "Label4", "Label1", "Label2", "Label11", "Label5",
      "ScrollBar3", "Edit3", "ScrollBar4", "Edit4", "ScrollBar1", "Edit1", "ScrollBar2", "Edit2",
      "ScrollBar5", "Edit8"}},
    {"Panel1",
     {"Image2", "Image3", "Image4", "Image5", "Image6", "Image8", "Image10", "Image11", "Image9",
      "Image12", "Image13", "Image14", "Image15", "StringGrid1", "Button8"}},
    {"Panel3", {"Image7", "Label15", "Button12"}},
    {"Panel2", {"Label9"}},
};

using StackingOrder = SharedFormTest<StackRow>;

TEST_P(StackingOrder, BottomToTop)
{
    QWidget* parent = Find(Form(), GetParam().name);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(NamedChildren(parent), GetParam().bottomToTop);
}

INSTANTIATE_TEST_SUITE_P(Window, StackingOrder, testing::ValuesIn(Stacks), RowName());

// What the user hits at a point of the client area, by view.
struct HitRow
{
    std::string name;
    bool panel3, panel1;
    QPoint at; // client coordinates
    std::string expected;
};

void PrintTo(const HitRow& row, std::ostream* os)
{
    *os << row.name;
}

const HitRow Hits[] = {
    {"InfoPage_TitleStripAbove", true, false, {400, 30}, "Panel2"},
    {"InfoPage_TitleLabelAbove", true, false, {322, 25}, "Label9"},
    {"InfoPage_CoversTheDiagram", true, false, {100, 100}, "Image7"},
    {"InfoPage_CoversTheGroups", true, false, {900, 600}, "Image7"},
    {"InfoPage_BeyondThePicture", true, false, {1020, 700}, "Panel3"},
    {"InfoPageOverDataPanel", true, true, {300, 300}, "Image7"},
    {"Diagram_PaintBoxLetsClicksThrough", false, false, {100, 100}, "Image1"},
    {"Diagram_LabelMargin", false, false, {20, 300}, "Image1"},
    {"Diagram_TitleStripAbove", false, false, {400, 30}, "Panel2"},
    {"Diagram_PlanetGroup", false, false, {780, 235}, "RadioButton1"},
    {"Diagram_Sliders", false, false, {400, 610}, "ScrollBar1"},
    {"DataPanel_CoversTheDiagram", false, true, {100, 100}, "Panel1"},
    {"DataPanel_LastVisibleCardSeen", false, true, {300, 100}, "Image14"},
    {"DataPanel_Table", false, true, {300, 300}, "StringGrid1"},
    {"DataPanel_TitleStripAbove", false, true, {400, 30}, "Panel2"},
};

class HitTest : public testing::TestWithParam<HitRow>
{
};

TEST_P(HitTest, TopmostControlAtPoint)
{
    TForm1 form;
    form.show();
    QApplication::processEvents();
    Find(form, "Panel3")->setVisible(GetParam().panel3);
    Find(form, "Panel1")->setVisible(GetParam().panel1);
    QWidget* client = Find(form, "Client");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(OwnerName(client->childAt(GetParam().at)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Window, HitTest, testing::ValuesIn(Hits), RowName());

// ---------------------------------------------------------------------------
// Scrolling: a client area smaller than the layout scrolls; nothing moves or
// shrinks.

struct ScrollRow
{
    std::string name;
    QSize window;
    bool horizontal, vertical; // scroll bars shown
};

void PrintTo(const ScrollRow& row, std::ostream* os)
{
    *os << row.name;
}

const ScrollRow Scrolls[] = {
    {"SmallerBothWays", {600, 400}, true, true},
    {"TooNarrow", {900, 760}, true, false},
    {"TooLow", {1060, 500}, false, true},
    {"LargeEnough", {1100, 760}, false, false},
};

class Scrolling : public testing::TestWithParam<ScrollRow>
{
};

TEST_P(Scrolling, ScrollBarsInsteadOfMovingOrShrinking)
{
    TForm1 form;
    form.setWindowState(Qt::WindowNoState);
    form.show();
    form.resize(GetParam().window);
    QApplication::processEvents();
    ASSERT_EQ(form.size(), GetParam().window);
    auto* box = Find<QScrollArea>(form, "ScrollBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->horizontalScrollBar()->isVisible(), GetParam().horizontal);
    EXPECT_EQ(box->verticalScrollBar()->isVisible(), GetParam().vertical);
    QWidget* client = Find(form, "Client");
    EXPECT_GE(client->width(), TForm1::ClientWidth);
    EXPECT_GE(client->height(), TForm1::ClientHeight);
    if (GetParam().horizontal) {
        EXPECT_EQ(box->horizontalScrollBar()->maximum(),
                  client->width() - box->viewport()->width());
    }
    EXPECT_EQ(Find(form, "Panel3")->geometry(), QRect(8, 8, 1017, 697));
    EXPECT_EQ(Find(form, "GroupBox2")->geometry(), QRect(752, 512, 265, 193));
    EXPECT_EQ(Find(form, "Image1")->geometry(), QRect(8, 8, 740, 500));
}

INSTANTIATE_TEST_SUITE_P(Window, Scrolling, testing::ValuesIn(Scrolls), RowName());

} // namespace
} // namespace sw::test
