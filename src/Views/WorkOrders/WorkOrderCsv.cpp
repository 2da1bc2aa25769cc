#include "Views/WorkOrders/WorkOrderCsv.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Services/CSV/CSVImportNotes.h"
#include "Services/CSV/CSVService.h"
#include "Views/Shared/CSVFileExchange.h"
#include "Views/Shared/CSVImportRunner.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// The CSV service behind the work-order list. Panels and the progress
// dialog sit over the window the user is working in.
class ServiceCsv final : public WorkOrderCsv {
public:
    bool isAvailable() const override { return true; }
    QString workOrderTemplate(const QBWorkOrderTemplate& source) override
    {
        return CSVService::workOrderTemplate(source);
    }
    void saveCSV(const QString& text, const QString& suggestedName) override
    {
        CSVFileExchange(QApplication::activeWindow()).saveCSV(text, suggestedName);
    }
    Result<int> importWorkOrders(const CSVTable& table, ModelContext& context, QBWorkOrderTemplate* source,
                                 CSVImportNotes& notes) override
    {
        const std::optional<PersistentIdentifier> sourceId =
            source ? std::optional(source->persistentModelID()) : std::nullopt;
        return CSVImportRunner::run(
            QApplication::activeWindow(), context.container(),
            QCoreApplication::translate("WorkOrderCsv", "Importing work orders…"),
            [&](ModelContext& working, const CSVService::Progress& progress) -> Result<int> {
                // The template is read in the import's own context, where the new work orders link to it.
                QBWorkOrderTemplate* workingSource = nullptr;
                if (sourceId) {
                    workingSource = static_cast<QBWorkOrderTemplate*>(working.object(*sourceId));
                    if (!workingSource)
                        return Error{QCoreApplication::translate("WorkOrderCsv", "The template no longer exists.")};
                }
                notes = {};
                return CSVService::importWorkOrders(table, working, workingSource, std::nullopt, progress, &notes);
            });
    }
};

}

WorkOrderCsv& WorkOrderCsv::shared()
{
    static ServiceCsv csv;
    return csv;
}
