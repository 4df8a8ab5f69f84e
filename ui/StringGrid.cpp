#include "StringGrid.h"

#include "StringGridModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <vector>

namespace sw {

StringGrid::StringGrid(std::initializer_list<int> colWidths, int rowCount, int rowHeight,
                       QWidget* parent)
    : QTableView(parent),
      cells_(new StringGridModel(static_cast<int>(colWidths.size()), rowCount, this))
{
    setModel(cells_);
    const std::vector<int> widths(colWidths);

    QHeaderView* top = horizontalHeader();
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setMinimumSectionSize(1);
    top->setStretchLastSection(false);
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setFixedHeight(rowHeight);
    for (std::size_t c = 1; c < widths.size(); ++c)
        setColumnWidth(static_cast<int>(c) - 1, widths[c]);

    QHeaderView* left = verticalHeader();
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setMinimumSectionSize(1);
    left->setDefaultSectionSize(rowHeight);
    left->setSectionsClickable(false);
    left->setHighlightSections(false);
    left->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setFixedWidth(widths.empty() ? 0 : widths.front());

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setShowGrid(true);
    verticalScrollBar()->setTracking(true);
}

int StringGrid::ColCount() const
{
    return cells_->ColCount();
}
int StringGrid::RowCount() const
{
    return cells_->RowCount();
}
void StringGrid::SetRowCount(int n)
{
    cells_->SetRowCount(n);
}
QString StringGrid::Cell(int col, int row) const
{
    return cells_->Cell(col, row);
}
void StringGrid::SetCell(int col, int row, const QString& text)
{
    cells_->SetCell(col, row, text);
}

int StringGrid::ColWidth(int col) const
{
    if (col == 0)
        return verticalHeader()->width();
    return columnWidth(col - 1);
}

int StringGrid::RowHeight(int row) const
{
    if (row == 0)
        return horizontalHeader()->height();
    return rowHeight(row - 1);
}

void StringGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
        verticalHeader()->setFont(font());
    }
}

void StringGrid::ScrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

int StringGrid::TopRow() const
{
    return rowAt(0) + 1;
}

} // namespace sw
