#include "Views/Customers/CustomerCSVActions.h"

#include "Platform/Store/ModelContext.h"
#include "Services/CSV/CSVService.h"
#include "Views/Customers/CustomerListModel.h"
#include "Views/Shared/CSVImportRunner.h"

CustomerCSVActions::CustomerCSVActions(QWidget* window, CustomerListModel& model, FileDialogs& dialogs,
                                       ToastManager& toasts, ErrorReportingService& reports, QObject* parent)
    : QObject(parent), m_model(model), m_files(window, dialogs, toasts, reports)
{
    ModelContainer& container = model.context().container();
    m_model.setImportRunner([window, &container](const CSVImportRunner::Work& work) {
        return CSVImportRunner::run(window, container, tr("Importing customers…"), work);
    });
}

void CustomerCSVActions::exportListed()
{
    m_files.saveCSV(m_model.listedCSV(), QStringLiteral("customers_export.csv"));
}

void CustomerCSVActions::exportSelected()
{
    m_files.saveCSV(m_model.selectedCSV(), QStringLiteral("customers_selected_export.csv"));
}

void CustomerCSVActions::saveTemplate()
{
    m_files.saveCSV(CSVService::customerHeaderLine(), QStringLiteral("customers_template.csv"));
}

void CustomerCSVActions::importCSV()
{
    auto opened = m_files.openCSVTable();
    if (!opened)
        m_model.reportUnreadableFile(opened.error().message);
    else if (std::optional<CSVService::Table>& table = opened.value())
        m_model.attemptCustomerImport(std::move(*table));
}
