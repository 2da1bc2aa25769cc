/*
 * Connects the inventory screen's model to CSV files: exports and the template go straight from
 * CSVService to a save, while an opened table is handed to the model to import.
 */
#include "Views/Inventory/InventoryCSVActions.h"

#include "Platform/Store/ModelContext.h"
#include "Services/CSV/CSVService.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Shared/CSVImportRunner.h"

InventoryCSVActions::InventoryCSVActions(QWidget* window, InventoryListModel& model, FileDialogs& dialogs,
                                         ToastManager& toasts, ErrorReportingService& reports, QObject* parent)
    : QObject(parent), m_model(model), m_files(window, dialogs, toasts, reports)
{
    ModelContainer& container = model.context().container();
    // The runner keeps the window pointer and a reference to the container, so both must live as
    // long as the model may call it.
    m_model.setImportRunner([window, &container](const InventoryListModel::ImportWork& work) {
        return CSVImportRunner::run(window, container, tr("Importing items…"), work);
    });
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
    // There are three outcomes: an error, a table, or an empty optional, which matches neither
    // branch.
    auto opened = m_files.openCSVTable();
    if (!opened)
        m_model.reportUnreadableFile(opened.error().message);
    else if (std::optional<CSVService::Table>& table = opened.value())
        m_model.attemptInventoryImport(std::move(*table));
}
