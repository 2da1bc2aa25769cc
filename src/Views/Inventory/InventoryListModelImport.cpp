#include "Views/Inventory/InventoryListModel.h"

#include "Platform/Store/ModelContext.h"
#include "Services/CSV/CSVImportNotes.h"
#include "Views/Shared/CSVImportCheck.h"

void InventoryListModel::attemptInventoryImport(CSVService::Table table)
{
    CSVImportCheck check(std::move(table), CSVService::inventoryKnownHeaders());
    switch (check.outcome()) {
    case CSVImportCheck::Outcome::Empty: reportImport(tr("CSV file is empty.")); return;
    case CSVImportCheck::Outcome::Ready: runHierarchyAnalysis(check.table(), std::nullopt); return;
    case CSVImportCheck::Outcome::NeedsMapping:
        m_pendingCSV = check.takePending();
        setActiveSheet(SheetKind::ColumnMapping);
        return;
    }
}

void InventoryListModel::confirmColumnMapping(const CSVService::ColumnMapping& mapping)
{
    std::optional<PendingCSVImport> pending = std::exchange(m_pendingCSV, std::nullopt);
    setActiveSheet(std::nullopt);
    if (pending)
        runHierarchyAnalysis(pending->table, mapping);
}

void InventoryListModel::cancelColumnMapping()
{
    setActiveSheet(std::nullopt);
    m_pendingCSV.reset();
}

void InventoryListModel::runHierarchyAnalysis(const CSVService::Table& table,
                                              const std::optional<CSVService::ColumnMapping>& mapping)
{
    auto analysis = CSVService::analyzeCSVHierarchy(table, m_context, mapping);
    if (!analysis) {
        reportImport(tr("Import failed: %1").arg(analysis.error().message));
        return;
    }
    if (!analysis.value().needsApproval()) {
        runImport(analysis.value().parsedRows, {}, {}, {});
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
    m_pendingHierarchyAnalysis.reset();
}

void InventoryListModel::cancelImportApproval()
{
    setActiveSheet(std::nullopt);
    m_pendingHierarchyAnalysis.reset();
}

void InventoryListModel::runImport(const QList<CSVRowMap>& rows, const QSet<QString>& categories,
                                   const QSet<QString>& subcategories, const QSet<QString>& types)
{
    CSVImportNotes notes;
    const ImportWork work = [&](ModelContext& context, const CSVService::Progress& progress) {
        notes = {};
        return CSVService::importInventoryFromParsedRows(rows, context, categories, subcategories, types, progress,
                                                         &notes);
    };
    // Never in the main context: a failed import must leave nothing there for the autosave.
    const Result<int> imported = m_importRunner ? m_importRunner(work) : [&] {
        ModelContext context(m_context.container());
        return work(context, {});
    }();
    reportImport(imported ? notes.summary(tr("Imported %1 items.").arg(imported.value()))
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
