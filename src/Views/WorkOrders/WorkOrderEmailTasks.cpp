#include "Views/WorkOrders/WorkOrderEmailTasks.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ToastManager.h"

namespace {

constexpr const char* kEmailToastIcon = "checkmark.circle.fill";

QCoro::Task<> discardResult(QCoro::Task<EmailResult> sending)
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
    discardResult(sender.sendEmail(function, workOrder, business(context), context));
}

void showResult(const EmailResult& result, ToastManager& toasts)
{
    const QString icon = QString::fromLatin1(kEmailToastIcon);
    switch (result.kind) {
    case EmailResult::Kind::SentViaBackend:
        toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Email sent")), icon, ToastStyle::Success);
        return;
    case EmailResult::Kind::SentViaMailto:
        toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Opened in mail app")), icon, ToastStyle::Success);
        return;
    case EmailResult::Kind::Failed:
        showFailure(result, toasts);
        return;
    }
}

void showFailure(const EmailResult& result, ToastManager& toasts)
{
    if (result.kind == EmailResult::Kind::Failed)
        toasts.show(QStringLiteral("Email failed: ") + result.message, QString::fromLatin1(kEmailToastIcon),
                    ToastStyle::Error);
}

}
