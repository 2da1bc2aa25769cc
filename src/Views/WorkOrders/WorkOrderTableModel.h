#pragma once

#include <QAbstractTableModel>

class QBWorkOrder;
class WorkOrderListModel;

// The rows of the work-order table: the screen's filtered list, in its
// order, in seven columns. The Status and Actions cells are drawn by the
// table's delegate; the others are text.
class WorkOrderTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Status, Title, Customer, DueDate, Qty, Checklist, Actions, ColumnCount };
    static constexpr int kWorkOrderRole = Qt::UserRole + 1;
    static constexpr int kOverdueRole = Qt::UserRole + 2;
    static constexpr int kPlaceholderRole = Qt::UserRole + 3;

    explicit WorkOrderTableModel(WorkOrderListModel& model, QObject* parent = nullptr);

    QBWorkOrder* workOrderAt(int row) const;
    int rowOf(const QBWorkOrder* workOrder) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    WorkOrderListModel& m_model;
};
