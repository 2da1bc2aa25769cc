#include "Views/WorkOrders/WorkOrderCsv.h"

namespace {

class UnavailableCsv final : public WorkOrderCsv {
public:
    bool isAvailable() const override { return false; }
    QString workOrderTemplate(const QBWorkOrderTemplate&) override { return {}; }
    void saveCSV(const QString&, const QString&) override {}
    Result<int> importWorkOrders(const QString&, ModelContext&, QBWorkOrderTemplate*) override
    {
        return Error{QStringLiteral("CSV import is not available yet.")};
    }
};

}

WorkOrderCsv& WorkOrderCsv::unavailable()
{
    static UnavailableCsv csv;
    return csv;
}
