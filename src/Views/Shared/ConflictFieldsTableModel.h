#pragma once

#include "Services/Sync/Apply/SyncConflictDetail.h"

#include <QAbstractTableModel>

#include <optional>

// The rows of the conflict sheet's field table: one per conflicting field
// of the conflict shown, in the columns Field, Local and Server, every text
// as the sheet shows it (missing, masked or cut). Display texts only: the
// table draws them as plain text.
class ConflictFieldsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Field, Local, Server, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The cells' font: 11 points, monospaced.
    static QFont fieldFont();

    // None empties the table.
    void setConflict(const std::optional<SyncConflictDetail>& conflict);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(int row, int column) const;

    std::optional<SyncConflictDetail> m_conflict;
    QStringList m_fields;
};
