// The cells of a string grid with one fixed row and one fixed column, as an
// item model for a table view: cell (col, row) of the grid is, for row 0, the
// horizontal header of section col - 1; for column 0, the vertical header of
// section row - 1; otherwise the item (row - 1, col - 1). Cell (0, 0) is the
// corner and shows nowhere.
//
// RowCount counts the fixed row. Cells may be written below the last row:
// they are kept and show once the row count reaches them. Lowering the row
// count discards the rows cut off.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace sw {

class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    StringGridModel(int colCount, int rowCount, QObject* parent = nullptr);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // n counts the fixed row; n < 1 is taken as 1.
    void SetRowCount(int n);

    // The empty text outside the grid.
    QString Cell(int col, int row) const;
    // Writes nothing outside columns 0 .. ColCount - 1 or above row 0.
    void SetCell(int col, int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int colCount_;
    int rowCount_;
    std::vector<QStringList> rows_; // rows_[row][col]; may reach past rowCount_
};

} // namespace sw
