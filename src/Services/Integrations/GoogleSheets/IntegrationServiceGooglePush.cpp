#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSyncConfig.h"
#include "Models/SerializedUnitStatus.h"
#include "Platform/Clock.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/Account/KeychainService.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetHeader.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/SaveFailure.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString& googleIntegration()
{
    static const QString name = QStringLiteral("Google");
    return name;
}

QString sheetsPushFailed(const QString& reason)
{
    return QCoreApplication::translate("IntegrationService", "Push failed: %1").arg(reason);
}

QString sheetsPushFailed(const ProviderFailure& failure)
{
    const NetworkFailure* network = failure.networkFailure();
    if (network && network->is(NetworkError::Kind::Unauthorized))
        return sheetsPushFailed(QCoreApplication::translate(
            "IntegrationService", "Google token expired — disconnect and reconnect in Google Sheets settings"));
    return sheetsPushFailed(failure.description());
}

QList<GoogleSheetWriteCell> textCells(const QStringList& texts)
{
    return QList<GoogleSheetWriteCell>(texts.cbegin(), texts.cend());
}

// The tab as the push lays it back: the header on row 1, each item's row
// over the first row holding its internal SKU (rows this push appended
// included) or after the last, and every other row sent as "no change", so
// a user's formulas and numbers stay what they are. A later row holding an
// earlier row's internal SKU under another SKU is a row copied by hand for
// a new item: it is the row of the item that carries its SKU but has no
// row of its own yet. Keys are found through hashes, so a large tab costs
// one pass.
GoogleSheetWriteRows mergedInventoryTab(const QList<QStringList>& read, const QList<QBInventoryItem*>& items,
                                        const IntegrationService::ItemProgress& onItemProgress)
{
    GoogleSheetWriteRows merged;
    merged.reserve(1 + read.size() + items.size());
    merged.append(textCells(IntegrationService::googleSheetHeader()));
    QHash<QString, qsizetype> rowOfKey;
    QHash<QString, QString> skuOfKeyRow;
    QHash<QString, qsizetype> copyRowOfSku;
    rowOfKey.reserve(read.size() + items.size());
    for (const QStringList& row : read) {
        const QString key = row.value(1);
        const QString sku = row.value(2);
        if (row.size() >= 2 && !rowOfKey.contains(key)) {
            rowOfKey.insert(key, merged.size());
            skuOfKeyRow.insert(key, sku);
        } else if (!key.isEmpty() && !sku.isEmpty() && sku != skuOfKeyRow.value(key) && !copyRowOfSku.contains(sku)) {
            copyRowOfSku.insert(sku, merged.size());
        }
        merged.append(QList<GoogleSheetWriteCell>(row.size()));
    }
    const int total = int(items.size());
    for (int position = 1; position <= total; ++position) {
        const QBInventoryItem& item = *items[position - 1];
        if (onItemProgress)
            onItemProgress(item.name(), item.imageData(), position, total);
        QList<GoogleSheetWriteCell> cells = textCells(IntegrationService::buildGoogleSheetRow(item));
        const QString key = item.internalSku().value_or(QString());
        const auto owned = key.isEmpty() ? rowOfKey.cend() : rowOfKey.constFind(key);
        if (owned != rowOfKey.cend()) {
            merged[*owned] = std::move(cells);
            continue;
        }
        // 0, the header's row, when no copy carries the SKU.
        const qsizetype copy = copyRowOfSku.take(item.sku());
        const qsizetype place = copy > 0 ? copy : merged.size();
        if (!key.isEmpty())
            rowOfKey.insert(key, place);
        if (copy > 0)
            merged[place] = std::move(cells);
        else
            merged.append(std::move(cells));
    }
    return merged;
}

// Serial number, status, day made, notes and colour; production fields follow.
constexpr qsizetype kFixedUnitColumns = 5;

QStringList unitSheetHeader(const QList<QBProductionField*>& fields)
{
    QStringList header{QStringLiteral("Serial Number"), QStringLiteral("Status"), QStringLiteral("Mfg Date"),
                       QStringLiteral("Notes"), QStringLiteral("Color")};
    for (const QBProductionField* field : fields)
        header.append(field->name());
    return header;
}

QStringList unitSheetRow(const QBSerializedUnit& unit, const QList<QBProductionField*>& fields)
{
    // The day as "yyyy-MM-dd" on the local calendar: an import reads it in
    // every language, where an abbreviated date reads only in its own.
    const std::optional<QDateTime> made = unit.manufacturedDate();
    QStringList row{unit.serialNumber(), SerializedUnitStatuses::displayName(unit.status()),
                    made && made->isValid() ? made->toLocalTime().date().toString(Qt::ISODate) : QString(),
                    unit.notes().value_or(QString()), unit.itemColor().value_or(QString())};
    // A field's cell is the unit's first value naming that very record.
    QHash<const QBProductionField*, QString> valueOf;
    for (const QBProductionFieldValue* value : unit.fieldValues()) {
        if (const QBProductionField* field = value->field(); field && !valueOf.contains(field))
            valueOf.insert(field, value->value().value_or(QString()));
    }
    for (const QBProductionField* field : fields)
        row.append(valueOf.value(field));
    return row;
}

