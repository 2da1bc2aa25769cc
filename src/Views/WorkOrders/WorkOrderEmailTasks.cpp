#include "Views/WorkOrders/WorkOrderEmailTasks.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ToastManager.h"

namespace {

// Said once a run: every later automatic e-mail meets the same missing program.
bool noMailProgramTold = false;

QCoro::Task<> noteUnreachedMailProgram(QCoro::Task<EmailResult> sending, ToastManager& toasts)
{
    const EmailResult result = co_await sending;
    if (!result.noMailProgram || noMailProgramTold)
        co_return;
    noMailProgramTold = true;
    toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Automatic work-order e-mails could not be sent: no mail "
                                                          "program opened. Set up sending under Settings → Email.")),
                QStringLiteral("envelope"), ToastStyle::Info);
}

// The texts are copied: the task outlives its caller.
QCoro::Task<> reportResult(QCoro::Task<EmailResult> sending, ToastManager& toasts,
                           WorkOrderEmailTasks::SuccessTexts texts, std::function<void()> finished)
{
    const EmailResult result = co_await sending;
    WorkOrderEmailTasks::showResult(result, toasts, texts);
    if (finished)
        finished();
}

}

namespace WorkOrderEmailTasks {

const SuccessTexts kWorkOrderEmailTexts{QT_TRANSLATE_NOOP("Toast", "Email sent"),
                                        QT_TRANSLATE_NOOP("Toast", "Opened in mail app")};
const SuccessTexts kCompletionEmailTexts{QT_TRANSLATE_NOOP("Toast", "Status update emailed"),
                                         QT_TRANSLATE_NOOP("Toast", "Email opened in mail app")};
const SuccessTexts kFailureOnlyTexts{nullptr, nullptr};

QBBusinessSettings* business(ModelContext& context)
{
    FetchDescriptor<QBBusinessSettings> first;
    first.limit = 1;
    auto found = context.fetchLive(first);
    return found && !found.value().isEmpty() ? found.value().first() : nullptr;
}

void sendAndForget(EmailSender& sender, EmailFunction function, QBWorkOrder* workOrder, ModelContext& context,
                   ToastManager& toasts)
{
    noteUnreachedMailProgram(sender.sendEmail(function, workOrder, business(context), context), toasts);
}

void forgetToldMailProgram()
{
    noMailProgramTold = false;
}

void sendAndReport(EmailSender& sender, EmailFunction function, QBWorkOrder* workOrder, ModelContext& context,
                   ToastManager& toasts, const SuccessTexts& texts, std::function<void()> finished)
{
    reportResult(sender.sendEmail(function, workOrder, business(context), context), toasts, texts,
                 std::move(finished));
}

void showResult(const EmailResult& result, ToastManager& toasts, const SuccessTexts& texts)
{
    const QString icon = QStringLiteral("checkmark.circle.fill");
    switch (result.kind) {
    case EmailResult::Kind::SentViaBackend:
        if (texts.viaBackend)
            toasts.show(QString::fromUtf8(texts.viaBackend), icon, ToastStyle::Success);
        return;
    case EmailResult::Kind::SentViaMailto:
        if (texts.viaMailProgram)
            toasts.show(QString::fromUtf8(texts.viaMailProgram), icon, ToastStyle::Success);
        return;
    case EmailResult::Kind::Failed:
        toasts.show(QStringLiteral("Email failed: ") + result.message, icon, ToastStyle::Error);
        return;
    }
}

}
