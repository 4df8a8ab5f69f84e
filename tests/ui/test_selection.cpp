// Choosing an entry: the window texts and colours, exactly the entry's info
// card, the model constants, the clean diagram with the entry's axes and
// points, the measurement table (its rows, formats, row count and the
// locale's decimal separator) and what is kept until the next recompute.
#include "FormDriver.h"
#include "diagram/MeasurementTableFormat.h"
#include "ui/AutoSizeLabel.h"

#include <QApplication>
#include <QLocale>
#include <QRadioButton>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace sw::test {
namespace {

const char* const Cards[] = {"Image2",  "Image3",  "Image4",  "Image5", "Image6",
                             "Image8",  "Image10", "Image11", "Image9", "Image12",
                             "Image13", "Image14", "Image15"};

struct Cell
{
    int col, row;
    QString text;
};

struct SelectionCase
{
    std::string name;
    std::string from;  // radio button selected (and a curve computed) before
    std::string radio; // the entry chosen
    std::string card;  // the only card shown; empty for "keine Daten"
    QString massCaption;
    std::string massColour;
    QString title;
    int rows;                // row count of the table afterwards
    std::vector<Cell> cells; // table cells afterwards
};

void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString Planetenmasse = QStringLiteral("Planetenmasse");
const QString MinimumMass = QStringLiteral("m*sin(i) in Erdmassen    ");
const QString TrueMass = QStringLiteral("m in Erdmassen              ");
const std::string White = "255,255,255";
const std::string Yellow = "255,255,0";

const SelectionCase Selections[] = {
    {"Kepler5b",
     "RadioButton12",
     "RadioButton1",
     "Image2",
     Planetenmasse,
     White,
     " Kepler 5 ",
     9,
     {{0, 1, "1"}, {1, 1, "1.534447"}, {2, 1, "160.96"}, {3, 1, "6.1"}, {0, 8, "8"}}},
    {"Hd17156b",
     "RadioButton12",
     "RadioButton2",
     "Image3",
     Planetenmasse,
     White,
     " HD-17156 ",
     44,
     {{0, 43, "43"}}},
    {"Xo3b", "RadioButton12", "RadioButton3", "Image4", Planetenmasse, White, " XO-3 ", 24, {}},
    {"Corot10b",
     "RadioButton12",
     "RadioButton4",
     "Image5",
     Planetenmasse,
     White,
     " Corot-10 ",
     20,
     {}},
    {"HatP14b",
     "RadioButton12",
     "RadioButton6",
     "Image6",
     Planetenmasse,
     White,
     " HAT-P-14 ",
     15,
     {}},
    {"HatP2b",
     "RadioButton12",
     "RadioButton7",
     "Image8",
     Planetenmasse,
     White,
     " HAT-P-2 ",
     48,
     {}},
    {"Hd80606",
     "RadioButton12",
     "RadioButton8",
     "Image10",
     Planetenmasse,
     White,
     " HD 80606 ",
     74,
     {{2, 1, "39.83"}, {2, 18, "-94.60"}}},
    {"Corot9b",
     "RadioButton12",
     "RadioButton9",
     "Image11",
     Planetenmasse,
     White,
     " Corot-9b ",
     15,
     {}},
    {"ProximaCb",
     "RadioButton12",
     "RadioButton10",
     "Image9",
     MinimumMass,
     Yellow,
     " Proxima Centauri b ",
     53,
     {}},
    {"Gliese581c",
     "RadioButton12",
     "RadioButton11",
     "Image12",
     MinimumMass,
     Yellow,
     " Gliese 581 c ",
     50,
     {}},
    {"Hd85512b",
     "RadioButton11",
     "RadioButton12",
     "Image13",
     MinimumMass,
     Yellow,
     " HD 85512 b ",
     186,
     {{1, 1, "0.338529999926699"}, {0, 185, "185"}}},
    {"Gliese686b",
     "RadioButton12",
     "RadioButton15",
     "Image14",
     MinimumMass,
     Yellow,
     " Gliese 686 b ",
     85,
     {}},
    {"Lhs1140b",
     "RadioButton12",
     "RadioButton13",
     "Image15",
     TrueMass,
     Yellow,
     " LHS 1140 b",
     142,
     {{3, 1, "3.3589"}, {3, 76, "3.0000"}}},
    // "keine Daten" after HD 85512 b: the 185 data rows are emptied and stay.
    {"NoData",
     "RadioButton12",
     "RadioButton5",
     "",
     Planetenmasse,
     White,
     QString(12, QLatin1Char(' ')),
     186,
     {{0, 1, ""}, {1, 1, ""}, {2, 100, ""}, {3, 185, ""}}},
};

class Selection : public testing::TestWithParam<SelectionCase>
{
protected:
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(Selection, TextsCardModelDiagramAndTable)
{
    const SelectionCase& c = GetParam();
    // Before: another planet, the data panel open, a curve computed (bold,
    // so the readouts hold that entry's values), the table scrolled down.
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click(c.from));
    ASSERT_TRUE(driver.Click("Button6"));
    ASSERT_TRUE(driver.Click("Button11"));
    QApplication::processEvents();
    driver.Grid().scrollToBottom();
    ASSERT_GT(driver.Grid().TopRow(), 1);
    const QString edit5 = driver.Text("Edit5");
    const QString edit6 = driver.Text("Edit6");
    const QString edit7 = driver.Text("Edit7");
    const std::vector<std::string> previousCards = [this] {
        std::vector<std::string> shown;
        for (const char* card : Cards)
            if (!driver.Get(card)->isHidden())
                shown.push_back(card);
        return shown;
    }();
    const int runs = driver.form.PipelineRuns();

