#include "Views/WorkOrders/WorkOrderPrintSheetOpener.h"

namespace {

class UnavailablePrintSheet final : public WorkOrderPrintSheetOpener {
public:
    bool isAvailable() const override { return false; }
    Result<QDialog*> open(QBWorkOrder&, std::function<void()>, QWidget*) override
    {
        return Error{QStringLiteral("Printing work orders is not available yet.")};
    }
};

}

WorkOrderPrintSheetOpener& WorkOrderPrintSheetOpener::shared()
{
    static UnavailablePrintSheet opener;
    return opener;
}
