#pragma once

#include <QAbstractTableModel>

class CustomerListModel;
class QBCustomer;

// The rows of the customer table: the screen's filtered list, in its order,
// in seven columns. The Orders and Actions cells are drawn by the table's
// delegate; the others are text, "-" standing for an absent value.
class CustomerTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Company, Email, Phone, Address, Orders, Actions, ColumnCount };
    static constexpr int kCustomerRole = Qt::UserRole + 1;

    explicit CustomerTableModel(CustomerListModel& model, QObject* parent = nullptr);

    QBCustomer* customerAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    CustomerListModel& m_model;
};
