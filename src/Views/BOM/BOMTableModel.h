#pragma once

#include <QAbstractTableModel>

class BOMListModel;
class QBBOM;

// The rows of the bill table: the screen's filtered bills, in its order, in
// five columns: name (with the description below it), output item with its
// quantity, the number of live lines, the estimated cost, and the row's
// edit and delete buttons, which the table's delegate draws.
class BOMTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Output, Parts, EstimatedCost, Actions, ColumnCount };
    static constexpr int kBOMRole = Qt::UserRole + 1;
    // The second text of a cell: the description under the name, the
    // output quantity beside the output item.
    static constexpr int kDetailRole = Qt::UserRole + 2;

    explicit BOMTableModel(BOMListModel& model, QObject* parent = nullptr);

    QBBOM* bomAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant text(const QBBOM& bom, int column) const;
    QVariant detail(const QBBOM& bom, int column) const;

    BOMListModel& m_model;
};
