// The measurement table: its shape in the window, and the string grid's
// cell addressing with the fixed row and column counted.
#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <ostream>
#include <string>
#include <vector>

namespace sw::test {
namespace {

TEST(MeasurementTable, ShapeAsLaidOut)
{
    TForm1 form;
    auto* grid = Find<StringGrid>(form, "StringGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->RowCount(), 186);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    const int widths[] = {40, 89, 184, 105};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid->ColWidth(c), widths[c]) << "column " << c;
    for (int r : {0, 1, 2, 100, 185})
        EXPECT_EQ(grid->RowHeight(r), 24) << "row " << r;
    EXPECT_EQ(grid->model()->rowCount(), 185);
    EXPECT_EQ(grid->model()->columnCount(), 3);
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(grid->showGrid());
}

TEST(MeasurementTable, AllColumnsFitWithoutHorizontalScrolling)
{
    TForm1 form;
    auto* grid = Find<StringGrid>(form, "StringGrid1");
    form.show();
    Find(form, "Panel3")->hide();
    Find(form, "Panel1")->show();
    QApplication::processEvents();
    const int data = grid->ColWidth(1) + grid->ColWidth(2) + grid->ColWidth(3);
    EXPECT_LE(data, grid->viewport()->width());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible()) << "185 rows need the vertical bar";
}

// Scenarios of writes and row-count changes on a grid of four columns.
struct Step
{
    enum Kind
    {
        Write,
        Resize
    } kind;
    int col, row; // Write; row = the new count for Resize
    QString text;
};

struct Check
{
    int col, row;
    QString text;
};

struct GridRow
{
    std::string name;
    int rows; // at the start, the fixed row counted
    std::vector<Step> steps;
    int rowCount; // afterwards
    std::vector<Check> checks;
    std::vector<Check> shown; // what the view's model and headers show
};

void PrintTo(const GridRow& row, std::ostream* os)
{
    *os << row.name;
}

const GridRow Grids[] = {
    {"HeaderRowIsTheTopHeader",
     186,
     {{Step::Write, 1, 0, "Zeit (Tage)"}, {Step::Write, 3, 0, "Messfehler (m/s)"}},
     186,
     {{1, 0, "Zeit (Tage)"}, {3, 0, "Messfehler (m/s)"}, {2, 0, ""}, {0, 0, ""}},
     {{1, 0, "Zeit (Tage)"}, {3, 0, "Messfehler (m/s)"}}},
    {"FixedColumnIsTheLeftHeader",
     186,
     {{Step::Write, 0, 1, "1"}, {Step::Write, 0, 185, "185"}},
     186,
     {{0, 1, "1"}, {0, 185, "185"}, {0, 2, ""}},
     {{0, 1, "1"}, {0, 185, "185"}, {0, 2, ""}}},
    {"DataCells",
     9,
     {{Step::Write, 1, 1, "1.534447"}, {Step::Write, 2, 8, "-94.60"}, {Step::Write, 3, 8, "6.1"}},
     9,
     {{1, 1, "1.534447"}, {2, 8, "-94.60"}, {3, 8, "6.1"}},
     {{1, 1, "1.534447"}, {2, 8, "-94.60"}, {3, 8, "6.1"}}},
    {"RowsWrittenBeforeTheTableGrowsShowWhenItDoes",
     9,
     {{Step::Write, 0, 100, "100"}, {Step::Write, 2, 184, "3.0000"}, {Step::Resize, 0, 185, ""}},
     185,
     {{0, 100, "100"}, {2, 184, "3.0000"}},
     {{0, 100, "100"}, {2, 184, "3.0000"}}},
    {"ShrinkingDiscardsTheRowsCutOff",
     186,
     {{Step::Write, 2, 100, "stale"},
      {Step::Write, 2, 8, "kept"},
      {Step::Resize, 0, 9, ""},
      {Step::Resize, 0, 186, ""}},
     186,
     {{2, 100, ""}, {2, 8, "kept"}},
     {{2, 100, ""}, {2, 8, "kept"}}},
    {"EmptyingRows",
     20,
     {{Step::Write, 1, 5, "x"}, {Step::Write, 1, 5, ""}},
     20,
     {{1, 5, ""}},
     {{1, 5, ""}}},
    {"WritesOutsideTheColumnsAreIgnored",
     9,
     {{Step::Write, 4, 1, "x"}, {Step::Write, -1, 1, "x"}, {Step::Write, 1, -1, "x"}},
     9,
     {{4, 1, ""}, {-1, 1, ""}, {1, -1, ""}, {1, 1, ""}},
     {{1, 1, ""}}},
    {"AtLeastTheFixedRow",
     9,
     {{Step::Write, 1, 0, "Zeit (Tage)"}, {Step::Resize, 0, 0, ""}},
     1,
     {{1, 0, "Zeit (Tage)"}, {1, 1, ""}},
     {{1, 0, "Zeit (Tage)"}}},
};

class GridCells : public testing::TestWithParam<GridRow>
{
};

QString ShownText(const StringGrid& grid, int col, int row)
{
    const QAbstractItemModel* model = grid.model();
    if (row == 0)
        return model->headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    if (col == 0)
        return model->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
    return model->data(model->index(row - 1, col - 1), Qt::DisplayRole).toString();
}

TEST_P(GridCells, CellsAndRowCount)
{
    const GridRow& row = GetParam();
    StringGrid grid({40, 89, 184, 105}, row.rows, 24, nullptr);
    for (const Step& step : row.steps) {
        if (step.kind == Step::Write)
            grid.SetCell(step.col, step.row, step.text);
        else
            grid.SetRowCount(step.row);
    }
    EXPECT_EQ(grid.RowCount(), row.rowCount);
    EXPECT_EQ(grid.model()->rowCount(), row.rowCount - 1);
    for (const Check& check : row.checks)
        EXPECT_EQ(grid.Cell(check.col, check.row), check.text)
            << "cell " << check.col << "," << check.row;
    for (const Check& check : row.shown)
        EXPECT_EQ(ShownText(grid, check.col, check.row), check.text)
            << "shown " << check.col << "," << check.row;
}

INSTANTIATE_TEST_SUITE_P(Controls, GridCells, testing::ValuesIn(Grids), RowName());

TEST(GridRows, RowsAddedLaterHaveTheSameHeight)
{
    StringGrid grid({40, 89, 184, 105}, 9, 24, nullptr);
    grid.SetRowCount(186);
    EXPECT_EQ(grid.RowHeight(185), 24);
    EXPECT_EQ(grid.RowHeight(9), 24);
}

TEST(GridRows, ScrollToTopShowsRowOneBelowTheHeader)
{
    QWidget window;
    StringGrid grid({40, 89, 184, 105}, 186, 24, &window);
    grid.setGeometry(0, 0, 445, 300);
    window.show();
    QApplication::processEvents();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    ASSERT_GT(grid.TopRow(), 1);
    grid.ScrollToTop();
    EXPECT_EQ(grid.TopRow(), 1);
}

} // namespace
} // namespace sw::test
