#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

class QBBusinessSettings;
class QBWorkOrder;

// The work-order documents an e-mail carries: the PDF it attaches and the
// branded report it sends as its body when there is no template. The
// printed ones by default; tests stand in a fake that gives a file, none or
// a path that cannot be read.
class EmailDocuments {
public:
    virtual ~EmailDocuments() = default;

    static EmailDocuments& printed();

    // The location of a freshly laid-out PDF, or none when it could not be made.
    virtual QCoro::Task<std::optional<QString>> workOrderPDF(const QBWorkOrder& workOrder,
                                                            const QBBusinessSettings* business);
    // A complete HTML page: the work order's report under the business's branding.
    virtual QString workOrderReportHTML(const QBWorkOrder& workOrder, const QBBusinessSettings* business);
};
