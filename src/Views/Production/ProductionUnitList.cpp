#include "Views/Production/ProductionUnitList.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <limits>

namespace {

// A unit without a manufacture date sorts as the distant past.
constexpr qint64 kDistantPast = std::numeric_limits<qint64>::min();

QString lowered(const std::optional<QString>& text)
{
    return text ? text->toLower() : QString();
}

}

ProductionUnitList::Entry ProductionUnitList::entryFor(QBSerializedUnit* unit)
{
    const std::optional<QDateTime> made = unit->manufacturedDate();
    const QBCustomer* customer = unit->customer();
    const QString serial = unit->serialNumber();
    return Entry{
        unit,
        unit->status(),
        unit->statusRaw(),
        made && made->isValid() ? made->toMSecsSinceEpoch() : kDistantPast,
        NameOrder::sortKey(serial),
        serial.toLower(),
        lowered(unit->notes()),
        lowered(unit->dealerName()),
        lowered(unit->customerName()),
        customer ? customer->fullName().toLower() : QString(),
    };
}

void ProductionUnitList::reload(const QBInventoryItem* item, ProductionSortField field, bool ascending)
{
    m_entries.clear();
    m_itemSku.clear();
    m_itemName.clear();
    if (!item)
        return;
    m_itemSku = item->sku().toLower();
    m_itemName = item->name().toLower();
    const QList<QBSerializedUnit*> units = item->serializedUnits();
    if (ModelContext* context = item->modelContext())
        context->prefetchLinks(units, QBSerializedUnit::Customer);
    m_entries.reserve(size_t(units.size()));
    for (QBSerializedUnit* unit : units) {
        if (unit->syncStatus() != SyncStatus::Deleted)
            m_entries.push_back(entryFor(unit));
    }
    sort(field, ascending);
}

void ProductionUnitList::sort(ProductionSortField field, bool ascending)
{
    const auto before = [field](const Entry& a, const Entry& b) {
        switch (field) {
        case ProductionSortField::MfgDate:
            return a.manufacturedAt < b.manufacturedAt;
        case ProductionSortField::Serial:
            return a.serialKey.compare(b.serialKey) < 0;
        case ProductionSortField::Status:
            // The stored text, not the enumeration's order.
            return a.statusRaw < b.statusRaw;
        }
        return false;
    };
    if (ascending)
        std::sort(m_entries.begin(), m_entries.end(), before);
    else
        std::sort(m_entries.begin(), m_entries.end(), [&](const Entry& a, const Entry& b) { return before(b, a); });
}

bool ProductionUnitList::matchesSearch(const Entry& entry, const QString& loweredSearch) const
{
    return entry.serial.contains(loweredSearch) || entry.notes.contains(loweredSearch)
        || entry.dealer.contains(loweredSearch) || entry.customerName.contains(loweredSearch)
        || entry.customerFullName.contains(loweredSearch);
}

QList<QBSerializedUnit*> ProductionUnitList::filtered(const QString& searchText,
                                                      std::optional<SerializedUnitStatus> statusFilter) const
{
    const QString search = searchText.toLower();
    // The item's SKU and name are the same for every unit: a match there keeps them all.
    const bool searchKeepsAll = search.isEmpty() || m_itemSku.contains(search) || m_itemName.contains(search);
    QList<QBSerializedUnit*> result;
    result.reserve(qsizetype(m_entries.size()));
    for (const Entry& entry : m_entries) {
        if (statusFilter && entry.status != *statusFilter)
            continue;
        if (!searchKeepsAll && !matchesSearch(entry, search))
            continue;
        result.append(entry.unit);
    }
    return result;
}
