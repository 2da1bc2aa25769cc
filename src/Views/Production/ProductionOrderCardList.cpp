#include "Views/Production/ProductionOrderCardList.h"

#include "Views/Production/ProductionOrderCard.h"
#include "Views/Production/ProductionOrderListModel.h"

#include <QScrollBar>

namespace {

constexpr int kOrderCardSlot = ProductionOrderCard::kHeight + ProductionOrderCardList::kSpacing;

}

ProductionOrderCardList::ProductionOrderCardList(ProductionOrderListModel& model, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_model(model)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
}

void ProductionOrderCardList::refresh()
{
    layoutCards(true);
}

void ProductionOrderCardList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutCards(false);
}

void ProductionOrderCardList::scrollContentsBy(int, int)
{
    layoutCards(false);
}

void ProductionOrderCardList::layoutCards(bool refreshAll)
{
    const QList<QBProductionOrder*>& orders = m_model.filteredOrders();
    const int viewHeight = viewport()->height();
    const int count = int(orders.size());
    const int total = count == 0 ? 0 : 2 * kInset + count * kOrderCardSlot - kSpacing;
    verticalScrollBar()->setPageStep(viewHeight);
    verticalScrollBar()->setRange(0, std::max(0, total - viewHeight));
    const int top = verticalScrollBar()->value();
    const int first = std::max(0, (top - kInset) / kOrderCardSlot);
    const int last = std::min(count - 1, (top + viewHeight - kInset) / kOrderCardSlot);
    const int needed = std::max(0, last - first + 1);
    while (m_pool.size() < needed) {
        m_pool.append(new ProductionOrderCard([this](QBProductionOrder* order) { m_model.setEditingOrder(order); },
                                              [this](QBProductionOrder* order) { m_model.setOrderToDelete(order); },
                                              viewport()));
    }
    for (int i = 0; i < m_pool.size(); ++i) {
        ProductionOrderCard* card = m_pool.at(i);
        if (i >= needed) {
            card->hide();
            continue;
        }
        QBProductionOrder* order = orders.at(first + i);
        if (refreshAll || card->order() != order || card->isHidden())
            card->setOrder(order, m_model.progressTags());
        card->setGeometry(kInset, kInset + (first + i) * kOrderCardSlot - top, viewport()->width() - 2 * kInset,
                          ProductionOrderCard::kHeight);
        card->show();
    }
}

QList<ProductionOrderCard*> ProductionOrderCardList::visibleCards() const
{
    QList<ProductionOrderCard*> shown;
    for (ProductionOrderCard* card : m_pool) {
        if (!card->isHidden())
            shown.append(card);
    }
    return shown;
}
