// What the window shows after a user's clicks and slider moves: the
// Program's view, in every control of the window definition that shows a
// view field, the paint box borrowing the overlay bitmap at (-40, 0), and,
// where no panel covers the diagram, the overlay's pixels (or the picture's
// without a curve) on the screen. Which states the events lead to is the
// Program's matter (tests/program); here only that they reach the controls
// and that the controls' events reach the Program.
#include "FormDriver.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"
#include "ui/AutoSizeLabel.h"

#include <QApplication>
#include <QRadioButton>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// Replays short lists of clicks and slider moves on a new window and compares the controls with
// the Program's view. The parameterised test walks the window definition: the view field that a
// control shows picks the comparison, and its index picks the element. The case table holds no
// expected results, since they are read from the Program after the last step. Two further tests
// follow the table's scroll position across selections and the pipeline counter while a thumb is
// held. Each non-empty list begins with the button that closes the info panel.
const Step ZumProgramm{"Button12", {}};
const Step Kepler5b{"RadioButton1", {}};
const Step Hd17156b{"RadioButton2", {}};
const Step NoData{"RadioButton5", {}};
const Step Suggestion{"Button7", {}};
const Step Bold{"Button11", {}};
const Step CurveOff{"Button1", {}};
const Step InfoButton{"Button5", {}};
const Step DataButton{"Button6", {}};
const Step DiagramButton{"Button10", {}};
const Step CloseX{"Button8", {}};

// The steps are taken in order on a new window; an empty list leaves it as it starts.
struct ShownCase
{
    std::string name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShownCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os)
{
    *os << c.name;
}

// OffsetBeyondItsRange asks ScrollBar5 for 700000, past its maximum of 600000, so control and view
// have to agree on a position other than the requested one.
const ShownCase ShownCases[] = {
    {"Start", {}},
    {"CurveAfterZumProgramm", {ZumProgramm}},
    {"EverySliderMoved",
     {ZumProgramm,
      {"ScrollBar1", 300},
      {"ScrollBar2", 900},
      {"ScrollBar3", 2500},
      {"ScrollBar4", 3000},
      {"ScrollBar5", -139430}}},
    {"OffsetBeyondItsRange", {ZumProgramm, {"ScrollBar5", 700000}}},
    {"SuggestionMovesTheSliders", {ZumProgramm, {"RadioButton8", {}}, Suggestion}},
    {"BoldUnderTheDataPanel", {ZumProgramm, Kepler5b, DataButton, Bold}},
    {"DataPanelClosedWithX", {ZumProgramm, Kepler5b, DataButton, Bold, CloseX}},
    {"CurveOffForAMinimumMass", {ZumProgramm, {"RadioButton12", {}}, Suggestion, CurveOff}},
    {"AnotherEntryAfterACurve", {ZumProgramm, Kepler5b, Suggestion, Hd17156b}},
    {"StrayButton", {ZumProgramm, Kepler5b, DataButton, NoData}},
    {"StrayButtonClicked", {ZumProgramm, Kepler5b, DataButton, NoData, DiagramButton}},
    {"InfoOverTheDataPanel", {ZumProgramm, {"RadioButton13", {}}, DataButton, InfoButton}},
};

// Sets the alpha byte so that two colours compare by red, green and blue alone: 0x00112233 and
// 0xff112233 both become 0xff112233.
QRgb Opaque(QRgb colour)
{
    return colour | 0xff000000u;
}

