#pragma once

#include <QAbstractScrollArea>
#include <QList>

class ProductionOrderCard;
class ProductionOrderListModel;

// The cards of a production-order list, built only for the orders in view:
// a few cards are placed over the visible slots and given the orders there
// as the list scrolls, so a long history costs what a short one does.
class ProductionOrderCardList : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;
    static constexpr int kInset = 16;

    explicit ProductionOrderCardList(ProductionOrderListModel& model, QWidget* parent = nullptr);

    // Shows the model's filtered orders again, every card refreshed.
    void refresh();
    // Cards in view, top to bottom.
    QList<ProductionOrderCard*> visibleCards() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layoutCards(bool refreshAll);

    ProductionOrderListModel& m_model;
    QList<ProductionOrderCard*> m_pool;
};