// The units the shop shows, deleted ones left out, by serial number in
// code-point order (SN10 before SN9), whatever the user's language.
QList<QStringList> unitSheet(const QBInventoryItem& item, const QList<QBProductionField*>& fields)
{
    QList<QBSerializedUnit*> units = IntegrationService::liveUnits(item);
    std::stable_sort(units.begin(), units.end(), [](const QBSerializedUnit* left, const QBSerializedUnit* right) {
        return NameOrder::codePointLessThan(left->serialNumber(), right->serialNumber());
    });
    QList<QStringList> sheet{unitSheetHeader(fields)};
    sheet.reserve(1 + units.size());
    for (const QBSerializedUnit* unit : std::as_const(units))
        sheet.append(unitSheetRow(*unit, fields));
    return sheet;
}

// Sheets finds a worksheet by its title whatever the letter case, and a
// title written with spaces around it is easily taken for the same.
bool namesInventoryTab(const QString& worksheet, const QString& tab)
{
    return worksheet.trimmed().compare(tab.trimmed(), Qt::CaseInsensitive) == 0;
}

// Every item gets its internal SKU before the first request, so its row
// can be found again even when the run stops halfway. The key is a change
// of the item: stamped, it reaches the other machines with the next cloud
// sync, and they write to the same row instead of adding their own.
void assignInternalSkus(const QList<QBInventoryItem*>& items)
{
    for (QBInventoryItem* item : items) {
        if (item->internalSku().value_or(QString()).isEmpty()) {
            item->setInternalSku(item->internalSkuToGive());
            item->markModified();
        }
    }
}

SyncResult finishedGoogleRun(SyncResult result)
{
    result.success = result.errors.isEmpty();
    result.timestamp = Clock::now();
    return result;
}

}

QString IntegrationService::noSheetIdMessage()
{
    return tr("No Sheet ID configured — enter it in Google Sheets settings");
}

std::optional<QString> IntegrationService::googleRunBlocker(const QString& token, const GoogleSheetTarget& target) const
{
    if (token.isEmpty())
        return ProviderTexts::noAccessToken();
    if (!m_container)
        return ProviderTexts::containerUnavailable();
    if (target.spreadsheetId.isEmpty())
        return noSheetIdMessage();
    return std::nullopt;
}

QCoro::Task<SyncResult> IntegrationService::syncGoogleDirect(SyncDirection direction, ItemProgress onItemProgress)
{
    const QString& integration = googleIntegration();
    const std::optional<QString> fresh = co_await refreshGoogleTokenIfNeeded();
    QString token = fresh.value_or(QString());
    if (token.isEmpty())
        token = keychain()
                    .getProviderToken(QStringLiteral("google"), QStringLiteral("accessToken"))
                    .value_or(QString());
    const GoogleSheetTarget target = googleSheetTarget();
    if (const std::optional<QString> blocked = googleRunBlocker(token, target))
        co_return SyncResult::failure(integration, *blocked);

    ModelContext context(*m_container);
    SyncResult result{integration, true, 0, 0, {}, {}, {}};
    if (direction == SyncDirection::Pull)
        co_return finishedGoogleRun(result);

    // Items marked deleted are not written: a live row of theirs would come
    // back as a new item. The row they had stays as the user left it, and
    // the previews show it as deleted in the shop.
    auto flaggedItems =
        FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(QBInventoryItem::SyncToGoogle, true)});
    flaggedItems.liveOnly = true;
    auto fetched = context.fetch(flaggedItems);
    if (!fetched) {
        result.errors.append(sheetsPushFailed(fetched.error().message));
        co_return finishedGoogleRun(result);
    }
    const QList<QBInventoryItem*> items = std::move(fetched).value();
    context.prefetchLinks(items, QBInventoryItem::Category);
    context.prefetchLinks(items, QBInventoryItem::Subcategory);
    assignInternalSkus(items);
    if (const Result<void> saved = context.save(); !saved) {
        context.rollback();
        result.errors.append(sheetsPushFailed(SaveFailure::message(saved.error().message)));
        co_return finishedGoogleRun(result);
    }

    const ProviderResult<QList<QStringList>> read =
        co_await fetchGoogleSheetRowsWithHeader(target.spreadsheetId, target.tabName, token);
    if (!read) {
        result.errors.append(sheetsPushFailed(read.error()));
        co_return finishedGoogleRun(result);
    }
    if (const std::optional<QString> moved =
            GoogleSheetHeader::mismatch(read.value(), googleSheetHeader(), target.tabName)) {
        result.errors.append(sheetsPushFailed(*moved));
        co_return finishedGoogleRun(result);
    }
    const GoogleSheetWriteRows tab = mergedInventoryTab(read.value().mid(1), items, onItemProgress);
    const ProviderResult<std::monostate> written =
        co_await writeGoogleSheetRows(target.spreadsheetId, target.tabName, tab, token);
    if (!written) {
        result.errors.append(sheetsPushFailed(written.error()));
        co_return finishedGoogleRun(result);
    }
    result.itemsPushed = int(items.size());

    if (std::optional<QString> stopped = co_await writeUnitSheets(context, items, target, token, result.warnings)) {
        result.errors.append(*stopped);
        co_return finishedGoogleRun(result);
    }
    if (QBSyncConfig* row = syncConfigRow(QStringLiteral("google"), context)) {
        row->setLastPushAt(Clock::now());
        if (const Result<void> saved = context.save(); !saved) {
            context.rollback();
            result.errors.append(sheetsPushFailed(SaveFailure::message(saved.error().message)));
        }
    }
    co_return finishedGoogleRun(result);
}

