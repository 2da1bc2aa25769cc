#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Models/SyncStatus.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"

#include <QHash>

namespace {

using PreviewGroup = IntegrationService::WorksheetImportGroup;
using PreviewUnit = IntegrationService::ProductionImportUnit;

// Cells by position: the header's first five titles are never read, so a
// worksheet made by hand in the same order reads the same.
enum UnitColumn : qsizetype { SerialCell, StatusCell, DateCell, NotesCell, ColorCell, FirstFieldCell };

// The items a worksheet title names: trimmed names equal letter case aside.
// Live items only, unless none bears the title; then the deleted ones, so
// units never land in an item nobody sees while a live one carries the name.
QList<QBInventoryItem*> worksheetCandidates(const QList<QBInventoryItem*>& items, const QString& title)
{
    const QString key = UserInput::caseFolded(UserInput::trimmed(title));
    QList<QBInventoryItem*> live;
    QList<QBInventoryItem*> deleted;
    for (QBInventoryItem* item : items) {
        if (UserInput::caseFolded(UserInput::trimmed(item->name())) != key)
            continue;
        (item->syncStatus() == SyncStatus::Deleted ? deleted : live).append(item);
    }
    return live.isEmpty() ? deleted : live;
}

std::optional<QString> presentCell(const QStringList& row, qsizetype column)
{
    if (column >= row.size() || row.at(column).isEmpty())
        return std::nullopt;
    return row.at(column);
}

// The unit of one data row, `position` its place from 0 under the header;
// none for a row without a serial number.
std::optional<PreviewUnit> worksheetUnit(const QString& title, const QStringList& header, const QStringList& row,
                                         qsizetype position)
{
    const QString serial = row.isEmpty() ? QString() : UserInput::trimmed(row.constFirst());
    if (serial.isEmpty())
        return std::nullopt;
    PreviewUnit unit;
    unit.id = title + u'-' + QString::number(position);
    unit.serialNumber = serial;
    unit.status = row.size() > StatusCell ? row.at(StatusCell) : QStringLiteral("available");
    unit.manufacturedDate = presentCell(row, DateCell);
    unit.notes = presentCell(row, NotesCell);
    unit.itemColor = presentCell(row, ColorCell);
    // Of two columns with one title the later one's value stays.
    for (qsizetype column = FirstFieldCell; column < header.size(); ++column) {
        if (const std::optional<QString> value = presentCell(row, column))
            unit.customFields.insert(header.at(column), *value);
    }
    // The sheet's own row number, the header being row 1.
    unit.sourceRow = position + 2;
    return unit;
}

// The group of one worksheet, header first; none when no row has a serial.
std::optional<PreviewGroup> worksheetGroup(const QString& title, const QList<QStringList>& rows,
                                           const QList<QBInventoryItem*>& items)
{
    if (rows.size() < 2)
        return std::nullopt;
    PreviewGroup group;
    group.id = title;
    group.worksheetName = title;
    group.candidateItems = worksheetCandidates(items, title);
    if (group.candidateItems.size() == 1)
        group.matchedItem = group.candidateItems.constFirst();
    group.needsMatch = group.matchedItem == nullptr;
    group.needsSerialization = group.matchedItem && !group.matchedItem->isSerialized();
    const QStringList& header = rows.constFirst();
    // A serial typed on a second row is one unit still: the first row's.
    QHash<QString, qsizetype> firstRowOfSerial;
    for (qsizetype position = 0; position + 1 < rows.size(); ++position) {
        std::optional<PreviewUnit> unit = worksheetUnit(title, header, rows.at(position + 1), position);
        if (!unit)
            continue;
        const auto first = firstRowOfSerial.constFind(unit->serialNumber);
        if (first == firstRowOfSerial.cend()) {
            firstRowOfSerial.insert(unit->serialNumber, unit->sourceRow);
            group.units.append(std::move(*unit));
            continue;
        }
        QList<qsizetype>& repeated = group.repeatedSerials[unit->serialNumber];
        if (repeated.isEmpty())
            repeated.append(*first);
        repeated.append(unit->sourceRow);
    }
    IntegrationService::markKnownSerials(group.units, group.matchedItem);
    if (group.units.isEmpty())
        return std::nullopt;
    return group;
}

// The inventory tab is no unit worksheet. Its configured name is compared
// as stored: a name with a leading space names no trimmed title.
bool isInventoryTab(const QString& title, const QString& tabName)
{
    return UserInput::trimmed(title).compare(tabName, Qt::CaseInsensitive) == 0;
}

}

QCoro::Task<QList<IntegrationService::WorksheetImportGroup>> IntegrationService::fetchProductionPreview()
{
    const QString token = co_await refreshedProviderToken(QStringLiteral("google"));
    const GoogleSheetTarget target = googleSheetTarget();
    // Nothing to read with is no failure of the read: nothing said.
    if (googleRunBlocker(token, target))
        co_return {};
    const ProviderResult<QStringList> titles = co_await fetchGoogleWorksheetTitles(target.spreadsheetId, token);
    if (!titles) {
        setErrorMessage(QStringLiteral("google"), tr("Production preview failed: %1").arg(titles.error().description()));
        co_return {};
    }
    // The container may have gone while the titles were on their way.
    if (!m_container)
        co_return {};

    // Outlives this call inside the groups, which hand its items to the preview.
    const auto context = std::make_shared<ModelContext>(*m_container);
    const Result<QList<QBInventoryItem*>> items = context->fetch<QBInventoryItem>();
    if (!items) {
        setErrorMessage(QStringLiteral("google"), tr("Production preview failed: %1").arg(items.error().message));
        co_return {};
    }
    QList<WorksheetImportGroup> groups;
    for (const QString& title : titles.value()) {
        if (isInventoryTab(title, target.tabName))
            continue;
        const ProviderResult<QList<QStringList>> rows =
            co_await fetchGoogleSheetRowsWithHeader(target.spreadsheetId, title, token);
        // One unreadable worksheet leaves the others to import.
        if (!rows)
            continue;
        if (std::optional<WorksheetImportGroup> group = worksheetGroup(title, rows.value(), items.value())) {
            group->itemsContext = context;
            groups.append(std::move(*group));
        }
    }
    co_return groups;
}
