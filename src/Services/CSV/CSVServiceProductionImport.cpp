#include "Services/CSV/CSVService.h"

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
    // The header is row 1.
    qsizetype fileRow = 0;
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

QString trimmedCell(const CSVTable::Row& fields, qsizetype position)
{
    return UserInput::trimmed(CSVRowMap::fieldText(fields, position).value_or(QString()));
}

QList<RowGroup> groupedRows(const CSVTable& table, const QStringList& keys, const QList<CustomColumn>& custom,
                            const CSVService::Progress& progress)
{
    QList<RowGroup> groups;
    QHash<QString, qsizetype> groupIndex;
    const int total = int(table.size() - 1);
    for (qsizetype r = 1; r < table.size(); ++r) {
        if (progress && (r % CSVService::kProgressStep == 0 || r == total))
            progress(int(r), total);
        const CSVTable::Row fields = table.row(r);
        UnitRow row;
        row.fileRow = r + 1;
        // Of two columns under one key, the later one the row has is read.
        const qsizetype width = std::min(fields.size(), keys.size());
        for (qsizetype i = 0; i < width; ++i)
            row.cells.insert(keys.at(i), trimmedCell(fields, i));
        row.serial = row.present(QStringLiteral("serial number")).value_or(QString());
        if (row.serial.isEmpty())
            continue;
        for (const CustomColumn& column : custom) {
            if (column.position < fields.size()) {
                const QString value = trimmedCell(fields, column.position);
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

// The stored items by canonical SKU and by folded name, each key holding
// the first live item that has it, else the first deleted one: a group's
// item is then a few look-ups, whatever the number of items.
class ItemIndex {
public:
    explicit ItemIndex(const QList<CSVService::ProductionItemKey>& items) : m_items(items)
    {
        m_bySku.reserve(items.size());
        m_byName.reserve(items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            enter(m_bySku, UserInput::canonical(items.at(i).sku), i);
            enter(m_byName, UserInput::caseFolded(items.at(i).name), i);
        }
    }

    // The first rule that any item meets decides: the SKU equals the key,
    // the name equals the first row's item name, the name equals the key.
    qsizetype match(const RowGroup& group) const
    {
        if (const qsizetype bySku = m_bySku.value(UserInput::canonical(group.key), -1); bySku >= 0)
            return bySku;
        if (const auto firstName = group.rows.first().present(QStringLiteral("item name"))) {
            if (const qsizetype byName = m_byName.value(UserInput::caseFolded(*firstName), -1); byName >= 0)
                return byName;
        }
        return m_byName.value(UserInput::caseFolded(group.key), -1);
    }

private:
    void enter(QHash<QString, qsizetype>& index, const QString& key, qsizetype item)
    {
        const auto found = index.find(key);
        if (found == index.end())
            index.insert(key, item);
        else if (m_items.at(item).live && !m_items.at(*found).live)
            *found = item;
    }

    const QList<CSVService::ProductionItemKey>& m_items;
    QHash<QString, qsizetype> m_bySku;
    QHash<QString, qsizetype> m_byName;
};

Unit unitOf(const UnitRow& row, const QString& id)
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
    unit.sourceRow = row.fileRow;
    unit.isNew = true;
    return unit;
}

}

QList<CSVService::ProductionItemKey> CSVService::productionItemKeys(const QList<QBInventoryItem*>& items)
{
    QList<ProductionItemKey> keys;
    keys.reserve(items.size());
    for (const QBInventoryItem* item : items)
        keys.append({item->sku(), item->name(), item->syncStatus() != SyncStatus::Deleted});
    return keys;
}

Result<CSVService::ProductionMatch> CSVService::matchProductionCSV(const Table& table,
                                                                   const std::optional<ColumnMapping>& mapping,
                                                                   const QList<ProductionItemKey>& items,
                                                                   const Progress& progress)
{
    if (auto closed = checkQuotesClosed(table); !closed)
        return closed.error();
    ProductionMatch match;
    if (table.size() < 2)
        return match;
    const QStringList headers = headerRow(table);
    const QStringList keys = importKeys(headers, mapping);
    const QList<RowGroup> rowGroups = groupedRows(table, keys, customColumns(headers, keys), progress);
    const ItemIndex index(items);
    match.groups.reserve(rowGroups.size());
    match.items.reserve(rowGroups.size());
    for (const RowGroup& rowGroup : rowGroups) {
        Group group;
        group.id = rowGroup.key;
        group.worksheetName = rowGroup.key;
        group.units.reserve(rowGroup.rows.size());
        for (qsizetype k = 0; k < rowGroup.rows.size(); ++k)
            group.units.append(unitOf(rowGroup.rows.at(k), rowGroup.key + u'-' + QString::number(k)));
        match.groups.append(std::move(group));
        match.items.append(index.match(rowGroup));
    }
    return match;
}

QList<IntegrationService::WorksheetImportGroup> CSVService::productionGroups(ProductionMatch match,
                                                                            const QList<QBInventoryItem*>& items)
{
    for (qsizetype g = 0; g < match.groups.size(); ++g) {
        Group& group = match.groups[g];
        const qsizetype matched = match.items.at(g);
        group.matchedItem = matched >= 0 ? items.at(matched) : nullptr;
        group.needsMatch = group.matchedItem == nullptr;
        group.needsSerialization = group.matchedItem && !group.matchedItem->isSerialized();
        IntegrationService::markKnownSerials(group.units, group.matchedItem);
    }
    return std::move(match.groups);
}

Result<QList<IntegrationService::WorksheetImportGroup>>
CSVService::parseProductionCSV(const Table& table, ModelContext& context, const std::optional<ColumnMapping>& mapping)
{
    if (auto closed = checkQuotesClosed(table); !closed)
        return closed.error();
    if (table.size() < 2)
        return QList<Group>();
    auto items = context.fetch<QBInventoryItem>();
    if (!items)
        return items.error();
    auto match = matchProductionCSV(table, mapping, productionItemKeys(items.value()));
    if (!match)
        return match.error();
    return productionGroups(std::move(match).value(), items.value());
}
