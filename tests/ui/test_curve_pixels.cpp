// The curve as the window shows it: through every drawn sample inside the
// paint box, two pixels thick when bold, offset so that sample X = 0 is the
// time axis; the overlay buffer reused without copies; and the curve kept through repaints of the
// window.
#include "FormDriver.h"

#include <QApplication>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

bool InBox(int x, int y)
{
    return x >= 0 && x < PaintBoxArea.width() && y >= 0 && y < PaintBoxArea.height() &&
           !TitleStrip.contains(x, y);
}

bool IsCurve(const QImage& shown, int x, int y)
{
    return (shown.pixel(x, y) | 0xff000000u) == CurveRgb;
}

struct CurveCase
{
    std::string name;
    std::vector<Step> steps; // after "zum Programm"
    int width;               // pen width expected
};

void PrintTo(const CurveCase& c, std::ostream* os)
{
    *os << c.name;
}

const Step Thin{"Button9", {}};
const Step Bold{"Button11", {}};
const Step Suggestion{"Button7", {}};

const CurveCase Curves[] = {
    {"NoDataDefaults", {}, 1},
    {"Kepler5bDefaults", {{"RadioButton1", {}}, Thin}, 1},
    {"Kepler5bDefaultsBold", {{"RadioButton1", {}}, Bold}, 2},
    {"Kepler5bSuggestionBold", {{"RadioButton1", {}}, Bold, Suggestion}, 2},
    {"Hd80606SteepSuggestion", {{"RadioButton8", {}}, Suggestion}, 1},
    {"Hd80606SteepSuggestionBold", {{"RadioButton8", {}}, Suggestion, Bold}, 2},
    {"Gliese581cSuggestion", {{"RadioButton11", {}}, Suggestion}, 1},
    {"LongPeriodOnAShortAxis", {{"RadioButton1", {}}, {"ScrollBar3", 120000}}, 1},
};

class CurvePixels : public testing::TestWithParam<CurveCase>
{
protected:
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(CurvePixels, ThroughEveryDrawnSampleInThePenWidth)
{
    ASSERT_TRUE(driver.Click("Button12"));
    for (const Step& step : GetParam().steps)
        ASSERT_TRUE(driver.Take(step));
    QApplication::processEvents();
    const auto model = FreshModel(driver.form.SelectedEntry(), driver.Sliders());
    const CurveTable& curve = model->Curve;
    const QImage shown = driver.Shown();

    // The drawn samples: those whose X differs from their predecessor's. Each
    // starts a line to the next one, so its own pixel is drawn (the last
    // one's is not: a line leaves out its end point).
    std::vector<int32_t> drawn{1};
    for (int32_t k = 2; k <= curve.Count; ++k)
        if (curve.Sample(k).X != curve.Sample(k - 1).X)
            drawn.push_back(k);
    int checked = 0;
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        const CurveSample& a = curve.Sample(drawn[i]);
        const CurveSample& b = curve.Sample(drawn[i + 1]);
        if (!InBox(a.X, a.Y))
            continue;
        ++checked;
        ASSERT_TRUE(IsCurve(shown, a.X, a.Y))
            << "sample " << drawn[i] << " at " << a.X << "," << a.Y;
        // A bold line adds the neighbour across its major direction.
        const bool xMajor = std::abs(b.X - a.X) >= std::abs(b.Y - a.Y);
        const int nx = xMajor ? a.X : a.X + 1;
        const int ny = xMajor ? a.Y + 1 : a.Y;
        if (GetParam().width == 2 && InBox(nx, ny)) {
            ASSERT_TRUE(IsCurve(shown, nx, ny)) << "bold neighbour of sample " << drawn[i];
        }
    }
    EXPECT_GT(checked, 0);

