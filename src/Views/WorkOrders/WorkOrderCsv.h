#pragma once

#include "Platform/Result.h"

#include <QString>

class ModelContext;
class QBWorkOrderTemplate;

// The CSV service as the work-order screen uses it: a template's sample
// import file, saving a CSV text where the user chooses, and importing work
// orders. Tests hand in a fake; until the CSV service exists the screen gets
// one that is not available, and its CSV menus stay disabled.
class WorkOrderCsv {
public:
    virtual ~WorkOrderCsv() = default;

    virtual bool isAvailable() const = 0;
    virtual QString workOrderTemplate(const QBWorkOrderTemplate& source) = 0;
    virtual void saveCSV(const QString& text, const QString& suggestedName) = 0;
    // The number of work orders created; an error when the save failed.
    virtual Result<int> importWorkOrders(const QString& text, ModelContext& context,
                                         QBWorkOrderTemplate* source) = 0;

    // The stand-in until the CSV service comes: answers that it is not available.
    static WorkOrderCsv& unavailable();
};
