#pragma once

#include "Platform/Result.h"
#include "Services/CSV/CSVTable.h"

#include <QString>

class ModelContext;
struct CSVImportNotes;
class QBWorkOrderTemplate;

// The CSV service as the work-order screen uses it: a template's sample
// import file, saving a CSV text where the user chooses, and importing work
// orders. Tests hand in a fake; the application uses the CSV service, whose
// import runs in a working context of its own and stores all rows or none.
class WorkOrderCsv {
public:
    virtual ~WorkOrderCsv() = default;

    virtual bool isAvailable() const = 0;
    virtual QString workOrderTemplate(const QBWorkOrderTemplate& source) = 0;
    virtual void saveCSV(const QString& text, const QString& suggestedName) = 0;
    // The number of work orders created; an error when the save failed.
    // Values that did not read are noted in `notes`.
    virtual Result<int> importWorkOrders(const CSVTable& table, ModelContext& context, QBWorkOrderTemplate* source,
                                         CSVImportNotes& notes) = 0;

    // The CSV service with its panels and import runner.
    static WorkOrderCsv& shared();
};
