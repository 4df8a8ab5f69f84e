/*
 * Checks where the diagram's ticks and labels go, first as catalogue data and then as drawn
 * pixels. Each AxisCase states the expected columns, rows and label corners of one entry; the
 * first test compares them with the entry's AxisLayout. The drawing tests then expand the same
 * case into tick pixels and label boxes and compare these with what DrawAxes leaves on a blank, a
 * framed and a garishly filled picture. Box sizes are not in the table but are measured with
 * OpaqueTextSize. The last test redraws one picture for two entries in turn to show that nothing
 * of the first remains.
 */
#include "DiagramTestSupport.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/MeasurementPlot.h"
#include "diagram/OpaqueText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sw::test::Pixel;
using sw::test::PixelSet;

// A text with the top left corner of its box. The defaulted comparison lets whole label lists be
// compared with EXPECT_EQ, where order counts as well.
struct Label
{
    std::string text;
    int32_t x;
    int32_t y;
    bool operator==(const Label&) const = default;
};

struct AxisCase
{
    const char* name;
    int entry;
    std::vector<int32_t> ticks;   // time tick columns
    std::vector<int32_t> anchors; // tick columns the layout table lists
    std::vector<Label> timeLabels;
    std::vector<int32_t> rows; // velocity tick rows
    std::vector<Label> velocityLabels;
};

// Googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const AxisCase& c, std::ostream* os)
{
    *os << c.name;
}

// round(a / b), ties to even, for a >= 0, b > 0.
int32_t RoundRatio(int64_t a, int64_t b)
{
    // Integer arithmetic only: twice the remainder is compared with b to tell below, at or above
    // one half. 7 / 2 gives q = 3 and r2 = 2, a tie with odd q, so 4; 5 / 2 is a tie with even q
    // and stays 2.
    const int64_t q = a / b;
    const int64_t r2 = 2 * (a % b);
    return static_cast<int32_t>(r2 > b || (r2 == b && q % 2 != 0) ? q + 1 : q);
}

// 40 + round(i * 700 / (num / den)) for i = 1 .. last.
std::vector<int32_t> Ticks(int64_t num, int64_t den, int32_t last)
{
    // For Ticks(36, 1, 35) the first tick is 700 / 36 = 19.4, so column 59, and the last is 40 +
    // 681 = 721. A 36th tick would land on column 740, just outside the picture, so the lists stop
    // one short of the full span.
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= last; ++i) {
        out.push_back(40 + RoundRatio(i * 700 * den, num));
    }
    return out;
}

// An evenly spaced list of count values, the last being first + step * (count - 1). It serves for
// time columns too where the spacing is a whole number of pixels: Rows(75, 35, 19) ends at 705.
std::vector<int32_t> Rows(int32_t first, int32_t step, int32_t count)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) {
        out.push_back(first + step * i);
    }
    return out;
}

// Multiples of 500 / 16 = 31.25 rounded with ties to even: 62.5 becomes 62, but 187.5 becomes 188.
// Like the three patterns below, it includes row 250, the zero line.
const std::vector<int32_t> Sixteenths{31,  62,  94,  125, 156, 188, 219, 250,
                                      281, 312, 344, 375, 406, 438, 469};
const std::vector<int32_t> Fifty = Rows(50, 50, 9);
const std::vector<int32_t> TwentySix = Rows(16, 26, 19);
const std::vector<int32_t> Thirteen = Rows(16, 13, 38);

// Day ticks of a 5-day axis, 700 / 5 = 140 columns apart from column 40; the 7-day axis below has
// steps of 100. Twelfths steps by 58.33, rounded for each tick, so its gaps are 58 or 59.
const std::vector<int32_t> Days5{180, 320, 460, 600};
const std::vector<int32_t> Days7{140, 240, 340, 440, 540, 640};
const std::vector<int32_t> Twelfths{98, 157, 215, 273, 332, 390, 448, 507, 565, 623, 682};

