#include "Views/Inventory/InventoryListModel.h"

#include "Platform/Store/ModelContext.h"
#include "Views/Shared/CSVImportCheck.h"

void InventoryListModel::attemptInventoryImport(const QString& csv)
{
    const CSVImportCheck check(csv, CSVService::inventoryKnownHeaders());
    switch (check.outcome()) {
    case CSVImportCheck::Outcome::Empty: reportImport(tr("CSV file is empty.")); return;
    case CSVImportCheck::Outcome::Ready: runHierarchyAnalysis(csv, std::nullopt); return;
    case CSVImportCheck::Outcome::NeedsMapping:
        m_pendingCSVImport = csv;
        setActiveSheet(SheetKind::ColumnMapping);
        return;
    }
}

void InventoryListModel::confirmColumnMapping(const QString& csv, const CSVService::ColumnMapping& mapping)
{
    setActiveSheet(std::nullopt);
    runHierarchyAnalysis(csv, mapping);
}

void InventoryListModel::cancelColumnMapping()
{
    setActiveSheet(std::nullopt);
    m_pendingCSVImport.reset();
}

void InventoryListModel::runHierarchyAnalysis(const QString& csv,
                                              const std::optional<CSVService::ColumnMapping>& mapping)
{
    m_pendingCSVImport = csv;
    auto analysis = CSVService::analyzeCSVHierarchy(csv, m_context, mapping);
    if (!analysis) {
        m_pendingCSVImport.reset();
        reportImport(tr("Import failed: %1").arg(analysis.error().message));
        return;
    }
    if (!analysis.value().hasNewClassifications()) {
        runImport(analysis.value().parsedRows, {}, {}, {});
        m_pendingCSVImport.reset();
        return;
    }
    m_pendingHierarchyAnalysis = std::move(analysis).value();
    setActiveSheet(SheetKind::ImportApproval);
}

void InventoryListModel::confirmImportApproval(const QList<CSVRowMap>& rows, const QSet<QString>& categories,
                                               const QSet<QString>& subcategories, const QSet<QString>& types)
{
    // The sheet may hold the analysis's rows: keep them while the import reads them.
    const QList<CSVRowMap> approvedRows = rows;
    setActiveSheet(std::nullopt);
    runImport(approvedRows, categories, subcategories, types);
    m_pendingCSVImport.reset();
    m_pendingHierarchyAnalysis.reset();
}

void InventoryListModel::cancelImportApproval()
{
    setActiveSheet(std::nullopt);
    m_pendingCSVImport.reset();
    m_pendingHierarchyAnalysis.reset();
}

void InventoryListModel::runImport(const QList<CSVRowMap>& rows, const QSet<QString>& categories,
                                   const QSet<QString>& subcategories, const QSet<QString>& types)
{
    const ImportWork work = [&](ModelContext& context, const CSVService::Progress& progress) {
        return CSVService::importInventoryFromParsedRows(rows, context, categories, subcategories, types, progress);
    };
    // Never in the main context: a failed import must leave nothing there for the autosave.
    const Result<int> imported = m_importRunner ? m_importRunner(work) : [&] {
        ModelContext context(m_context.container());
        return work(context, {});
    }();
    reportImport(imported ? tr("Imported %1 items.").arg(imported.value())
                          : tr("Import failed: %1").arg(imported.error().message));
}

void InventoryListModel::reportImport(const QString& message)
{
    m_importResultMessage = message;
    Q_EMIT importResultChanged();
}

void InventoryListModel::clearImportResult()
{
    if (!m_importResultMessage)
        return;
    m_importResultMessage.reset();
    Q_EMIT importResultChanged();
}
