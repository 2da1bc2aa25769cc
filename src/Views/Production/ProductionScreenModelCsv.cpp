#include "Views/Production/ProductionScreenModel.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/IntegrationService.h"
#include "Views/Shared/CSVImportCheck.h"
#include "Views/Shared/ToastManager.h"

void ProductionScreenModel::attemptProductionCSVImport(CSVService::Table table)
{
    CSVImportCheck check(std::move(table), CSVService::serializedUnitKnownHeaders());
    if (check.outcome() == CSVImportCheck::Outcome::Empty || check.csvHeaders().isEmpty()) {
        m_toasts.show(tr("Invalid CSV file"), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
        return;
    }
    if (check.outcome() == CSVImportCheck::Outcome::Ready) {
        openImportPreview(check.table(), std::nullopt);
        return;
    }
    m_pendingCSV = check.takePending();
    setShowing(Sheet::CsvColumnMapping, true);
}

QStringList ProductionScreenModel::pendingCSVHeaders() const
{
    return m_pendingCSV ? m_pendingCSV->headers : QStringList();
}

void ProductionScreenModel::confirmColumnMapping(const CSVService::ColumnMapping& mapping)
{
    setShowing(Sheet::CsvColumnMapping, false);
    if (m_pendingCSV)
        openImportPreview(m_pendingCSV->table, mapping);
    m_pendingCSV.reset();
}

void ProductionScreenModel::cancelColumnMapping()
{
    setShowing(Sheet::CsvColumnMapping, false);
    m_pendingCSV.reset();
}

void ProductionScreenModel::openImportPreview(const CSVService::Table& table,
                                              const std::optional<CSVService::ColumnMapping>& mapping)
{
    const auto failed = [this](const Error& error) {
        m_toasts.show(tr("Import failed: %1").arg(error.message), QStringLiteral("xmark.circle.fill"),
                      ToastStyle::Error);
    };
    // A store that cannot be read must not pass for a file that matched nothing.
    auto items = m_context.fetch<QBInventoryItem>();
    if (!items) {
        failed(items.error());
        return;
    }
    const QList<CSVService::ProductionItemKey> keys = CSVService::productionItemKeys(items.value());
    std::optional<Result<CSVService::ProductionMatch>> match;
    m_backgroundRunner(tr("Preparing the import preview…"), [&](const BackgroundWork::Report& report) {
        match.emplace(CSVService::matchProductionCSV(table, mapping, keys,
                                                     [&report](int done, int total) { report(done, total); }));
    });
    if (!*match) {
        failed(match->error());
        return;
    }
    m_productionImport->groups().replace(CSVService::productionGroups(std::move(*match).value(), items.value()));
    setShowing(Sheet::ProductionImport, true);
}

QString ProductionScreenModel::productionExport() const
{
    QList<QBInventoryItem*> items = m_serializedItems;
    items.removeIf([](const QBInventoryItem* item) { return IntegrationService::liveUnits(*item).isEmpty(); });
    return CSVService::exportProduction(items, m_queries->productionFields());
}
