#pragma once

#include <QAbstractScrollArea>
#include <QList>

class QBWorkOrder;
class WorkOrderCardView;
class WorkOrderListModel;

// The cards of one board column, built only for the rows in view: a few
// cards are placed over the visible slots and given the work orders there
// as the column scrolls, so a long column costs what a short one does.
class WorkOrderCardList : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kSpacing = 12;

    explicit WorkOrderCardList(WorkOrderListModel& model, QWidget* parent = nullptr);

    void setWorkOrders(const QList<QBWorkOrder*>& workOrders);
    // Cards in view, top to bottom.
    QList<WorkOrderCardView*> visibleCards() const;
    void refreshOutlines();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layoutCards();

    WorkOrderListModel& m_model;
    QList<QBWorkOrder*> m_workOrders;
    QList<WorkOrderCardView*> m_pool;
    bool m_refreshAll = false;
    quint64 m_shownRevision = 0;
};
