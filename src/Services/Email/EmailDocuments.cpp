#include "Services/Email/EmailDocuments.h"

#include "Services/Printing/PrintService.h"

EmailDocuments& EmailDocuments::printed()
{
    static EmailDocuments documents;
    return documents;
}

QCoro::Task<std::optional<QString>> EmailDocuments::workOrderPDF(const QBWorkOrder& workOrder,
                                                                 const QBBusinessSettings* business)
{
    return PrintService::generateWorkOrderPDF(workOrder, business);
}

QString EmailDocuments::workOrderReportHTML(const QBWorkOrder& workOrder, const QBBusinessSettings* business)
{
    return PrintService::brandedWorkOrderReportHTML(workOrder, business);
}
