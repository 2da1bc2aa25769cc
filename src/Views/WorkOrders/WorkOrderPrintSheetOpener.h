#pragma once

#include "Platform/Result.h"

#include <functional>

class QBWorkOrder;
class QDialog;
class QWidget;

// How the work-order screens open the print sheet of one work order (the
// full page to print or save as PDF, or a tag on a label). `onDismiss` is
// what the sheet's "Skip" and "Close" call; without one the sheet closes
// itself. Until the print sheet exists, the shared opener says it is not
// available and the screens leave their print steps out.
class WorkOrderPrintSheetOpener {
public:
    virtual ~WorkOrderPrintSheetOpener() = default;

    virtual bool isAvailable() const = 0;
    // The opened sheet, or why there is none.
    virtual Result<QDialog*> open(QBWorkOrder& workOrder, std::function<void()> onDismiss, QWidget* parent) = 0;

    static WorkOrderPrintSheetOpener& shared();
};
