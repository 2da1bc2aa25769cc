/*
 * Shows a column of work orders through a pool of reused card widgets. New data, resizing and
 * scrolling all lead to layoutCards(), which sets the scroll range, works out the slots in view
 * and puts a card over each. The pool grows to the largest number needed and surplus cards are
 * hidden. A card reloads its record only when its work order changes, when it was hidden, or when
 * the model's revision has moved since the last setWorkOrders().
 */
#include "Views/WorkOrders/WorkOrderCardList.h"

#include "Views/WorkOrders/WorkOrderCardView.h"
#include "Views/WorkOrders/WorkOrderListModel.h"

#include <QScrollBar>

namespace {

// One card plus the gap below it: 250 + 12 = 262 px, so row i starts at i * 262.
constexpr int kWorkOrderCardSlot = WorkOrderCardView::kHeight + WorkOrderCardList::kSpacing;

}

WorkOrderCardList::WorkOrderCardList(WorkOrderListModel& model, QWidget* parent)
    : QAbstractScrollArea(parent), m_model(model)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is not shown, but it still holds the range and position that layoutCards() works
    // from.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
}

void WorkOrderCardList::setWorkOrders(const QList<QBWorkOrder*>& workOrders)
{
    m_workOrders = workOrders;
    // The records may have changed under cards that keep their work order;
    // a new filter alone leaves those cards as they are.
    m_refreshAll = m_model.recordsRevision() != m_shownRevision;
    m_shownRevision = m_model.recordsRevision();
    layoutCards();
    // Scrolling and resizing afterwards need to load only the cards that take over another row.
    m_refreshAll = false;
}

void WorkOrderCardList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutCards();
}

void WorkOrderCardList::scrollContentsBy(int, int)
{
    layoutCards();
}

void WorkOrderCardList::layoutCards()
{
    const int viewHeight = viewport()->height();
    // The last card has no gap below it: three orders take 3 * 262 - 12 = 774 px, and a 600 px
    // view can then scroll by 174.
    const int total = int(m_workOrders.size()) * kWorkOrderCardSlot - (m_workOrders.isEmpty() ? 0 : kSpacing);
    verticalScrollBar()->setPageStep(viewHeight);
    verticalScrollBar()->setRange(0, std::max(0, total - viewHeight));
    // Read after setRange(), which may clamp the position and so run this method again through
    // scrollContentsBy().
    const int top = verticalScrollBar()->value();
    const int first = top / kWorkOrderCardSlot;
    // With ten orders, top 300 and a 600 px view, first is 1, last is 900 / 262 = 3 and three
    // cards are needed. An empty list gives last = -1 and needs none.
    const int last = std::min(int(m_workOrders.size()) - 1, (top + viewHeight) / kWorkOrderCardSlot);
    const int needed = std::max(0, last - first + 1);
    while (m_pool.size() < needed) {
        auto* card = new WorkOrderCardView(m_model, viewport());
        m_pool.append(card);
    }
    for (int i = 0; i < m_pool.size(); ++i) {
        WorkOrderCardView* card = m_pool.at(i);
        if (i >= needed) {
            card->hide();
            continue;
        }
        QBWorkOrder* workOrder = m_workOrders.at(first + i);
        // A full refresh skips cards that are hidden, so a card coming back is reloaded even if
        // its work order is the same.
        if (m_refreshAll || card->workOrder() != workOrder || card->isHidden())
            card->setWorkOrder(workOrder);
        card->setGeometry(0, (first + i) * kWorkOrderCardSlot - top, viewport()->width(), WorkOrderCardView::kHeight);
        card->setOutlined(workOrder == m_model.selectedWorkOrder());
        card->show();
    }
}

QList<WorkOrderCardView*> WorkOrderCardList::visibleCards() const
{
    QList<WorkOrderCardView*> shown;
    for (WorkOrderCardView* card : m_pool) {
        if (!card->isHidden())
            shown.append(card);
    }
    return shown;
}

void WorkOrderCardList::refreshOutlines()
{
    // The null check keeps a card without a work order from matching when nothing is selected.
    for (WorkOrderCardView* card : std::as_const(m_pool))
        card->setOutlined(card->workOrder() && card->workOrder() == m_model.selectedWorkOrder());
}
