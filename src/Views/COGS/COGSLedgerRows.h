#pragma once

#include "Platform/Result.h"

#include <QAbstractListModel>
#include <QDateTime>

#include <vector>

class ModelContext;
class QBInventoryTransaction;
struct ChangeSet;

// The ledger's rows: the store ids of the period's live movements, newest
// first and equal dates by store id, read in one streamed pass over their
// dates. A row's record is loaded only when the row is drawn.
class COGSLedgerRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit COGSLedgerRows(ModelContext& context, QObject* parent = nullptr);

    // Reads the period's ids again. On failure the ledger is empty.
    Result<void> load(const QDateTime& start, const QDateTime& end);

    qint64 idAt(int row) const { return m_ids.at(size_t(row)); }
    // Null when the movement went away since the ids were read.
    QBInventoryTransaction* transactionAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void onObjectsChanged(const ChangeSet& changes);

    ModelContext& m_context;
    std::vector<qint64> m_ids;
};