// Shared by the entries with a velocity scale of 0.625: 100 * 0.625 is 62.5 rows above row 250,
// and a 17-pixel box with its top at 180 has its middle at row 188. Column 48 keeps the text clear
// of the ticks, which end at column 44.
const std::vector<Label> L100{{"100", 48, 180}, {"200", 48, 116}, {"300", 48, 54}};
const std::vector<Label> L1To4{{"1", 48, 192}, {"2", 48, 142}, {"3", 48, 92}, {"4", 48, 42}};

// A label belongs to the tick at its value, not to the first tick. On the 120-day axes a tick is
// ten days, so "100" goes with the tenth column, 623, and its box starts at 600. The last case has
// time labels but no velocity labels.
const std::vector<AxisCase> Cases{
    {"Kepler5b", 0, Days5, Days5, {{"1", 176, 256}}, Sixteenths, L100},
    {"HD17156b",
     1,
     Ticks(36, 1, 35),
     {59, 79, 98, 118, 701, 721},
     {{"1", 56, 256}},
     Sixteenths,
     L100},
    {"XO3b",
     2,
     Days5,
     Days5,
     {{"1", 176, 256}},
     Sixteenths,
     {{"1000", 48, 180}, {"2000", 48, 116}, {"3000", 48, 54}}},
    {"Corot10b",
     3,
     Rows(75, 35, 19),
     {75, 110, 145, 670, 705},
     {{"1", 72, 256}},
     Sixteenths,
     {{"200", 48, 180}, {"400", 48, 116}, {"600", 48, 54}}},
    {"HATP14b", 4, Days7, Days7, {{"1", 136, 256}}, Sixteenths, L100},
    {"HATP2b",
     5,
     Days7,
     Days7,
     {{"1", 136, 256}},
     Sixteenths,
     {{"500", 48, 180},
      {"1000", 48, 116},
      {"-500", 52, 302},
      {"-1000", 52, 366},
      {"-1500", 52, 429}}},
    {"HD80606",
     6,
     Twelfths,
     Twelfths,
     {{"10", 89, 256}, {"100", 600, 256}},
     Sixteenths,
     {{"200", 48, 180}, {"400", 48, 116}, {"600", 48, 54}, {"-200", 52, 302}}},
    {"Corot9b",
     7,
     Twelfths,
     Twelfths,
     {{"10", 89, 256}, {"100", 600, 256}},
     Sixteenths,
     {{"20", 48, 180}, {"40", 48, 116}, {"60", 48, 54}}},
    {"ProximaCb", 8, Twelfths, Twelfths, {{"1", 94, 256}, {"10", 615, 256}}, Fifty, L1To4},
    {"Gliese581c",
     9,
     Rows(90, 50, 12),
     {90, 140, 190, 590, 640},
     {{"1", 86, 256}, {"10", 533, 256}},
     Fifty,
     L1To4},
    {"HD85512b",
     10,
     {148, 255, 363, 471, 578, 686},
     {148, 255, 363, 471, 578, 686},
     {{"10", 140, 256}, {"50", 570, 256}},
     Fifty,
     L1To4},
    {"Gliese686b",
     11,
     {84, 128, 171, 215, 259, 302, 346, 390, 434, 478, 521, 565, 609, 652, 696},
     {84, 128, 171, 215, 259, 302, 346, 390, 434, 478, 521, 565, 609, 652, 696},
     {{"1", 80, 256}, {"10", 470, 256}},
     TwentySix,
     {{"1", 48, 216}, {"5", 48, 113}}},
    {"LHS1140b",
     12,
     Ticks(27, 1, 26),
     {66, 92, 118, 144, 170, 196, 221, 247, 688, 714},
     {{"1", 64, 256}, {"10", 290, 256}, {"20", 554, 256}},
     Thirteen,
     {{"1", 48, 228},
      {"5", 48, 177},
      {"10", 48, 113},
      {"15", 48, 47},
      {"-5", 48, 307},
      {"-10", 48, 372},
      {"-15", 48, 437}}},
    {"KeineDaten", 13, Days5, Days5, {{"1", 176, 256}}, Sixteenths, {}},
};

