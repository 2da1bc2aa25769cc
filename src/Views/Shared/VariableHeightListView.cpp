/*
 * Lays out and paints a single column of rows, each as high as its delegate asks. m_heights caches
 * one height per row and m_tops the running sum, with one entry more for the end of the last row,
 * so hit tests, scrolling and painting need no delegate calls to find a row. measureAll rebuilds
 * both; inserts, removals and data changes remeasure only the rows concerned and restack those
 * below. A change of heights must be followed by updateGeometries to correct the scroll range.
 * Positions in the content become viewport positions by subtracting verticalOffset.
 */
#include "Views/Shared/VariableHeightListView.h"

#include "Views/Shared/VariableHeightListAccessible.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

VariableHeightListView::VariableHeightListView(QWidget* parent) : QAbstractItemView(parent)
{
    // A static local runs its initialiser once, so the factory is installed a single time however
    // many views are made.
    [[maybe_unused]] static const bool readable = [] {
        QAccessible::installFactory(&VariableHeightListAccessible::create);
        return true;
    }();
    // Lets the scroll bar's value serve directly as the pixel offset that verticalOffset returns.
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void VariableHeightListView::setModel(QAbstractItemModel* model)
{
    // rowsRemoved has no virtual handler in the base class, so it is connected here; the old
    // model's connection must go first, or its removals would alter the new model's heights.
    disconnect(m_rowsRemoved);
    QAbstractItemView::setModel(model);
    if (model)
        m_rowsRemoved = connect(model, &QAbstractItemModel::rowsRemoved, this, &VariableHeightListView::onRowsRemoved);
    measureAll();
    updateGeometries();
}

int VariableHeightListView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// With heights 20, 0 and 30 the tops are 0, 20, 20, 50: y = 19 gives row 0 and y = 20 gives row 2.
// Points above or below the content give -1.
int VariableHeightListView::rowAtContentY(int y) const
{
    if (y < 0 || y >= contentHeight())
        return -1;
    // Of rows sharing a top, the last: a row of no height takes no point.
    return int(std::upper_bound(m_tops.begin(), m_tops.end(), y) - m_tops.begin()) - 1;
}

int VariableHeightListView::measure(QStyleOptionViewItem& option, int row) const
{
    const QModelIndex index = model()->index(row, 0, rootIndex());
    option.index = index;
    // A negative hint counts as 0, as the binary search in rowAtContentY needs tops that never
    // decrease.
    return std::max(itemDelegateForIndex(index)->sizeHint(option, index).height(), 0);
}

void VariableHeightListView::remeasure(int first, int last)
{
    // Clamping lets callers pass the neighbours of a change, such as start - 1 or end + 1, without
    // checking the ends of the list.
    first = std::max(first, 0);
    last = std::min(last, int(m_heights.size()) - 1);
    if (first <= last) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // The delegate gets the width to wrap in; the height is what it is being asked for.
        option.rect = QRect(0, 0, viewport()->width(), 0);
        for (int row = first; row <= last; ++row)
            m_heights[size_t(row)] = measure(option, row);
    }
    // Runs even when there is nothing to measure: after the last rows go, m_tops must still
    // shrink.
    restack(first);
}

void VariableHeightListView::restack(int row)
{
    m_tops.resize(m_heights.size() + 1);
    // The top of the given row must already be right; only the tops after it are rewritten.
    // Heights 20, 30, 10 give tops 0, 20, 50, 60; if row 1 grows to 40, its top stays 20 and the
    // next become 60 and 70.
    for (size_t at = size_t(std::max(row, 0)); at < m_heights.size(); ++at)
        m_tops[at + 1] = m_tops[at] + m_heights[at];
}

void VariableHeightListView::measureAll()
{
    // Remembered so that resizeEvent can tell whether the heights still fit the width.
    m_measuredWidth = viewport()->width();
    m_heights.assign(size_t(rowCount()), 0);
    remeasure(0, int(m_heights.size()) - 1);
}

void VariableHeightListView::updateRowHeight(const QModelIndex& index)
{
    if (index.parent() != rootIndex() || index.row() >= int(m_heights.size()))
        return;
    remeasure(index.row(), index.row());
    updateGeometries();
    viewport()->update();
}

QRect VariableHeightListView::visualRect(const QModelIndex& index) const
{
    // The bound is the number of measured rows, not the model's count: the model may already hold
    // rows that rowsInserted has yet to add here.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0
        || index.row() >= int(m_heights.size()))
        return {};
    const size_t row = size_t(index.row());
    return {0, m_tops[row] - verticalOffset(), viewport()->width(), m_heights[row]};
}

void VariableHeightListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    // Back to content coordinates, which are what the scroll bar counts in.
    const int top = rect.top() + verticalOffset();
    const int bottom = top + rect.height();
    const int height = viewport()->height();
    int value = verticalOffset();
    switch (hint) {
    case EnsureVisible:
        // In a viewport 100 high, a row from 250 to 290 below the view scrolls to 190, just far
        // enough. One from 250 to 400 does not fit, and min() picks 250 so that its start shows
        // rather than its end.
        if (top < value)
            value = top;
        else if (bottom > value + height)
            value = std::min(top, bottom - height);
        break;
    case PositionAtTop:
        value = top;
        break;
    case PositionAtBottom:
        value = bottom - height;
        break;
    case PositionAtCenter:
        value = top - (height - rect.height()) / 2;
        break;
    }
    // The scroll bar clamps the value to its range, so the cases above may overshoot either end.
    verticalScrollBar()->setValue(value);
}

