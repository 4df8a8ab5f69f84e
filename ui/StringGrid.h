// A read-only string grid: a table view with one fixed row (the horizontal
// header) and one fixed column (the vertical header) that stay in place while
// the data cells scroll vertically. The user may select a single cell or a
// rectangular range of cells; there is no horizontal scroll bar.
//
// Cells are addressed as (col, row) with the fixed row and column counted:
// row 0 holds the column headers, column 0 the row labels. Sizes in pixels;
// every row has the same height, also rows added later.
//
// The fixed row and column are drawn in the grid's own face: Qt gives its
// header views the platform's (smaller) header font, so the grid hands its
// font on to them whenever it changes.
#pragma once

#include <QTableView>

#include <initializer_list>

namespace sw {

class StringGridModel;

class StringGrid : public QTableView
{
    Q_OBJECT
public:
    // colWidths: one width per column, the fixed column first; rowCount
    // counts the fixed row.
    StringGrid(std::initializer_list<int> colWidths, int rowCount, int rowHeight, QWidget* parent);

    int ColCount() const;
    int RowCount() const;
    void SetRowCount(int n);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    int FixedCols() const { return 1; }
    int FixedRows() const { return 1; }
    int ColWidth(int col) const;
    int RowHeight(int row) const;

    // Row 1 becomes the first row shown below the fixed row.
    void ScrollToTop();
    // The first data row shown below the fixed row (1 at the top).
    int TopRow() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    StringGridModel* cells_;
};

} // namespace sw