// A label's box: columns Left .. Left + Width - 1, rows Top .. Top + Height - 1.
struct Box
{
    int32_t Left;
    int32_t Top;
    int32_t Width;
    int32_t Height;

    // Inclusive, hence the - 1: a box at column 48 that is 10 wide ends at column 57.
    int32_t Right() const { return Left + Width - 1; }
    int32_t Bottom() const { return Top + Height - 1; }
    bool Contains(int32_t x, int32_t y) const
    {
        return x >= Left && x <= Right() && y >= Top && y <= Bottom();
    }
};

// Time labels come first, then velocity labels. Boxes keeps this order, so the same index means
// the same label in both lists.
std::vector<Label> AllLabels(const AxisCase& c)
{
    std::vector<Label> all = c.timeLabels;
    all.insert(all.end(), c.velocityLabels.begin(), c.velocityLabels.end());
    return all;
}

std::vector<Box> Boxes(const AxisCase& c)
{
    std::vector<Box> boxes;
    for (const Label& l : AllLabels(c)) {
        const sw::TextBoxSize size = sw::OpaqueTextSize(l.text, sw::TextFace::AxisLabel);
        boxes.push_back({l.x, l.y, size.Width, size.Height});
    }
    return boxes;
}

bool InAnyBox(const std::vector<Box>& boxes, const Pixel& p)
{
    for (const Box& b : boxes) {
        if (b.Contains(p.first, p.second)) {
            return true;
        }
    }
    return false;
}

// Expected ink of the ticks alone. A time tick covers ten rows, five above the zero line and four
// below it; a velocity tick covers five columns at the axis line and six at the right border.
PixelSet TickPixels(const AxisCase& c)
{
    PixelSet out;
    for (int32_t x : c.ticks) {
        for (int32_t y = 245; y <= 254; ++y) {
            out.insert({x, y});
        }
    }
    for (int32_t y : c.rows) {
        for (int32_t x = 40; x <= 44; ++x) {
            out.insert({x, y});
        }
        for (int32_t x = 734; x <= 739; ++x) {
            out.insert({x, y});
        }
    }
    return out;
}

// Layout() supplies what is drawn from the catalogue, while the expectations come from the
// AxisCase, so an error in either shows up as a difference.
class AxisDrawingTest : public testing::TestWithParam<AxisCase>
{
protected:
    const sw::AxisLayout& Layout() const { return sw::EntryProfile(GetParam().entry).Axes; }
};

TEST_P(AxisDrawingTest, CatalogueLayoutMatchesTheTable)
{
    const AxisCase& c = GetParam();
    const sw::AxisLayout& layout = Layout();
    std::vector<int32_t> ticks;
    for (int32_t i = layout.FirstTick; i <= layout.LastTick; ++i) {
        ticks.push_back(sw::TimeTickColumn(layout, i));
    }
    EXPECT_EQ(ticks, c.ticks);
    std::vector<Label> timeLabels;
    for (const sw::TimeLabel& l : layout.TimeLabels) {
        // The layout is read only for text and column here. Row 256, just under the ticks that end
        // at row 254, is put in by the test; the pixel tests below show whether the text is really
        // drawn there.
        timeLabels.push_back({l.Text, l.X, 256});
    }
    EXPECT_EQ(timeLabels, c.timeLabels);
    std::vector<Label> velocityLabels;
    for (const sw::VelocityLabel& l : layout.VelocityLabels) {
        velocityLabels.push_back({l.Text, l.X, l.Y});
    }
    EXPECT_EQ(velocityLabels, c.velocityLabels);
    EXPECT_EQ(sw::VelocityTickRows(layout.Pattern), c.rows);
}

