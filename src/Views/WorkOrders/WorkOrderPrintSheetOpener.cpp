#include "Views/WorkOrders/WorkOrderPrintSheetOpener.h"

#include "Models/QBWorkOrder.h"
#include "Views/WorkOrders/WorkOrderPrintSheet.h"

#include <QPointer>

#include <memory>

namespace {

class SheetPrintOptions final : public WorkOrderPrintSheetOpener {
public:
    bool isAvailable() const override { return true; }
    Result<QDialog*> open(QBWorkOrder& workOrder, std::function<void()> onDismiss, QWidget* parent) override
    {
        ModelContext* context = workOrder.modelContext();
        if (!context)
            return Error{QStringLiteral("The work order is not saved.")};
        std::function<void()> dismissal;
        auto opened = std::make_shared<QPointer<WorkOrderPrintSheet>>();
        if (onDismiss) {
            // The presenter's action closes the sheet together with what presented it.
            dismissal = [opened, onDismiss = std::move(onDismiss)] {
                if (*opened)
                    (*opened)->close();
                onDismiss();
            };
        }
        auto* sheet = new WorkOrderPrintSheet(workOrder, std::move(dismissal), *context, FileDialogs::shared(),
                                              parent ? parent->window() : nullptr);
        *opened = sheet;
        sheet->setWindowModality(Qt::WindowModal);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
        return sheet;
    }
};

}

WorkOrderPrintSheetOpener& WorkOrderPrintSheetOpener::shared()
{
    static SheetPrintOptions opener;
    return opener;
}
