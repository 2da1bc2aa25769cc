#pragma once

#include "Models/WorkOrderStatus.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class WorkOrderCardList;
class WorkOrderListModel;

// One status column of the board: the status's symbol, name and count, a
// divider in its colour, then its cards or "No orders".
class WorkOrderColumnView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 300;

    WorkOrderColumnView(WorkOrderStatus status, WorkOrderListModel& model, QWidget* parent = nullptr);

    void refresh();
    WorkOrderStatus status() const { return m_status; }
    QString countText() const;
    bool showsEmptyText() const;
    WorkOrderCardList* cardList() const { return m_cards; }

private:
    WorkOrderStatus m_status;
    WorkOrderListModel& m_model;
    QLabel* m_count;
    QStackedWidget* m_content;
    QLabel* m_empty;
    WorkOrderCardList* m_cards;
};
