#include "StringGridModel.h"

#include <algorithm>

namespace sw {

StringGridModel::StringGridModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), colCount_(std::max(colCount, 1)),
      rowCount_(std::max(rowCount, 1))
{
}

void StringGridModel::SetRowCount(int n)
{
    n = std::max(n, 1);
    if (n == rowCount_)
        return;
    if (n > rowCount_) {
        beginInsertRows({}, rowCount_ - 1, n - 2);
        rowCount_ = n;
        endInsertRows();
    } else {
        beginRemoveRows({}, n - 1, rowCount_ - 2);
        rowCount_ = n;
        if (rows_.size() > static_cast<std::size_t>(n))
            rows_.resize(static_cast<std::size_t>(n));
        endRemoveRows();
    }
}

QString StringGridModel::Cell(int col, int row) const
{
    if (col < 0 || col >= colCount_ || row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return {};
    const QStringList& cells = rows_[static_cast<std::size_t>(row)];
    return col < cells.size() ? cells[col] : QString();
}

void StringGridModel::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= colCount_ || row < 0)
        return;
    const auto r = static_cast<std::size_t>(row);
    if (r >= rows_.size()) {
        if (text.isEmpty())
            return;
        rows_.resize(r + 1);
    }
    QStringList& cells = rows_[r];
    while (cells.size() < colCount_)
        cells.append(QString());
    if (cells[col] == text)
        return;
    cells[col] = text;
    if (row >= rowCount_)
        return;
    if (row == 0) {
        if (col > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0) {
        Q_EMIT headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        const QModelIndex cell = index(row - 1, col - 1);
        Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rowCount_ - 1;
}

int StringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount_ - 1;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(index.column() + 1, index.row() + 1);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? Cell(section + 1, 0) : Cell(0, section + 1);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace sw
