#include "Views/Dashboard/StatGridLayout.h"

#include <QWidget>

#include <algorithm>

StatGridLayout::StatGridLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(kSpacing);
}

StatGridLayout::~StatGridLayout()
{
    qDeleteAll(m_items);
}

int StatGridLayout::columnCount(int width, bool comfortable)
{
    if (!comfortable)
        return kCompactColumns;
    return std::max(1, (width + kSpacing) / (kMinimumColumnWidth + kSpacing));
}

void StatGridLayout::setComfortable(bool comfortable)
{
    if (comfortable == m_comfortable)
        return;
    m_comfortable = comfortable;
    invalidate();
}

void StatGridLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* StatGridLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* StatGridLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int StatGridLayout::cellHeight() const
{
    int height = 0;
    for (const QLayoutItem* item : m_items)
        height = std::max(height, item->sizeHint().height());
    return height;
}

int StatGridLayout::heightFor(int contentWidth) const
{
    if (m_items.isEmpty())
        return 0;
    const int columns = columnCount(contentWidth, m_comfortable);
    const int rows = int((m_items.size() + columns - 1) / columns);
    return rows * cellHeight() + (rows - 1) * kSpacing;
}

int StatGridLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return heightFor(width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

QSize StatGridLayout::sizeHint() const
{
    const int width = m_comfortable ? kMinimumColumnWidth : kCompactColumns * kMinimumColumnWidth / 2;
    return {width, heightForWidth(width)};
}

QSize StatGridLayout::minimumSize() const
{
    return {m_comfortable ? kMinimumColumnWidth : 0, heightForWidth(kMinimumColumnWidth)};
}

void StatGridLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const int columns = columnCount(area.width(), m_comfortable);
    const int cellWidth = std::max(0, (area.width() - (columns - 1) * kSpacing) / columns);
    const int height = cellHeight();
    for (int i = 0; i < m_items.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        m_items[i]->setGeometry(QRect(area.left() + column * (cellWidth + kSpacing),
                                      area.top() + row * (height + kSpacing), cellWidth, height));
    }
}
