#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Models/SyncStatus.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetHeader.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetInventoryRow.h"
#include "Services/Integrations/Shared/ProviderTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

// The keys and figures of the items a row may match, read in one pass per
// call, so a large tab costs no query per row. Of the live items carrying
// one key the first answers; items marked deleted only answer whether an
// internal SKU is one of theirs.
class SheetItemKeys {
public:
    enum Column { InternalSku, Sku, Quantity, UnitCost, SalePrice, Status };

    static Result<SheetItemKeys> read(ModelContext& context)
    {
        auto figures = context.fetchValues(FetchDescriptor<QBInventoryItem>(),
                                           {QBInventoryItem::InternalSku, QBInventoryItem::Sku,
                                            QBInventoryItem::Quantity, QBInventoryItem::UnitCost,
                                            QBInventoryItem::SalePrice, QBInventoryItem::SyncStatusRaw});
        if (!figures)
            return figures.error();
        SheetItemKeys keys;
        keys.m_figures = std::move(figures).value();
        const ValueRows& rows = keys.m_figures;
        keys.m_byInternalSku.reserve(rows.size());
        keys.m_bySku.reserve(rows.size());
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const QString internalSku = rows.get<QString>(row, InternalSku);
            if (syncStatusFromRaw(rows.get<QString>(row, Status)) == SyncStatus::Deleted) {
                if (!internalSku.isEmpty())
                    keys.m_deletedInternalSkus.insert(internalSku);
                continue;
            }
            remember(keys.m_byInternalSku, internalSku, row);
            remember(keys.m_bySku, rows.get<QString>(row, Sku), row);
        }
        return keys;
    }

    std::optional<qsizetype> byInternalSku(const QString& key) const { return find(m_byInternalSku, key); }
    std::optional<qsizetype> bySku(const QString& key) const { return find(m_bySku, key); }
    // Only an item marked deleted carries the key: the shop deleted it.
    bool namesDeletedItem(const QString& internalSku) const
    {
        return !internalSku.isEmpty() && !m_byInternalSku.contains(internalSku)
            && m_deletedInternalSkus.contains(internalSku);
    }
    const ValueRows& figures() const { return m_figures; }

private:
    // An empty key names nothing: rows are never matched by one.
    static void remember(QHash<QString, qsizetype>& index, const QString& key, qsizetype row)
    {
        if (!key.isEmpty() && !index.contains(key))
            index.insert(key, row);
    }
    static std::optional<qsizetype> find(const QHash<QString, qsizetype>& index, const QString& key)
    {
        const auto found = index.constFind(key);
        return found == index.cend() ? std::nullopt : std::optional(*found);
    }

    ValueRows m_figures;
    QHash<QString, qsizetype> m_byInternalSku;
    QHash<QString, qsizetype> m_bySku;
    QSet<QString> m_deletedInternalSkus;
};

// One data row of the tab with where it stands: its sheet row number (the
// header being row 1) and, when an earlier row holds the same internal SKU,
// that row. The first row holding a key owns it, as the push writes it; a
// later one is a copy made by hand, whose figures are not the item's.
struct TabRow {
    qsizetype position = 0;
    GoogleSheetInventoryRow cells;
    std::optional<qsizetype> ownerRow;
    QString ownerSku;

    qsizetype sheetRow() const { return position + 2; }
    // A copy whose SKU was changed: meant as an item of its own.
    bool isCopyForNewItem() const { return ownerRow && !cells.sku.isEmpty() && cells.sku != ownerSku; }
};

// The data rows of two cells or more, in order.
QList<TabRow> tabRows(const QList<QStringList>& data)
{
    QList<TabRow> rows;
    QHash<QString, std::pair<qsizetype, QString>> owners;
    for (qsizetype position = 0; position < data.size(); ++position) {
        if (data[position].size() < 2)
            continue;
        TabRow row{position, GoogleSheetInventoryRow::read(data[position]), std::nullopt, {}};
        const QString& key = row.cells.internalSku;
        if (const auto owner = owners.constFind(key); owner != owners.cend()) {
            row.ownerRow = owner->first;
            row.ownerSku = owner->second;
        } else if (!key.isEmpty()) {
            owners.insert(key, {row.sheetRow(), row.cells.sku});
        }
        rows.append(std::move(row));
    }
    return rows;
}

QString unreadFigureText(const std::pair<QString, QString>& figure)
{
    return QCoreApplication::translate("IntegrationService", "%1 \"%2\" is not a number; left as it was")
        .arg(figure.first, figure.second);
}

