#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetInventoryRow.h"
#include "Services/Integrations/ImportMatch.h"
#include "Services/Integrations/Shared/ProviderTexts.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The keys and figures of the items a row may match (ImportMatch), read in
// one pass per call, so a large tab costs no query per row. Of the items
// carrying one key the first answers.
class SheetItemKeys {
public:
    enum Column { InternalSku, Sku, Quantity, UnitCost, SalePrice };

    static Result<SheetItemKeys> read(ModelContext& context)
    {
        auto figures = context.fetchValues(ImportMatch::candidates(),
                                           {QBInventoryItem::InternalSku, QBInventoryItem::Sku,
                                            QBInventoryItem::Quantity, QBInventoryItem::UnitCost,
                                            QBInventoryItem::SalePrice});
        if (!figures)
            return figures.error();
        SheetItemKeys keys;
        keys.m_figures = std::move(figures).value();
        const ValueRows& rows = keys.m_figures;
        keys.m_byInternalSku.reserve(rows.size());
        keys.m_bySku.reserve(rows.size());
        for (qsizetype row = 0; row < rows.size(); ++row) {
            keys.remember(keys.m_byInternalSku, rows.get<QString>(row, InternalSku), row);
            keys.remember(keys.m_bySku, rows.get<QString>(row, Sku), row);
        }
        return keys;
    }

    std::optional<qsizetype> byInternalSku(const QString& key) const { return find(m_byInternalSku, key); }
    std::optional<qsizetype> bySku(const QString& key) const { return find(m_bySku, key); }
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
};

// The preview's match: by internal SKU, then by SKU when that finds nothing.
std::optional<qsizetype> previewMatch(const SheetItemKeys& keys, const GoogleSheetInventoryRow& row)
{
    std::optional<qsizetype> match;
    if (!row.internalSku.isEmpty())
        match = keys.byInternalSku(row.internalSku);
    if (!match && !row.sku.isEmpty())
        match = keys.bySku(row.sku);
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

ImportPreviewItem googlePreviewRow(const GoogleSheetInventoryRow& cells, qsizetype position)
{
    ImportPreviewItem row;
    row.id = QStringLiteral("google-row-") + QString::number(position);
    row.name = cells.name;
    row.sku = cells.sku.isEmpty() ? cells.internalSku : cells.sku;
    row.price = cells.salePrice;
    row.quantity = cells.quantity;
    row.unitCost = cells.unitCost;
    if (!cells.internalSku.isEmpty())
        row.internalSku = cells.internalSku;
    row.source = QStringLiteral("google");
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
        co_await fetchGoogleSheetRows(target.spreadsheetId, target.tabName, token);
    if (!read) {
        setErrorMessage(QStringLiteral("google"), previewFailed(read.error().description()));
        co_return {};
    }
    if (read.value().isEmpty() || !m_container)
        co_return {};

    // Read only, and dropped with the preview.
    ModelContext context(*m_container);
    const Result<SheetItemKeys> keys = SheetItemKeys::read(context);
    if (!keys) {
        setErrorMessage(QStringLiteral("google"), previewFailed(keys.error().message));
        co_return {};
    }
    QList<ImportPreviewItem> rows;
    for (qsizetype position = 0; position < read.value().size(); ++position) {
        const QStringList& cells = read.value()[position];
        if (cells.size() < 2)
            continue;
        const GoogleSheetInventoryRow sheetRow = GoogleSheetInventoryRow::read(cells);
        ImportPreviewItem row = googlePreviewRow(sheetRow, position);
        if (const std::optional<qsizetype> match = previewMatch(keys.value(), sheetRow))
            showExisting(row, keys.value().figures(), *match);
        rows.append(std::move(row));
    }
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
        co_await fetchGoogleSheetRows(target.spreadsheetId, target.tabName, token);
    if (!read)
        co_return SyncResult::failure(integration, autoApplyFailedLead() + read.error().description());
    if (!m_container)
        co_return SyncResult::failure(integration, ProviderTexts::containerUnavailable());

    ModelContext context(*m_container);
    const Result<SheetItemKeys> keys = SheetItemKeys::read(context);
    if (!keys)
        co_return SyncResult::failure(integration, autoApplyFailedLead() + keys.error().message);
    SyncResult result{integration, true, 0, 0, {}, {}, {}};
    for (const QStringList& cells : read.value()) {
        if (cells.size() < 2)
            continue;
        const GoogleSheetInventoryRow row = GoogleSheetInventoryRow::read(cells);
        const std::optional<qsizetype> match = autoApplyMatch(keys.value(), row);
        if (!match || row.cellCount < 4)
            continue;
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