// Tests the expectations themselves: most tick lists are computed by helpers, and the separately
// listed columns catch a mistake in those formulas.
TEST_P(AxisDrawingTest, ExpectedTicksContainTheListedColumns)
{
    const AxisCase& c = GetParam();
    for (int32_t anchor : c.anchors) {
        EXPECT_NE(std::find(c.ticks.begin(), c.ticks.end(), anchor), c.ticks.end()) << anchor;
    }
}

// On a blank picture every drawn pixel shows: the ticks, exactly, and ink
// inside the label boxes, nothing else.
TEST_P(AxisDrawingTest, DrawsExactlyTheTicksAndTheLabels)
{
    const AxisCase& c = GetParam();
    const sw::PixelImage blank = sw::test::BlankPicture();
    sw::PixelImage picture = blank;
    sw::DrawAxes(picture, Layout());

    const PixelSet ticks = TickPixels(c);
    const std::vector<Box> boxes = Boxes(c);
    for (const Pixel& p : ticks) {
        // Label boxes are opaque, so one lying over a tick could wipe part of it out, depending on
        // the drawing order.
        ASSERT_FALSE(InAnyBox(boxes, p))
            << "a label box covers tick pixel " << p.first << "," << p.second;
        ASSERT_EQ(sw::test::At(picture, p.first, p.second), sw::test::Black)
            << "tick pixel " << p.first << "," << p.second;
    }
    // The box fill has the colour of the blank picture and does not count as a difference, so
    // whatever differs inside a box is text.
    for (const Pixel& p : sw::test::Differences(blank, picture)) {
        if (InAnyBox(boxes, p)) {
            ASSERT_EQ(sw::test::At(picture, p.first, p.second), sw::test::Black)
                << "label ink must be black";
        } else {
            ASSERT_TRUE(ticks.count(p)) << "stray pixel " << p.first << "," << p.second;
        }
    }
    // The loops above would also pass if a label were missing altogether, so each box must hold at
    // least one black pixel.
    for (const Box& box : boxes) {
        bool ink = false;
        for (int32_t y = box.Top; y <= box.Bottom(); ++y) {
            for (int32_t x = box.Left; x <= box.Right(); ++x) {
                ink = ink || sw::test::At(picture, x, y) == sw::test::Black;
            }
        }
        EXPECT_TRUE(ink) << "no text in the box at " << box.Left << "," << box.Top;
    }
}

TEST_P(AxisDrawingTest, LabelBoxesSitAtTheirCornersClearOfTheFrameLines)
{
    const AxisCase& c = GetParam();
    // Every label has the face's height (ascent + descent, 17 pixels for the
    // bundled face at 15 px; tests/assets compares it with the font's metrics).
    const int32_t faceHeight = sw::OpaqueTextSize("1", sw::TextFace::AxisLabel).Height;
    EXPECT_EQ(faceHeight, 17);
    const std::vector<Label> labels = AllLabels(c);
    const std::vector<Box> boxes = Boxes(c);
    // Stops the test here on a mismatch, because the loop indexes both lists together.
    ASSERT_EQ(labels.size(), boxes.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const Box& b = boxes[i];
        EXPECT_EQ(b.Left, labels[i].x) << labels[i].text;
        EXPECT_EQ(b.Top, labels[i].y) << labels[i].text;
        EXPECT_EQ(b.Height, faceHeight) << labels[i].text;
        EXPECT_GT(b.Width, 0) << labels[i].text;
        EXPECT_GT(b.Left, 40) << "over the axis line";
        EXPECT_LT(b.Right(), 739) << "over the right border";
        EXPECT_GT(b.Top, 0) << "over the top border";
        EXPECT_LT(b.Bottom(), 499) << "over the bottom border";
        // Rejects a box that spans row 250. With 17 rows, a top of 228 ends at 244 and passes,
        // while tops from 234 to 250 fail.
        EXPECT_FALSE(b.Top <= 250 && b.Bottom() >= 250) << "over the zero line";
    }
}

