#pragma once

#include <QFrame>

#include <functional>

class ElidedLabel;
class OrderStatusBadge;
class QBProductionOrder;
class QBProgressTag;
class QDateTime;
class QLabel;
class QMenu;
class QToolButton;

// One production order in a list: its number and status badge, whether it
// is for stock or for a customer, the items to make, the due date (red when
// overdue), the total quantity and the day it was submitted. A click opens
// the order; the menu at its end offers "Edit Order" and "Delete Order".
// Lists reuse cards as they scroll, so the order can change.
class ProductionOrderCard : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 84;

    explicit ProductionOrderCard(std::function<void(QBProductionOrder*)> onEdit,
                                 std::function<void(QBProductionOrder*)> onDelete, QWidget* parent = nullptr);

    QBProductionOrder* order() const { return m_order; }
    void setOrder(QBProductionOrder* order, const QList<QBProgressTag*>& progressTags);

    // Due, not closed, and earlier than now.
    static bool isOverdue(const QBProductionOrder& order, const QDateTime& now);
    // The first tag, in list order, named exactly as the status.
    static QBProgressTag* statusTag(const QBProductionOrder& order, const QList<QBProgressTag*>& progressTags);
    // "1 item", "0 items", "12 items".
    static QString itemCountText(qint64 count);
    // The items of the lines not deleted, in line order; lines without an item add nothing.
    static QStringList itemNames(const QBProductionOrder& order);

    OrderStatusBadge* badge() const { return m_badge; }
    QLabel* kindLabel() const { return m_kind; }
    ElidedLabel* itemsLabel() const { return m_items; }
    QLabel* dueLabel() const { return m_due; }
    QLabel* countLabel() const { return m_count; }
    QLabel* submittedLabel() const { return m_submitted; }
    QMenu* actionsMenu() const { return m_menu; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QBProductionOrder*)> m_onEdit;
    std::function<void(QBProductionOrder*)> m_onDelete;
    QBProductionOrder* m_order = nullptr;
    QLabel* m_number;
    OrderStatusBadge* m_badge;
    QLabel* m_kindIcon;
    QLabel* m_kind;
    ElidedLabel* m_items;
    QLabel* m_due;
    QLabel* m_count;
    QLabel* m_submitted;
    QToolButton* m_menuButton;
    QMenu* m_menu;
};
