#include "Views/Shared/LiveItemChoices.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ChangedFields.h"
#include "Views/Shared/LiveInNameOrder.h"
#include "Views/Shared/RecordPicker.h"

LiveItemChoices::LiveItemChoices(ModelContext& context, QObject* parent) : QAbstractListModel(parent), m_context(context)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &LiveItemChoices::onObjectsChanged);
}

void LiveItemChoices::ensureRead()
{
    if (m_read)
        return;
    beginResetModel();
    read();
    endResetModel();
}

QString LiveItemChoices::choiceText(const QBInventoryItem& item)
{
    return item.name() + QStringLiteral(" (") + item.sku() + u')';
}

int LiveItemChoices::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant LiveItemChoices::data(const QModelIndex& index, int role) const
{
    return itemData(m_items.value(index.row()), role);
}

QVariant LiveItemChoices::itemData(const QBInventoryItem* item, int role)
{
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return choiceText(*item);
    case kItemRole: return RecordPicker::valueOf(item);
    default: return {};
    }
}

void LiveItemChoices::onObjectsChanged(const ChangeSet& changes)
{
    if (!m_read || !changesChoices(changes))
        return;
    beginResetModel();
    read();
    endResetModel();
}

bool LiveItemChoices::changesChoices(const ChangeSet& changes) const
{
    const EntityDescriptor& items = QBInventoryItem::entity();
    if (ChangedFields::touch(changes, items, {QBInventoryItem::Name, QBInventoryItem::Sku}))
        return true;
    // A sync run turns many items from modified to synced: only a deletion or its undoing counts.
    const QString& status = items.field(QBInventoryItem::SyncStatusRaw).name;
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        if (it.key().entity != &items || !it.value().contains(status))
            continue;
        const auto* item = static_cast<const QBInventoryItem*>(m_context.object(it.key()));
        const bool live = item && item->syncStatus() != SyncStatus::Deleted;
        if (live != m_rows.contains(item))
            return true;
    }
    return false;
}

void LiveItemChoices::read()
{
    m_read = true;
    m_items = LiveInNameOrder::fetch<QBInventoryItem>(m_context);
    m_rows.clear();
    m_rows.reserve(m_items.size());
    for (int row = 0; row < m_items.size(); ++row)
        m_rows.insert(m_items.at(row), row);
}
