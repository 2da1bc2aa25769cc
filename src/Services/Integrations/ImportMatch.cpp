#include "Services/Integrations/ImportMatch.h"

#include "Models/QBInventoryItem.h"
#include "Services/Integrations/Records/ImportPreviewItem.h"
#include "Platform/Store/ModelContext.h"

#include <QCoreApplication>

#include <algorithm>

namespace ImportMatch {

FetchDescriptor<QBInventoryItem> candidates(FieldConditions conditions)
{
    FetchDescriptor<QBInventoryItem> descriptor = FetchDescriptor<QBInventoryItem>::where(std::move(conditions));
    descriptor.liveOnly = true;
    return descriptor;
}

Result<QBInventoryItem*> first(ModelContext& context, int field, Value value)
{
    auto found = context.fetch(candidates({FieldCondition::equal(field, std::move(value))}));
    if (!found)
        return found.error();
    return found.value().isEmpty() ? nullptr : found.value().constFirst();
}

}

namespace {

// A Shopify id of 0 stands for none.
bool holdsLink(const Value& value)
{
    const qint64* number = std::get_if<qint64>(&value);
    return !isAbsent(value) && (!number || *number != 0);
}

}

namespace ImportMatch {

Result<QBInventoryItem*> unlinkedBySku(ModelContext& context, const QString& sku, const QList<int>& linkFields)
{
    if (sku.isEmpty())
        return nullptr;
    auto found = context.fetch(candidates({FieldCondition::equal(QBInventoryItem::Sku, sku)}));
    if (!found)
        return found.error();
    const QList<QBInventoryItem*>& owners = found.value();
    if (owners.size() != 1)
        return nullptr;
    QBInventoryItem* owner = owners.constFirst();
    const bool linked = std::any_of(linkFields.cbegin(), linkFields.cend(),
                                    [owner](int field) { return holdsLink(owner->value(field)); });
    return linked ? nullptr : owner;
}

Result<SkuIndex> SkuIndex::read(ModelContext& context, const QList<int>& linkFields)
{
    QList<int> fields{QBInventoryItem::Sku, QBInventoryItem::Name, QBInventoryItem::SalePrice, QBInventoryItem::Quantity};
    fields.append(linkFields);
    auto rows = context.fetchValues(candidates({FieldCondition::notEqual(QBInventoryItem::Sku, QString())}), fields);
    if (!rows)
        return rows.error();
    const ValueRows& values = rows.value();
    SkuIndex index;
    for (qsizetype row = 0; row < values.size(); ++row) {
        Owner owner{values.get<QString>(row, 1), std::nullopt, values.get<qint64>(row, 3), false};
        if (!values.isAbsent(row, 2))
            owner.salePrice = values.get<Decimal>(row, 2);
        for (qsizetype column = 4; column < fields.size(); ++column) {
            owner.linked = owner.linked || holdsLink(values.value(row, column));
        }
        index.m_owners[values.get<QString>(row, 0)].append(std::move(owner));
    }
    return index;
}

const SkuIndex::Owner* SkuIndex::unlinkedOwner(const QString& sku) const
{
    const auto owners = m_owners.constFind(sku);
    if (sku.isEmpty() || owners == m_owners.cend() || owners->size() != 1 || owners->constFirst().linked)
        return nullptr;
    return &owners->constFirst();
}

qsizetype SkuIndex::ownerCount(const QString& sku) const
{
    return sku.isEmpty() ? 0 : m_owners.value(sku).size();
}

void offerBySku(ImportPreviewItem& row, const SkuIndex& skus)
{
    if (const SkuIndex::Owner* owner = skus.unlinkedOwner(row.sku)) {
        row.isNew = false;
        row.existingPrice = owner->salePrice;
        row.existingQuantity = owner->quantity;
        row.matchNote = QCoreApplication::translate("ImportMatch", "Links to %1 by SKU").arg(owner->name);
    } else if (const qsizetype owners = skus.ownerCount(row.sku); owners > 1) {
        row.matchNote = QCoreApplication::translate("ImportMatch", "SKU %1 is on %2 items: imports as a new item")
                            .arg(row.sku)
                            .arg(owners);
    }
}

}