QModelIndex VariableHeightListView::indexAt(const QPoint& point) const
{
    const int row = rowAtContentY(point.y() + verticalOffset());
    if (row < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return model()->index(row, 0, rootIndex());
}

void VariableHeightListView::doItemsLayout()
{
    // The base call updates the scroll range, so the heights must be fresh before it.
    measureAll();
    QAbstractItemView::doItemsLayout();
}

void VariableHeightListView::reset()
{
    // The base call sets the root index back to the model's top level, and rowCount depends on it,
    // so measuring comes after.
    QAbstractItemView::reset();
    measureAll();
    updateGeometries();
}

QModelIndex VariableHeightListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = int(m_heights.size());
    if (count == 0)
        return {};
    // With no current row, -1 makes a step down land on row 0, while left and right return an
    // invalid index.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int page = viewport()->height();
    // Positions past either end give the last or the first row instead of none.
    const auto rowNear = [this, count](int y) {
        return y >= contentHeight() ? count - 1 : std::max(rowAtContentY(y), 0);
    };
    int row = current;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        row = std::max(current - 1, 0);
        break;
    case MoveDown:
    case MoveNext:
        row = std::min(current + 1, count - 1);
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MovePageUp:
        // Paging goes by pixels from the current row's top. With rows 30 high and a page of 100,
        // row 5 at 150 pages up to y = 50, row 1, and down to y = 250, row 8.
        row = rowNear(m_tops[size_t(std::max(current, 0))] - page);
        break;
    case MovePageDown:
        row = rowNear(m_tops[size_t(std::max(current, 0))] + page);
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return row < 0 ? QModelIndex() : model()->index(row, 0, rootIndex());
}

int VariableHeightListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

void VariableHeightListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized().translated(0, verticalOffset());
    // Clamping both edges lets a drag past either end select up to that end. A rectangle wholly
    // outside the content still gives -1.
    const int first = rowAtContentY(std::max(area.top(), 0));
    const int last = rowAtContentY(std::min(area.bottom(), contentHeight() - 1));
    if (first < 0 || last < 0) {
        // The command is applied even to an empty selection, so one that clears first still clears
        // when no row is hit.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())), command);
}

QRegion VariableHeightListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        // Only column 0 is drawn. The rows of a range lie one below the other, so uniting the
        // first and last rectangles covers those between.
        if (range.parent() == rootIndex() && range.left() == 0)
            region += visualRect(range.topLeft()).united(visualRect(model()->index(range.bottom(), 0, rootIndex())));
    }
    return region;
}

void VariableHeightListView::updateGeometries()
{
    const int page = viewport()->height();
    verticalScrollBar()->setPageStep(page);
    // Content 500 high in a viewport of 200 scrolls from 0 to 300; content that fits gives 0 to 0.
    verticalScrollBar()->setRange(0, std::max(contentHeight() - page, 0));
    QAbstractItemView::updateGeometries();
}

void VariableHeightListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent == rootIndex()) {
        // The zeros hold the new rows' places, keeping the heights of later rows matched to their
        // new numbers.
        m_heights.insert(m_heights.begin() + start, size_t(end - start + 1), 0);
        // The row before may have been the last, and rows may draw the ends of the list apart.
        remeasure(start - 1, end + 1);
        updateGeometries();
        viewport()->update();
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

void VariableHeightListView::onRowsRemoved(const QModelIndex& parent, int start, int end)
{
    if (parent != rootIndex())
        return;
    m_heights.erase(m_heights.begin() + start, m_heights.begin() + end + 1);
    // Once the rows are gone, start - 1 and start are the new neighbours, and either may now be an
    // end of the list.
    remeasure(start - 1, start);
    updateGeometries();
    viewport()->update();
}

void VariableHeightListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QList<int>& roles)
{
    if (topLeft.isValid() && topLeft.parent() == rootIndex()) {
        remeasure(topLeft.row(), bottomRight.row());
        updateGeometries();
    }
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void VariableHeightListView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    const int offset = verticalOffset();
    int row = rowAtContentY(area.top() + offset);
    if (row < 0)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const int width = viewport()->width();
    // Begins at the first row touching the exposed area and stops at the first one below it, so
    // the cost does not grow with the length of the list.
    for (const int count = int(m_heights.size()); row < count && m_tops[size_t(row)] - offset <= area.bottom();
         ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = QRect(0, m_tops[size_t(row)] - offset, width, m_heights[size_t(row)]);
        option.index = index;
        // One option serves all rows; without this, the selected or focus flag of one row would
        // carry over to the next.
        option.state = state;
        if (index == current && hasFocus())
            option.state |= QStyle::State_HasFocus;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void VariableHeightListView::resizeEvent(QResizeEvent* event)
{
    // Heights depend on the width alone, so a change of height skips the measuring; the base call
    // then updates the scroll range in both cases.
    if (viewport()->width() != m_measuredWidth)
        measureAll();
    QAbstractItemView::resizeEvent(event);
}