QString atRow(qsizetype sheetRow, const QString& text)
{
    return QCoreApplication::translate("IntegrationService", "Row %1: %2").arg(QString::number(sheetRow), text);
}

// The preview's match: by internal SKU, then by SKU when that finds
// nothing. A copy meant as a new item goes by its SKU alone.
std::optional<qsizetype> previewMatch(const SheetItemKeys& keys, const TabRow& row)
{
    std::optional<qsizetype> match;
    if (!row.cells.internalSku.isEmpty() && !row.isCopyForNewItem())
        match = keys.byInternalSku(row.cells.internalSku);
    if (!match && !row.cells.sku.isEmpty())
        match = keys.bySku(row.cells.sku);
    return match;
}

// The automatic application's narrower match: a row naming an internal SKU
// is that item's or nobody's; only a row without one is matched by SKU.
std::optional<qsizetype> autoApplyMatch(const SheetItemKeys& keys, const GoogleSheetInventoryRow& row)
{
    if (!row.internalSku.isEmpty())
        return keys.byInternalSku(row.internalSku);
    if (row.cellCount == 2 || row.sku.isEmpty())
        return std::nullopt;
    return keys.bySku(row.sku);
}

ImportPreviewItem googlePreviewRow(const TabRow& tabRow)
{
    const GoogleSheetInventoryRow& cells = tabRow.cells;
    ImportPreviewItem row;
    row.id = QStringLiteral("google-row-") + QString::number(tabRow.position);
    row.name = cells.name;
    row.sku = cells.sku.isEmpty() ? cells.internalSku : cells.sku;
    row.price = cells.salePrice;
    row.quantity = cells.quantity;
    row.unitCost = cells.unitCost;
    // A copy's key is its original's: the item it makes gets its own.
    if (!cells.internalSku.isEmpty() && !tabRow.isCopyForNewItem())
        row.internalSku = cells.internalSku;
    row.source = QStringLiteral("google");
    for (const auto& figure : cells.unreadFigures)
        row.remarks.append(unreadFigureText(figure));
    return row;
}

void showExisting(ImportPreviewItem& row, const ValueRows& figures, qsizetype match)
{
    using Column = SheetItemKeys::Column;
    row.isNew = false;
    if (!figures.isAbsent(match, Column::SalePrice))
        row.existingPrice = figures.get<Decimal>(match, Column::SalePrice);
    row.existingUnitCost = figures.get<Decimal>(match, Column::UnitCost);
    row.existingQuantity = figures.get<qint64>(match, Column::Quantity);
}

// The preview row of one tab row, matched and marked.
ImportPreviewItem previewRowOf(const TabRow& tabRow, const SheetItemKeys& keys)
{
    ImportPreviewItem row = googlePreviewRow(tabRow);
    const QString& key = tabRow.cells.internalSku;
    if (tabRow.isCopyForNewItem()) {
        row.remarks.prepend(QCoreApplication::translate("IntegrationService",
                                                        "Internal SKU %1 is row %2's; offered as an item of its own")
                                .arg(key, QString::number(*tabRow.ownerRow)));
    } else if (tabRow.ownerRow) {
        // The same item twice: the first row is the one the push keeps up to date.
        row.selected = false;
        row.remarks.prepend(QCoreApplication::translate("IntegrationService",
                                                        "Repeats the Internal SKU %1 of row %2; left unticked")
                                .arg(key, QString::number(*tabRow.ownerRow)));
    }
    if (const std::optional<qsizetype> match = previewMatch(keys, tabRow)) {
        showExisting(row, keys.figures(), *match);
    } else if (!tabRow.isCopyForNewItem() && keys.namesDeletedItem(key)) {
        row.isNew = false;
        row.deletedInShop = true;
        row.selected = false;
    }
    return row;
}

// Writes the figures the row holds that differ from the item's (2.50 and
// 2.5 are one price); a cell that is no number, or empty, leaves its field
// alone. A changed item is stamped, so cloud sync sends the new figures
// rather than letting the next server change undo them.
bool applySheetFigures(QBInventoryItem& item, const GoogleSheetInventoryRow& row)
{
    bool changed = false;
    if (row.quantity && *row.quantity != item.quantity()) {
        item.setQuantity(*row.quantity);
        changed = true;
    }
    if (row.unitCost && *row.unitCost != item.unitCost()) {
        item.setUnitCost(*row.unitCost);
        changed = true;
    }
    if (row.salePrice && row.salePrice != item.salePrice()) {
        item.setSalePrice(row.salePrice);
        changed = true;
    }
    if (changed)
        item.markModified();
    return changed;
}