    // Nothing of the curve lands outside the paint box's part of the
    // diagram: the label margin shows the bare picture.
    QWidget* client = driver.Get("Client");
    const QImage margin = client->grab(QRect(8, 8, 40, 500)).toImage();
    EXPECT_EQ(PixelsOfColour(margin, CurveRgb), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, CurvePixels, testing::ValuesIn(Curves), RowName());

TEST(CurveOffset, Kepler5bDefaultsFirstVisibleSampleInPaintBoxColumnOne)
{
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton1"));
    ASSERT_TRUE(driver.Click("Button9"));
    const auto model = FreshModel(driver.form.SelectedEntry(), driver.Sliders());
    ASSERT_LT(model->Curve.Sample(345).X, 0);
    ASSERT_EQ(model->Curve.Sample(346).X, 1);
    const QImage shown = driver.Shown();
    EXPECT_TRUE(IsCurve(shown, 1, model->Curve.Sample(346).Y));
}

TEST(CurveOffset, BoldIsTwoPixelsThinIsOne)
{
    // Kepler 5b at the start positions: around the curve's lowest point the
    // line runs flat, one pixel high when thin and two when bold.
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton1"));
    ASSERT_TRUE(driver.Click("Button9"));
    const auto model = FreshModel(driver.form.SelectedEntry(), driver.Sliders());
    // The visible sample with the largest Y (lowest point) and its column.
    int32_t low = 0;
    for (int32_t k = 1; k <= model->Curve.Count; ++k) {
        const CurveSample& s = model->Curve.Sample(k);
        if (s.X > 10 && s.X < 680 && (low == 0 || s.Y > model->Curve.Sample(low).Y))
            low = k;
    }
    ASSERT_NE(low, 0);
    const int x = model->Curve.Sample(low).X;
    const auto redInColumn = [&driver, x] {
        const QImage shown = driver.Shown();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            count += IsCurve(shown, x, y) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(redInColumn(), 1);
    ASSERT_TRUE(driver.Click("Button11"));
    EXPECT_EQ(redInColumn(), 2);
    ASSERT_TRUE(driver.Take({"ScrollBar2", 1}));
    ASSERT_TRUE(driver.Take({"ScrollBar2", 0}));
    EXPECT_EQ(redInColumn(), 2) << "bold stays bold after slider changes";
    ASSERT_TRUE(driver.Click("Button9"));
    EXPECT_EQ(redInColumn(), 1);
}

// ---------------------------------------------------------------------------
// The overlay bitmap is drawn in place and painted by reference: no run
// copies or reallocates it.

TEST(OverlayBuffer, ReusedByEveryRunAndPaintedInPlace)
{
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton1"));
    const uchar* buffer = driver.form.OverlayBitmap().constBits();
    for (int period : {4001, 4002, 120000, 3000}) {
        ASSERT_TRUE(driver.Take({"ScrollBar3", period}));
        EXPECT_EQ(driver.form.OverlayBitmap().constBits(), buffer) << period;
        EXPECT_EQ(driver.PaintBox1().Drawing().constBits(), buffer) << period;
    }
    ASSERT_TRUE(driver.Click("Button11"));
    ASSERT_TRUE(driver.Click("RadioButton2"));
    ASSERT_TRUE(driver.Click("Button7"));
    EXPECT_EQ(driver.form.OverlayBitmap().constBits(), buffer);
}

// ---------------------------------------------------------------------------
// The curve is part of the window's state: what only repaints the window
// shows it again.

struct RepaintCase
{
    std::string name;
    void (*action)(FormDriver&);
};

void PrintTo(const RepaintCase& c, std::ostream* os)
{
    *os << c.name;
}

const RepaintCase Repaints[] = {
    {"MinimisedAndRestored",
     [](FormDriver& d) {
         d.form.showMinimized();
         QApplication::processEvents();
         d.form.showMaximized();
         QApplication::processEvents();
     }},
    {"HiddenAndShown",
     [](FormDriver& d) {
         d.form.hide();
         QApplication::processEvents();
         d.form.show();
         QApplication::processEvents();
     }},
    {"AnotherWindowPassesOver",
     [](FormDriver& d) {
         QWidget other;
         other.setGeometry(d.form.geometry());
         other.show();
         QApplication::processEvents();
         other.hide();
         QApplication::processEvents();
     }},
    {"WholeWindowRepainted",
     [](FormDriver& d) {
         d.form.repaint();
         d.Get("Image1")->update();
         QApplication::processEvents();
     }},
    {"DataPanelShownAndHidden",
     [](FormDriver& d) {
         d.Get("Panel1")->show();
         QApplication::processEvents();
         d.Get("Panel1")->hide();
         QApplication::processEvents();
     }},
};

class CurveKept : public testing::TestWithParam<RepaintCase>
{
protected:
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(CurveKept, ThroughRepaints)
{
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton1"));
    ASSERT_TRUE(driver.Click("Button11"));
    const int runs = driver.form.PipelineRuns();
    GetParam().action(driver);
    EXPECT_EQ(driver.form.PipelineRuns(), runs);
    ASSERT_TRUE(driver.PaintBox1().HasDrawing());
    const auto model = FreshModel(driver.form.SelectedEntry(), driver.Sliders());
    const QImage expected = ExpectedOverlay(driver.Picture(), model->Curve, 2);
    EXPECT_EQ(DifferingPixels(driver.Shown(), expected), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, CurveKept, testing::ValuesIn(Repaints), RowName());

} // namespace
} // namespace sw::test
