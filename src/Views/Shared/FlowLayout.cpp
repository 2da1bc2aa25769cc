/*
 * Places items left to right at their hinted sizes and starts a new row when the next one does not
 * fit. arrange() does the arithmetic without touching any widget; heightForWidth(), sizeHint() and
 * setGeometry() all feed it the shown items, so the height promised for a width matches the rows
 * later placed. Methods that change the items or the spacing call invalidate() so that Qt asks
 * again.
 */
#include "Views/Shared/FlowLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

// Three items 40 wide and 20 high, with spacing 10 and width 100: the first two go to x 0 and 50.
// The third would reach 140, so it goes to x 0, y 30, and the total height is 50.
FlowLayout::Arrangement FlowLayout::arrange(const QList<QSizeF>& sizes, std::optional<double> width, double spacing)
{
    const double limit = width.value_or(std::numeric_limits<double>::infinity());
    Arrangement arrangement;
    arrangement.positions.reserve(sizes.size());
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    double totalHeight = 0;
    for (const QSizeF& size : sizes) {
        // The first item of a row never wraps; one landing exactly on the limit stays.
        if (x + size.width() > limit && x > 0) {
            x = 0;
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        arrangement.positions.append({x, y});
        // x already includes the gap, so the wrap test for the next item counts it; a gap after a
        // row's last item never forces a wrap.
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
        totalHeight = std::max(totalHeight, y + rowHeight);
    }
    // The width is the limit, not the extent used, and is infinite when no width was given.
    arrangement.size = {limit, totalHeight};
    return arrangement;
}

FlowLayout::FlowLayout(int spacing, QWidget* parent) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, but deleting a widget's item leaves the widget to its parent.
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so an index past the end must not
    // assert.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // From here the caller owns the item, and the destructor no longer deletes it.
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::spacing() const
{
    return m_spacing;
}

void FlowLayout::setSpacing(int spacing)
{
    m_spacing = spacing;
    invalidate();
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const Arrangement arrangement =
        arrange(idealSizes(shownItems()), width - margins.left() - margins.right(), m_spacing);
    return int(std::ceil(arrangement.size.height())) + margins.top() + margins.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QList<QLayoutItem*> items = shownItems();
    const QList<QSizeF> sizes = idealSizes(items);
    const Arrangement arrangement = arrange(sizes, std::nullopt, m_spacing);
    // Without a width limit all items stand in one row, so the last one's right edge is the row's
    // width. arrangement.size.width() is infinite here and cannot be used. The empty case is split
    // off because last() needs an element.
    const double width = items.isEmpty() ? 0 : arrangement.positions.last().x() + sizes.last().width();
    const QMargins margins = contentsMargins();
    return QSize(int(std::ceil(width)), int(std::ceil(arrangement.size.height())))
        + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // The widest item must fit on a row of its own. The height holds only the margins, because the
    // rows needed depend on the width and are reported by heightForWidth().
    int widest = 0;
    for (const QLayoutItem* item : shownItems())
        widest = std::max(widest, item->sizeHint().width());
    const QMargins margins = contentsMargins();
    return {widest + margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const QList<QLayoutItem*> items = shownItems();
    const QList<QSizeF> sizes = idealSizes(items);
    const Arrangement arrangement = arrange(sizes, inner.width(), m_spacing);
    for (qsizetype at = 0; at < items.size(); ++at) {
        // Positions count from the inner corner, so the margins come in here.
        const QPointF corner = inner.topLeft() + arrangement.positions.at(at);
        items.at(at)->setGeometry(QRect(corner.toPoint(), sizes.at(at).toSize()));
    }
}

QList<QLayoutItem*> FlowLayout::shownItems() const
{
    QList<QLayoutItem*> shown;
    shown.reserve(m_items.size());
    for (QLayoutItem* item : m_items) {
        // An item whose widget is hidden counts as empty; leaving it out avoids a double gap where
        // it would stand.
        if (!item->isEmpty())
            shown.append(item);
    }
    return shown;
}

// Keeps the order and length of `items`, which lets callers use one index for items, sizes and
// positions.
QList<QSizeF> FlowLayout::idealSizes(const QList<QLayoutItem*>& items)
{
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (const QLayoutItem* item : items)
        sizes.append(item->sizeHint());
    return sizes;
}
