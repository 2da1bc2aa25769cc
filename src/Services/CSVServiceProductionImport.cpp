#include "Services/CSVService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"

namespace {

using Group = IntegrationService::WorksheetImportGroup;
using Unit = IntegrationService::ProductionImportUnit;

const QString kUnassigned = QStringLiteral("Unassigned");

struct CustomColumn {
    qsizetype position;
    QString name;
};

// One kept data row: its cells trimmed under their keys, its serial and
// the custom values by column name.
struct UnitRow {
    QHash<QString, QString> cells;
    QString serial;
    QMap<QString, QString> customValues;

    std::optional<QString> present(const QString& key) const
    {
        const auto found = cells.constFind(key);
        if (found == cells.cend() || found->isEmpty())
            return std::nullopt;
        return *found;
    }
};

struct RowGroup {
    QString key;
    QList<UnitRow> rows;
};

QList<CustomColumn> customColumns(const QStringList& headerRow, const QStringList& keys)
{
    const QStringList& standard = CSVService::serializedUnitKnownHeaders();
    QList<CustomColumn> columns;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString key = UserInput::trimmed(keys.at(i));
        if (key.isEmpty() || key.startsWith(u'_') || standard.contains(key))
            continue;
        columns.append({i, UserInput::trimmed(headerRow.at(i))});
    }
    return columns;
}

QList<RowGroup> groupedRows(const CSVService::Table& table, const QStringList& keys,
                            const QList<CustomColumn>& custom)
{
    QList<RowGroup> groups;
    QHash<QString, qsizetype> groupIndex;
    for (qsizetype r = 1; r < table.size(); ++r) {
        const QStringList& fields = table.at(r);
        if (fields.isEmpty())
            continue;
        UnitRow row;
        const qsizetype width = std::min(fields.size(), keys.size());
        for (qsizetype i = 0; i < width; ++i)
            row.cells.insert(keys.at(i), UserInput::trimmed(fields.at(i)));
        row.serial = row.present(QStringLiteral("serial number")).value_or(QString());
        if (row.serial.isEmpty())
            continue;
        for (const CustomColumn& column : custom) {
            if (column.position < fields.size()) {
                const QString value = UserInput::trimmed(fields.at(column.position));
                if (!value.isEmpty())
                    row.customValues.insert(column.name, value);
            }
        }
        const QString key = row.present(QStringLiteral("item sku"))
                                .value_or(row.present(QStringLiteral("item name")).value_or(kUnassigned));
        const QString canonicalKey = UserInput::canonical(key);
        auto found = groupIndex.constFind(canonicalKey);
        if (found == groupIndex.cend()) {
            found = groupIndex.insert(canonicalKey, groups.size());
            groups.append({key, {}});
        }
        groups[*found].rows.append(std::move(row));
    }
    return groups;
}

bool isLive(const QBInventoryItem* item)
{
    return item->syncStatus() != SyncStatus::Deleted;
}

// The first item meeting the first rule that any item meets; within a rule
// a live item wins over a deleted one that comes earlier in the store.
QBInventoryItem* matchItem(const QList<QBInventoryItem*>& items, const RowGroup& group)
{
    const QString key = UserInput::canonical(group.key);
    const QString foldedKey = UserInput::caseFolded(group.key);
    const std::optional<QString> firstName = group.rows.first().present(QStringLiteral("item name"));
    const QString foldedName = firstName ? UserInput::caseFolded(*firstName) : QString();
    const QList<std::function<bool(const QBInventoryItem*)>> rules{
        [&](const QBInventoryItem* item) { return UserInput::canonical(item->sku()) == key; },
        [&](const QBInventoryItem* item) { return firstName && UserInput::caseFolded(item->name()) == foldedName; },
        [&](const QBInventoryItem* item) { return UserInput::caseFolded(item->name()) == foldedKey; },
    };
    for (const auto& rule : rules) {
        QBInventoryItem* deleted = nullptr;
        for (QBInventoryItem* item : items) {
            if (!rule(item))
                continue;
            if (isLive(item))
                return item;
            if (!deleted)
                deleted = item;
        }
        if (deleted)
            return deleted;
    }
    return nullptr;
}

Unit unitOf(const UnitRow& row, const QString& id, const QSet<QString>& existing)
{
    Unit unit;
    unit.id = id;
    unit.serialNumber = row.serial;
    unit.status = row.cells.value(QStringLiteral("status"), QStringLiteral("available"));
    unit.manufacturedDate = row.present(QStringLiteral("manufactured date"));
    if (!unit.manufacturedDate)
        unit.manufacturedDate = row.present(QStringLiteral("mfg date"));
    unit.notes = row.present(QStringLiteral("notes"));
    unit.itemColor = row.present(QStringLiteral("color"));
    unit.dealer = row.present(QStringLiteral("dealer"));
    unit.customer = row.present(QStringLiteral("customer"));
    unit.revision = row.present(QStringLiteral("revision"));
    unit.customFields = row.customValues;
    unit.isNew = !existing.contains(row.serial);
    return unit;
}

}

Result<QList<IntegrationService::WorksheetImportGroup>>
CSVService::parseProductionCSV(const Table& table, ModelContext& context, const std::optional<ColumnMapping>& mapping)
{
    if (table.size() < 2)
        return QList<Group>();
    const QStringList keys = importKeys(table.first(), mapping);
    const QList<RowGroup> rowGroups = groupedRows(table, keys, customColumns(table.first(), keys));
    if (rowGroups.isEmpty())
        return QList<Group>();
    auto items = context.fetch<QBInventoryItem>();
    if (!items)
        return items.error();

    QList<Group> groups;
    groups.reserve(rowGroups.size());
    for (const RowGroup& rowGroup : rowGroups) {
        Group group;
        group.id = rowGroup.key;
        group.worksheetName = rowGroup.key;
        group.matchedItem = matchItem(items.value(), rowGroup);
        group.needsMatch = group.matchedItem == nullptr;
        group.needsSerialization = group.matchedItem && !group.matchedItem->isSerialized();
        // The rule the import updates by: a live unit with this exact serial.
        const QSet<QString> existing =
            group.matchedItem ? IntegrationService::knownSerialNumbers(*group.matchedItem) : QSet<QString>();
        for (qsizetype k = 0; k < rowGroup.rows.size(); ++k)
            group.units.append(unitOf(rowGroup.rows.at(k), rowGroup.key + u'-' + QString::number(k), existing));
        groups.append(std::move(group));
    }
    return groups;
}