TEST_P(AxisDrawingTest, FrameLinesSurvive)
{
    const sw::PixelImage frame = sw::test::FramePicture();
    sw::PixelImage picture = frame;
    sw::DrawAxes(picture, Layout());
    // Only pixels that were black before are checked. Ticks may cross the frame lines, being black
    // too, but a label's background must not cut into them.
    for (const Pixel& p : sw::test::PixelsOf(frame, sw::test::Black)) {
        ASSERT_EQ(sw::test::At(picture, p.first, p.second), sw::test::Black);
    }
}

// Text stands on an opaque box of the background colour: whatever was there
// before is covered; outside boxes and ticks nothing changes.
TEST_P(AxisDrawingTest, LabelBoxesAreOpaque)
{
    const AxisCase& c = GetParam();
    // Must differ from both the background and the ink, or pixels that a box failed to cover would
    // go unnoticed.
    const sw::Rgb dirt = sw::MakeRgb(255, 0, 255);
    sw::PixelImage picture(740, 500, dirt);
    sw::DrawAxes(picture, Layout());
    const std::vector<Box> boxes = Boxes(c);
    const PixelSet ticks = TickPixels(c);
    for (int32_t y = 0; y < 500; ++y) {
        for (int32_t x = 0; x < 740; ++x) {
            const sw::Rgb v = sw::test::At(picture, x, y);
            if (InAnyBox(boxes, {x, y})) {
                ASSERT_TRUE(v == sw::test::Bg || v == sw::test::Black) << x << "," << y;
            } else if (!ticks.count({x, y})) {
                ASSERT_EQ(v, dirt) << x << "," << y;
            }
        }
    }
}

// Choosing entry A, then B: the clean picture is restored and B drawn; the
// result is B alone, with nothing of A left.
TEST_P(AxisDrawingTest, SwitchingEntriesLeavesOnlyTheNewOne)
{
    const AxisCase& b = GetParam();
    // Pairs each entry with a different one: with fourteen entries, 0 is preceded by 7 and 13 by
    // 6. The final EXPECT_NE relies on the two pictures differing.
    const int a = (b.entry + 7) % sw::EntryCount;
    auto pointsOf = [](int entry) {
        const sw::PlanetProfile& p = sw::EntryProfile(entry);
        sw::MeasurementSet set;
        set.Count = 2;
        // Dividing by the scale cancels it for every entry: at 0.625 the velocity is 64, and 64 *
        // 0.625 is 40 again. Times are shares of the span, so both points lie within the axis.
        set.Record(1) = {p.SpanDays * 0.25, 40 / p.VelocityScale, 12 / p.VelocityScale};
        set.Record(2) = {p.SpanDays * 0.8, -60 / p.VelocityScale, 5 / p.VelocityScale};
        return set;
    };
    const sw::PixelImage clean = sw::test::FramePicture();
    auto show = [&](sw::PixelImage& picture, int entry) {
        picture = clean; // the selection restores the clean picture
        sw::DrawAxes(picture, sw::EntryProfile(entry).Axes);
        if (sw::EntryProfile(entry).HasData) {
            sw::PlotMeasurements(picture, pointsOf(entry), sw::EntryProfile(entry));
        }
    };
    sw::PixelImage picture;
    show(picture, a);
    // Copied before the same picture is reused for the second entry; reusing it is what would
    // expose leftovers when compared with the fresh one.
    sw::PixelImage afterA = picture;
    show(picture, b.entry);
    sw::PixelImage fresh;
    show(fresh, b.entry);
    EXPECT_EQ(picture, fresh);
    // Without this the comparison above would prove little, since two entries that look alike
    // would hide anything left behind.
    EXPECT_NE(afterA, fresh);
}

INSTANTIATE_TEST_SUITE_P(AllEntries, AxisDrawingTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<AxisCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
