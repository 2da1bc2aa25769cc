#include "Views/COGS/COGSCardTable.h"

#include "Theme/AppTheme.h"

#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr qreal kCOGSDividerOpacity = 0.3;

}

COGSCardTable::COGSCardTable(int rowHeight, QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The card's surface shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setItemDelegate(new COGSDividedRowDelegate(this));
}

void COGSCardTable::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &COGSCardTable::fitHeight);
    connect(model, &QAbstractItemModel::rowsInserted, this, &COGSCardTable::fitHeight);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &COGSCardTable::fitHeight);
    fitHeight();
}

void COGSCardTable::setHeightCap(int cap)
{
    if (cap == m_cap)
        return;
    m_cap = cap;
    fitHeight();
}

void COGSCardTable::alignHeader(QLayout* header)
{
    const QMargins base = header->contentsMargins();
    const auto align = [this, header, base] {
        const bool scrolls = verticalScrollBar()->maximum() > 0;
        header->setContentsMargins(base + QMargins(0, 0, scrolls ? verticalScrollBar()->sizeHint().width() : 0, 0));
    };
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, align);
    align();
}

bool COGSCardTable::takesWheel(bool upwards) const
{
    const QAbstractScrollArea* page = nullptr;
    for (QWidget* above = parentWidget(); above && !page; above = above->parentWidget())
        page = qobject_cast<const QAbstractScrollArea*>(above);
    if (!page)
        return true;
    const QScrollBar* pageBar = page->verticalScrollBar();
    const bool pageMoves = upwards ? pageBar->value() > pageBar->minimum() : pageBar->value() < pageBar->maximum();
    const QRect inPage(mapTo(page->viewport(), QPoint(0, 0)), size());
    return !pageMoves || page->viewport()->rect().contains(inPage);
}

void COGSCardTable::wheelEvent(QWheelEvent* event)
{
    if (!takesWheel(event->angleDelta().y() > 0)) {
        // Ignored, the event travels on to the page around the card.
        event->ignore();
        return;
    }
    QTableView::wheelEvent(event);
}

void COGSCardTable::fitHeight()
{
    const qint64 rows = model() ? model()->rowCount() : 0;
    const qint64 content = rows * verticalHeader()->defaultSectionSize();
    setFixedHeight(int(std::min<qint64>(content, std::max(m_cap, 0))));
}

void COGSDividedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    paintDivider(*painter, option.rect, option.widget);
}

void COGSDividedRowDelegate::paintDivider(QPainter& painter, const QRect& row, const QWidget* widget)
{
    const QColor border = widget ? AppTheme::border().resolved(*widget) : AppTheme::border().current();
    painter.save();
    painter.setPen(AppTheme::withOpacity(border, kCOGSDividerOpacity));
    painter.drawLine(row.bottomLeft(), row.bottomRight());
    painter.restore();
}
