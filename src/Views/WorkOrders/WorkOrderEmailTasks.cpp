#include "Views/WorkOrders/WorkOrderEmailTasks.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/Store/ModelContext.h"

namespace {

QCoro::Task<> discardEmailResult(QCoro::Task<EmailResult> sending)
{
    co_await sending;
}

}

namespace WorkOrderEmailTasks {

QBBusinessSettings* business(ModelContext& context)
{
    FetchDescriptor<QBBusinessSettings> first;
    first.limit = 1;
    auto found = context.fetchLive(first);
    return found && !found.value().isEmpty() ? found.value().first() : nullptr;
}

void sendAndForget(EmailSender& sender, EmailFunction function, QBWorkOrder* workOrder, ModelContext& context)
{
    discardEmailResult(sender.sendEmail(function, workOrder, business(context), context));
}

}