QCoro::Task<std::optional<QString>> IntegrationService::writeUnitSheets(ModelContext& context,
                                                                        QList<QBInventoryItem*> items,
                                                                        GoogleSheetTarget target, QString token,
                                                                        QStringList& warnings)
{
    // An item whose units were all deleted still has its worksheet emptied.
    items.removeIf(
        [](const QBInventoryItem* item) { return !item->isSerialized() || item->serializedUnits().isEmpty(); });
    if (items.isEmpty())
        co_return std::nullopt;
    FetchDescriptor<QBProductionField> byOrder;
    byOrder.sortFields = {SortField::ascendingBy(QBProductionField::SortOrder)};
    const auto fields = context.fetch(byOrder);
    if (!fields)
        co_return sheetsPushFailed(fields.error().message);
    // A production field's column may still bear an older name of a field,
    // or none yet.
    QSet<QString> fieldNames;
    for (const QBProductionField* field : fields.value())
        fieldNames.insert(UserInput::caseFolded(UserInput::trimmed(field->name())));
    const GoogleSheetHeader::Accepts fieldColumn = [&fieldNames](qsizetype column, const QString& title) {
        return column >= kFixedUnitColumns && (title.isEmpty() || fieldNames.contains(UserInput::caseFolded(title)));
    };
    for (const QBInventoryItem* item : std::as_const(items)) {
        if (namesInventoryTab(item->name(), target.tabName)) {
            warnings.append(QStringLiteral("Units of '") + item->name()
                            + QStringLiteral("' not written: that is the inventory tab"));
            continue;
        }
        // Read first, so that the cells below the new grid that hold
        // something are written empty in the same write: a worksheet that
        // shrank keeps no unit the shop no longer has. Columns beside the
        // grid are the user's.
        const ProviderResult<QList<QStringList>> held =
            co_await fetchGoogleSheetRowsWithHeader(target.spreadsheetId, item->name(), token);
        if (!held)
            co_return sheetsPushFailed(held.error());
        const QList<QStringList> grid = unitSheet(*item, fields.value());
        if (const std::optional<QString> moved =
                GoogleSheetHeader::mismatch(held.value(), grid.constFirst(), item->name(), fieldColumn))
            co_return sheetsPushFailed(*moved);
        const QList<QStringList> rows = GoogleSheetsRequests::covering(grid, held.value(), grid.constFirst().size());
        const GoogleSheetWriteRows sheet = GoogleSheetsRequests::writeRows(rows);
        const ProviderResult<std::monostate> written =
            co_await writeGoogleSheetRows(target.spreadsheetId, item->name(), sheet, token);
        if (!written)
            co_return sheetsPushFailed(written.error());
    }
    co_return std::nullopt;
}

QCoro::Task<SyncResult> IntegrationService::pushItemToGoogle(ModelContext& context, QBInventoryItem& item)
{
    const QString& integration = googleIntegration();
    const QString token = co_await refreshedProviderToken(QStringLiteral("google"));
    if (token.isEmpty())
        co_return SyncResult::failure(integration, ProviderTexts::notConnected());
    const GoogleSheetTarget target = googleSheetTarget();
    if (target.spreadsheetId.isEmpty())
        co_return SyncResult::failure(integration, noSheetIdMessage());
    // Kept only together with a written row: nothing is saved before.
    assignInternalSkus({&item});
    const auto failed = [&integration](const ProviderFailure& failure) {
        return SyncResult::failure(integration, failure.description());
    };

    const ProviderResult<QList<QStringList>> read =
        co_await fetchGoogleSheetRowsWithHeader(target.spreadsheetId, target.tabName, token);
    if (!read)
        co_return failed(read.error());
    if (const std::optional<QString> moved =
            GoogleSheetHeader::mismatch(read.value(), googleSheetHeader(), target.tabName))
        co_return SyncResult::failure(integration, *moved);
    const GoogleSheetWriteRows tab = mergedInventoryTab(read.value().mid(1), {&item}, {});
    const ProviderResult<std::monostate> written =
        co_await writeGoogleSheetRows(target.spreadsheetId, target.tabName, tab, token);
    if (!written)
        co_return failed(written.error());
    item.setSyncToGoogle(true);
    co_return savedPush(context, integration);
}