QString autoApplyFailedLead()
{
    return QCoreApplication::translate("IntegrationService", "Auto-apply failed: ");
}

}

QCoro::Task<QList<ImportPreviewItem>> IntegrationService::fetchGooglePreview()
{
    const QString token = co_await refreshedProviderToken(QStringLiteral("google"));
    const GoogleSheetTarget target = googleSheetTarget();
    // Nothing to read with is no failure of the read: nothing said.
    if (googleRunBlocker(token, target))
        co_return {};
    const ProviderResult<QList<QStringList>> read =
        co_await fetchGoogleSheetRowsWithHeader(target.spreadsheetId, target.tabName, token);
    if (!read) {
        setErrorMessage(QStringLiteral("google"), previewFailed(read.error().description()));
        co_return {};
    }
    if (const std::optional<QString> moved =
            GoogleSheetHeader::mismatch(read.value(), googleSheetHeader(), target.tabName)) {
        setErrorMessage(QStringLiteral("google"), previewFailed(*moved));
        co_return {};
    }
    if (read.value().size() < 2 || !m_container)
        co_return {};

    // Read only, and dropped with the preview.
    ModelContext context(*m_container);
    const Result<SheetItemKeys> keys = SheetItemKeys::read(context);
    if (!keys) {
        setErrorMessage(QStringLiteral("google"), previewFailed(keys.error().message));
        co_return {};
    }
    QList<ImportPreviewItem> rows;
    for (const TabRow& tabRow : tabRows(read.value().mid(1)))
        rows.append(previewRowOf(tabRow, keys.value()));
    co_return rows;
}

QCoro::Task<SyncResult> IntegrationService::autoApplyGoogleChanges()
{
    const QString integration = QStringLiteral("Google");
    const QString token = co_await refreshedProviderToken(QStringLiteral("google"));
    const GoogleSheetTarget target = googleSheetTarget();
    if (const std::optional<QString> blocked = googleRunBlocker(token, target))
        co_return SyncResult::failure(integration, *blocked);
    const ProviderResult<QList<QStringList>> read =
        co_await fetchGoogleSheetRowsWithHeader(target.spreadsheetId, target.tabName, token);
    if (!read)
        co_return SyncResult::failure(integration, autoApplyFailedLead() + read.error().description());
    if (const std::optional<QString> moved =
            GoogleSheetHeader::mismatch(read.value(), googleSheetHeader(), target.tabName))
        co_return SyncResult::failure(integration, autoApplyFailedLead() + *moved);
    if (!m_container)
        co_return SyncResult::failure(integration, ProviderTexts::containerUnavailable());

    ModelContext context(*m_container);
    const Result<SheetItemKeys> keys = SheetItemKeys::read(context);
    if (!keys)
        co_return SyncResult::failure(integration, autoApplyFailedLead() + keys.error().message);
    SyncResult result{integration, true, 0, 0, {}, {}, {}};
    for (const TabRow& tabRow : tabRows(read.value().mid(1))) {
        const GoogleSheetInventoryRow& row = tabRow.cells;
        if (tabRow.ownerRow) {
            const QString repeated =
                QCoreApplication::translate("IntegrationService", "repeats the Internal SKU %1 of row %2; not applied")
                    .arg(row.internalSku, QString::number(*tabRow.ownerRow));
            result.warnings.append(atRow(tabRow.sheetRow(), repeated));
            continue;
        }
        const std::optional<qsizetype> match = autoApplyMatch(keys.value(), row);
        if (!match || row.cellCount < 4)
            continue;
        for (const auto& figure : row.unreadFigures)
            result.warnings.append(atRow(tabRow.sheetRow(), unreadFigureText(figure)));
        auto* item = context.object<QBInventoryItem>(keys.value().figures().id(*match));
        if (item && applySheetFigures(*item, row))
            ++result.itemsPulled;
    }
    if (QBSyncConfig* settings = syncConfigRow(QStringLiteral("google"), context))
        settings->setLastPullAt(Clock::now());
    if (const Result<void> saved = context.save(); !saved) {
        context.rollback();
        result.errors.append(autoApplyFailedLead() + saved.error().message);
    }
    result.success = result.errors.isEmpty();
    result.timestamp = Clock::now();
    co_return result;
}
