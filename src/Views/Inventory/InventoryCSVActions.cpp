#include "Views/Inventory/InventoryCSVActions.h"

#include "Platform/Store/ModelContext.h"
#include "Views/Shared/CSVImportFlow.h"
#include "Views/Shared/CSVImportRunner.h"

#include <QMessageBox>

InventoryCSVActions::InventoryCSVActions(QWidget* window, ModelContext& context, FileDialogs& dialogs,
                                         ToastManager& toasts, ErrorReportingService& reports, QObject* parent)
    : QObject(parent), m_window(window), m_context(context), m_files(window, dialogs, toasts, reports)
{
}

void InventoryCSVActions::exportItems(const QList<QBInventoryItem*>& items)
{
    m_files.saveCSV(CSVService::exportInventory(items), QStringLiteral("inventory_export.csv"));
}

void InventoryCSVActions::saveTemplate()
{
    m_files.saveCSV(CSVService::inventoryHeaderLine(), QStringLiteral("inventory_template.csv"));
}

void InventoryCSVActions::importCSV()
{
    if (const auto text = m_files.openCSVFile())
        attemptInventoryImport(*text);
}

void InventoryCSVActions::attemptInventoryImport(const QString& csv)
{
    const auto outcome = CSVImportFlow::start(
        m_window, csv, CSVService::inventoryKnownHeaders(),
        [this](CSVService::Table table, std::optional<CSVService::ColumnMapping> mapping) {
            runHierarchyAnalysis(table, mapping);
        });
    if (outcome == CSVImportCheck::Outcome::Empty)
        finish(tr("CSV file is empty."));
}

void InventoryCSVActions::runHierarchyAnalysis(const CSVService::Table& table,
                                               const std::optional<CSVService::ColumnMapping>& mapping)
{
    auto analysis = CSVService::analyzeCSVHierarchy(table, m_context, mapping);
    if (!analysis) {
        finish(tr("Import failed: %1").arg(analysis.error().message));
        return;
    }
    if (!analysis.value().hasNewClassifications()) {
        runImport(analysis.value().parsedRows, {}, {}, {});
        return;
    }
    CSVImportFlow::askApproval(m_window, std::move(analysis).value(),
                               [this](const QList<CSVRowMap>& rows, const QSet<QString>& categories,
                                      const QSet<QString>& subcategories,
                                      const QSet<QString>& types) { runImport(rows, categories, subcategories, types); });
}

void InventoryCSVActions::runImport(const QList<CSVRowMap>& rows, const QSet<QString>& categories,
                                    const QSet<QString>& subcategories, const QSet<QString>& types)
{
    const Result<int> imported = CSVImportRunner::run(
        m_window, m_context.container(), tr("Importing items…"),
        [&](ModelContext& context, const CSVService::Progress& progress) {
            return CSVService::importInventoryFromParsedRows(rows, context, categories, subcategories, types,
                                                             progress);
        });
    finish(imported ? tr("Imported %1 items.").arg(imported.value())
                    : tr("Import failed: %1").arg(imported.error().message));
}

void InventoryCSVActions::finish(const QString& message)
{
    m_importResultMessage = message;
    Q_EMIT importResultChanged();
    if (!m_showsAlert)
        return;
    auto* alert = new QMessageBox(QMessageBox::NoIcon, tr("CSV Import"), message, QMessageBox::Ok, m_window);
    alert->setObjectName(QStringLiteral("csvImportAlert"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->open();
}