    ASSERT_TRUE(driver.Click(c.radio));
    QApplication::processEvents();
    const PlanetProfile& entry = driver.form.SelectedEntry();
    ASSERT_EQ(QString::fromUtf8(entry.EntryCaption), driver.Get<QRadioButton>(c.radio)->text());
    const bool planet = !c.card.empty();

    // Texts and colours.
    auto* label4 = driver.Get<AutoSizeLabel>("Label4");
    EXPECT_EQ(label4->text(), c.massCaption);
    EXPECT_EQ(Rgb(label4->palette().color(QPalette::WindowText)), c.massColour);
    EXPECT_EQ(driver.Get<AutoSizeLabel>("Label13")->text(), QStringLiteral("(  MJupiter )"));
    EXPECT_EQ(driver.Get<AutoSizeLabel>("Label9")->text(), c.title);
    EXPECT_EQ(driver.Get("Button6")->isEnabled(), planet);

    // Exactly the entry's card; "keine Daten" leaves the cards as they were
    // and closes the data panel, leaving "Diagramm" in place of "Daten ".
    std::vector<std::string> shown;
    for (const char* card : Cards)
        if (!driver.Get(card)->isHidden())
            shown.push_back(card);
    EXPECT_EQ(shown, planet ? std::vector<std::string>{c.card} : previousCards);
    EXPECT_EQ(driver.Get("Panel1")->isVisible(), planet);
    EXPECT_TRUE(driver.Get("Button10")->isVisible());
    EXPECT_FALSE(driver.Get("Button6")->isVisible());

    // The readouts keep the previous values until the next recompute;
    // "keine Daten" blanks the sum of squares at once. Nothing is recomputed.
    EXPECT_EQ(driver.form.PipelineRuns(), runs);
    EXPECT_EQ(driver.Text("Edit5"), edit5);
    EXPECT_EQ(driver.Text("Edit6"), edit6);
    EXPECT_EQ(driver.Text("Edit7"), planet ? edit7 : QString(10, QLatin1Char(' ')));

    // Model constants and the loaded set.
    EXPECT_EQ(driver.form.Model().Parameters.StarMass, entry.StarMass);
    EXPECT_EQ(driver.form.Model().Parameters.Inclination, entry.Inclination);
    EXPECT_EQ(driver.form.Model().TimeSpan, entry.TimeSpan);
    EXPECT_EQ(driver.form.Measurements().Count, entry.PointCount);

    // The clean diagram with only this entry's axes and points; no curve.
    const QImage& picture = driver.Picture();
    EXPECT_EQ(picture, ExpectedDiagram(entry).convertToFormat(picture.format()));
    EXPECT_FALSE(driver.PaintBox1().HasDrawing());

