/*
 * Maps each link field and value to the item that holds it, so a push can see that a provider
 * object is already taken. read() takes a snapshot of the store, otherOwner() looks a value up in
 * it, and claim() adds the links made during the run. Links changed elsewhere after read() are not
 * noticed.
 */
#include "Services/Integrations/Shared/ProviderLinkOwners.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"

#include <QCoreApplication>

Result<ProviderLinkOwners> ProviderLinkOwners::read(ModelContext& context, const QList<int>& linkFields)
{
    ProviderLinkOwners owners;
    for (int field : linkFields) {
        FetchDescriptor<QBInventoryItem> linked =
            FetchDescriptor<QBInventoryItem>::where({FieldCondition::notEqual(field, Value())});
        linked.liveOnly = true;
        auto rows = context.fetchValues(linked, {field, QBInventoryItem::Name});
        if (!rows)
            return rows.error();
        const ValueRows& values = rows.value();
        for (qsizetype row = 0; row < values.size(); ++row) {
            const QString at = key(field, values.value(row, 0));
            // The first row read wins: if two items hold the same id, the second sees the first as
            // the other owner, and the first sees no clash.
            if (!at.isEmpty() && !owners.m_owners.contains(at))
                owners.m_owners.insert(at, {values.id(row), values.get<QString>(row, 1)});
        }
    }
    return owners;
}

std::optional<QString> ProviderLinkOwners::otherOwner(int field, const Value& value, const QBInventoryItem& item) const
{
    const auto owner = m_owners.constFind(key(field, value));
    // Compared by store id, so an item never clashes with its own link.
    if (owner == m_owners.cend() || owner->storeId == item.persistentModelID().id)
        return std::nullopt;
    return owner->name;
}

void ProviderLinkOwners::claim(int field, const Value& value, const QBInventoryItem& item)
{
    const QString at = key(field, value);
    // An existing owner is not displaced, so otherOwner() has to be asked before claiming.
    if (!at.isEmpty() && !m_owners.contains(at))
        m_owners.insert(at, {item.persistentModelID().id, item.name()});
}

QString ProviderLinkOwners::clash(const QString& sku, const QString& ownerName, const QString& integration)
{
    return QCoreApplication::translate("IntegrationService", "SKU %1 is already %2's in %3")
        .arg(sku, ownerName, integration);
}

// The field number in front keeps equal ids of different fields apart: field 3 with 42 gives
// "3:42". A number 0, or a value that is neither number nor text, gives an empty key, which is
// never stored and so finds no owner.
QString ProviderLinkOwners::key(int field, const Value& value)
{
    if (const qint64* number = std::get_if<qint64>(&value))
        return *number == 0 ? QString() : QString::number(field) + u':' + QString::number(*number);
    if (const QString* text = std::get_if<QString>(&value))
        return QString::number(field) + u':' + *text;
    return {};
}
