#include "Views/COGS/COGSLedgerRows.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/ModelContext.h"
#include "Views/COGS/COGSFigures.h"

#include <algorithm>

COGSLedgerRows::COGSLedgerRows(ModelContext& context, QObject* parent) : QAbstractListModel(parent), m_context(context)
{
    // A renamed item shows under its new name in the rows on screen.
    connect(&m_context, &ModelContext::objectsDidChange, this, &COGSLedgerRows::onObjectsChanged);
}

Result<void> COGSLedgerRows::load(const QDateTime& start, const QDateTime& end)
{
    using Field = QBInventoryTransaction::Field;
    const auto inPeriod = COGSFigures::periodMovements(m_context, start, end);
    struct Dated {
        qint64 msecs;
        qint64 id;
    };
    std::vector<Dated> dated;
    const auto read = m_context.streamValues(inPeriod, {Field::TransactionDate},
                                             [&](const ValueRows& rows, qsizetype row) {
                                                 dated.push_back({rows.get<QDateTime>(row, 0).toMSecsSinceEpoch(),
                                                                  rows.id(row)});
                                             });
    beginResetModel();
    m_ids.clear();
    if (read) {
        std::sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
            return a.msecs != b.msecs ? a.msecs > b.msecs : a.id < b.id;
        });
        m_ids.reserve(dated.size());
        for (const Dated& movement : dated)
            m_ids.push_back(movement.id);
    }
    endResetModel();
    return read;
}

QBInventoryTransaction* COGSLedgerRows::transactionAt(int row) const
{
    return m_context.object<QBInventoryTransaction>(idAt(row));
}

int COGSLedgerRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant COGSLedgerRows::data(const QModelIndex& index, int role) const
{
    // The delegate draws the whole row; readers of the model get the item.
    if (!index.isValid() || role != Qt::AccessibleTextRole)
        return {};
    const QBInventoryTransaction* transaction = transactionAt(index.row());
    const QBInventoryItem* item = transaction ? transaction->item() : nullptr;
    return item ? item->name() : QString();
}

void COGSLedgerRows::onObjectsChanged(const ChangeSet& changes)
{
    if (!m_ids.empty() && changes.touches(QBInventoryItem::entity()))
        Q_EMIT dataChanged(index(0), index(int(m_ids.size()) - 1));
}