    // The table.
    StringGrid& grid = driver.Grid();
    EXPECT_EQ(grid.RowCount(), c.rows);
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("Zeit (Tage)"));
    for (const Cell& cell : c.cells)
        EXPECT_EQ(grid.Cell(cell.col, cell.row), cell.text) << cell.col << "," << cell.row;
    if (planet) {
        for (int32_t k = 1; k <= entry.PointCount; ++k) {
            const MeasurementRowTexts row =
                FormatMeasurementRow(k, driver.form.Measurements().Record(k), entry, ".");
            EXPECT_EQ(grid.Cell(0, k).toStdString(), row.Number) << k;
            EXPECT_EQ(grid.Cell(1, k).toStdString(), row.Time) << k;
            EXPECT_EQ(grid.Cell(2, k).toStdString(), row.Velocity) << k;
            EXPECT_EQ(grid.Cell(3, k).toStdString(), row.Sigma) << k;
        }
    } else {
        for (int row = 1; row < grid.RowCount(); ++row)
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(grid.Cell(col, row), QString()) << col << "," << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Selection, testing::ValuesIn(Selections), RowName());

// ---------------------------------------------------------------------------
// The table's row count over a sequence of selections: planets set it to
// their point count plus the header row, "keine Daten" keeps it, "Daten "
// sets it again; no row of an older, larger set remains.

struct RowCountCase
{
    std::string name;
    std::vector<std::string> clicks;
    std::vector<int> rows; // after start, then after each click
};

void PrintTo(const RowCountCase& c, std::ostream* os)
{
    *os << c.name;
}

const RowCountCase RowCounts[] = {
    {"LargeThenSmall", {"RadioButton12", "RadioButton1"}, {186, 186, 9}},
    {"SmallThenLarge", {"RadioButton1", "RadioButton12"}, {186, 9, 186}},
    {"NoDataKeepsTheCount",
     {"RadioButton1", "RadioButton5", "RadioButton15", "RadioButton5", "RadioButton13"},
     {186, 9, 9, 85, 85, 142}},
    {"DatenButton", {"RadioButton8", "Button6", "RadioButton9"}, {186, 74, 74, 15}},
};

class TableRows : public testing::TestWithParam<RowCountCase>
{
protected:
    LocaleScope locale{QLocale::c()};
    FormDriver driver;
};

TEST_P(TableRows, RowCountAfterEachSelection)
{
    ASSERT_TRUE(driver.Click("Button12"));
    StringGrid& grid = driver.Grid();
    std::vector<int> rows{grid.RowCount()};
    for (const std::string& name : GetParam().clicks) {
        ASSERT_TRUE(driver.Click(name));
        rows.push_back(grid.RowCount());
        // Every row below the loaded set's is empty.
        const int filled =
            driver.form.SelectedEntry().HasData ? driver.form.Measurements().Count : 0;
        for (int row = filled + 1; row < grid.RowCount(); ++row)
            ASSERT_EQ(grid.Cell(0, row), QString()) << name << " row " << row;
    }
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Window, TableRows, testing::ValuesIn(RowCounts), RowName());

// ---------------------------------------------------------------------------
// The decimal separator of the user's locale, in the table and the readouts.

struct SeparatorCase
{
    std::string name;
    QLocale locale;
    std::vector<std::tuple<int, int, QString>> cells; // Kepler 5b, (col, row, text)
    QString edit3;                                    // at the start position
};

void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << c.name;
}

const SeparatorCase Separators[] = {
    {"English",
     QLocale(QLocale::English, QLocale::UnitedStates),
     {{1, 1, "1.534447"}, {2, 1, "160.96"}, {3, 1, "6.1"}},
     "4.000"},
    {"German",
     QLocale(QLocale::German, QLocale::Germany),
     {{1, 1, "1,534447"}, {2, 1, "160,96"}, {3, 1, "6,1"}},
     "4,000"},
};

class DecimalSeparator : public testing::TestWithParam<SeparatorCase>
{
};

TEST_P(DecimalSeparator, TableAndReadouts)
{
    LocaleScope locale{GetParam().locale};
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton1"));
    for (const auto& [col, row, text] : GetParam().cells)
        EXPECT_EQ(driver.Grid().Cell(col, row), text);
    ASSERT_TRUE(driver.Click("Button9"));
    EXPECT_EQ(driver.Text("Edit3"), GetParam().edit3);
}

INSTANTIATE_TEST_SUITE_P(Window, DecimalSeparator, testing::ValuesIn(Separators), RowName());

} // namespace
} // namespace sw::test