class ShowsTheView : public testing::TestWithParam<ShownCase>
{
protected:
    // Declared before the driver because members are constructed in this order and destroyed in
    // reverse: the scope is there before the window is built and until after it is gone.
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(ShowsTheView, EveryFieldInItsControl)
{
    // A step that fails ends the test here, as the later comparisons would describe a different
    // state.
    for (const Step& step : GetParam().steps)
        ASSERT_TRUE(driver.Take(step));
    // Delivers what is still queued, such as repaints, before the controls are read.
    QApplication::processEvents();

    const Program& program = driver.form.State();
    const ProgramView& v = program.View();
    EXPECT_EQ(driver.form.PipelineRuns(), v.PipelineRuns);
    // The same count read through Qt's property system. An unknown property would read as 0, so
    // only rows with at least one run can expose a wrong name.
    EXPECT_EQ(driver.form.property("PipelineRuns").toInt(), v.PipelineRuns);

    // Gathers the kinds of field met, not the controls: the sliders share one kind and add a
    // single element.
    std::set<ViewField> fields;
    for (const ControlDefinition& control : Form1().Controls) {
        const ViewField field = control.Shows.Field;
        if (field == ViewField::None)
            continue;
        fields.insert(field);
        const std::string name(control.Name);
        SCOPED_TRACE(name);
        QWidget* w = driver.Get(name);
        ASSERT_NE(w, nullptr);
        const auto index = static_cast<std::size_t>(control.Shows.Index);
        // Runs only when called, so a control without text never reaches the casts. Call it just
        // for fields shown in a line edit or an AutoSizeLabel.
        const auto text = [w] {
            if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                return edit->text().toStdString();
            return qobject_cast<const AutoSizeLabel*>(w)->text().toStdString();
        };
        switch (field) {
        case ViewField::None:
            break;
        case ViewField::SliderPosition:
            EXPECT_EQ(qobject_cast<QScrollBar*>(w)->value(), v.Sliders.at(index));
            break;
        case ViewField::Readout:
            EXPECT_EQ(text(), v.Readouts.at(index));
            break;
        case ViewField::TimeOffsetText:
            EXPECT_EQ(text(), v.OffsetText);
            break;
        case ViewField::MassCaption:
            EXPECT_EQ(text(), v.MassCaption);
            EXPECT_EQ(Opaque(w->palette().color(QPalette::WindowText).rgb()),
                      Opaque(v.MassCaptionColour));
            break;
        case ViewField::Title:
            EXPECT_EQ(text(), v.Title);
            break;
        case ViewField::CheckedEntry:
            EXPECT_EQ(qobject_cast<QRadioButton*>(w)->isChecked(),
                      static_cast<int32_t>(v.ChosenEntry) == control.Shows.Index);
            break;
        case ViewField::DataPanelShown:
            // isHidden() gives the widget's own state, whereas isVisible() would also be false
            // whenever a parent is hidden.
            EXPECT_EQ(!w->isHidden(), v.DataPanelShown);
            break;
        case ViewField::InfoPanelShown:
            EXPECT_EQ(!w->isHidden(), v.InfoPanelShown);
            break;
        case ViewField::DataButton:
            EXPECT_EQ(!w->isHidden(), v.DataButtonShown);
            EXPECT_EQ(w->isEnabled(), v.DataButtonEnabled);
            break;
        case ViewField::DiagramButtonShown:
            EXPECT_EQ(!w->isHidden(), v.DiagramButtonShown);
            break;
        case ViewField::InfoCard:
            // Until a planet is chosen the cards keep their start visibility.
            EXPECT_EQ(!w->isHidden(),
                      v.CardEntry == Entry::NoData
                          ? !control.Has(ControlFlags::Hidden)
                          : static_cast<int32_t>(v.CardEntry) == control.Shows.Index);
            break;
        case ViewField::DiagramPicture: {
            const QImage& picture = driver.Picture();
            // QImage's equality also compares the formats, so the expected image is converted
            // first.
            EXPECT_EQ(picture,
                      ToQImage(program.DiagramPicture()).convertToFormat(picture.format()));
            break;
        }
        case ViewField::Curve:
            ASSERT_EQ(driver.PaintBox1().HasDrawing(), v.CurveShown);
            if (v.CurveShown) {
                const QImage& drawing = driver.PaintBox1().Drawing();
                EXPECT_EQ(drawing,
                          ToQImage(program.OverlayBitmap()).convertToFormat(drawing.format()));
                // constBits() does not detach, so equal pointers mean that both images share one
                // pixel buffer.
                EXPECT_EQ(drawing.constBits(), driver.form.OverlayBitmap().constBits())
                    << "borrowed, not copied";
                // With this origin, bitmap pixel (40, 0) lands on the paint box's top left corner.
                EXPECT_EQ(driver.PaintBox1().DrawingOrigin(), QPoint(-40, 0));
            }
            break;
        case ViewField::Table: {
            const MeasurementGrid& table = program.Table();
            const StringGrid& grid = driver.Grid();
            // The row counts must agree before cells are read by row. The cell check below stops
            // at the first mismatch instead of reporting each one.
            ASSERT_EQ(grid.RowCount(), table.RowCount());
            for (int row = 0; row < grid.RowCount(); ++row)
                for (int col = 0; col < MeasurementGrid::ColumnCount; ++col)
                    ASSERT_EQ(grid.Cell(col, row).toStdString(), table.Cell(col, row))
                        << col << "," << row;
            break;
        }
        }
    }
    // The switch has 14 cases besides None. A kind that no control showed would otherwise leave
    // its comparison out unnoticed.
    EXPECT_EQ(fields.size(), 14u) << "every kind of view field has its control";

    // The screen where no panel covers the diagram: the overlay with the
    // curve, the bare picture without.
    if (!v.DataPanelShown && !v.InfoPanelShown) {
        const QImage shown = driver.Shown();
        const QImage expected = v.CurveShown ? ToQImage(program.OverlayBitmap()) : driver.Picture();
        EXPECT_EQ(DifferingPixels(shown, expected), 0);
        // Guards the comparison above, which would also pass if screen and overlay both lacked the
        // curve.
        EXPECT_EQ(PixelsOfColour(shown, CurveRgb) > 0, v.CurveShown);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ShowsTheView, testing::ValuesIn(ShownCases), RowName());

// A selection scrolls the table back to its first row.
TEST(TableScroll, BackAtTheTopAfterASelection)
{
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton12"));
    ASSERT_TRUE(driver.Click("Button6"));
    QApplication::processEvents();
    driver.Grid().scrollToBottom();
    // Row 1 is the top row of an unscrolled table. Without this check a table too short to scroll
    // would pass the test trivially.
    ASSERT_GT(driver.Grid().TopRow(), 1);
    ASSERT_TRUE(driver.Click("RadioButton1"));
    EXPECT_EQ(driver.Grid().TopRow(), 1);
    // Fills and scrolls the table anew, so that the next selection also starts from a scrolled
    // position.
    ASSERT_TRUE(driver.Click("RadioButton12"));
    QApplication::processEvents();
    driver.Grid().scrollToBottom();
    ASSERT_GT(driver.Grid().TopRow(), 1);
    ASSERT_TRUE(driver.Click("RadioButton5"));
    EXPECT_EQ(driver.Grid().TopRow(), 1);
}

// ---------------------------------------------------------------------------
// Dragging a thumb: every intermediate position is a change and runs the
// pipeline at once, the last one leaving its curve.

TEST(SliderDrag, EveryIntermediatePositionRunsThePipeline)
{
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    auto* slider = driver.Get<QScrollBar>("ScrollBar3");
    // Marks the thumb as held. With Qt's default tracking, each new position then becomes the
    // slider's value at once and not only on release.
    slider->setSliderDown(true);
    for (int position = 4001; position <= 4010; ++position) {
        const int paints = driver.PaintBox1().PaintCount();
        slider->setSliderPosition(position);
        // One run comes from Button12 and one from each position so far: 4001 gives 2, 4010 gives
        // 11.
        EXPECT_EQ(driver.form.PipelineRuns(), 1 + position - 4000);
        // No events are processed inside the loop, so a repaint that was merely queued would not
        // be counted yet.
        EXPECT_GT(driver.PaintBox1().PaintCount(), paints) << "painted before the next position";
        EXPECT_EQ(
            driver.Text("Edit3").toStdString(),
            FreshModel(driver.form.SelectedEntry(), driver.Sliders())->ParameterReadouts.Edit3);
    }
    slider->setSliderDown(false);
    // Releasing adds no run, because the value already equals the thumb's position.
    EXPECT_EQ(driver.form.PipelineRuns(), 11);
}

} // namespace
} // namespace sw::test
