#include "Services/Email/EmailService.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/KeychainService.h"
#include "Services/Email/EmailDocuments.h"
#include "Services/Email/EmailTemplateRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcEmailService, "com.marrowindgear.quenbridge.EmailService")

namespace {

QBEmailTemplate* emailTemplateFor(EmailFunction function, ModelContext& context)
{
    const QString key = kEmailFunctions.raw(function);
    FetchDescriptor<QBEmailTemplate> matching;
    matching.predicate = [&key](const QBEmailTemplate& candidate) { return candidate.functionKey() == key; };
    const auto found = context.fetch(matching);
    return found && !found.value().isEmpty() ? found.value().first() : nullptr;
}

// A file name that cannot climb out of or into a folder at the receiver.
QString emailAttachmentName(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    name.replace(u'/', u'_');
    name.replace(QStringLiteral(".."), QStringLiteral("_"));
    name.replace(u'\\', u'_');
    return name;
}

// The store closed while the message was on its way (the application quit).
EmailResult emailContextGone()
{
    return EmailResult::failed(QStringLiteral("Work order closed before sending"));
}

}

QCoro::Task<EmailResult> EmailService::sendEmail(EmailFunction function, QBWorkOrder* workOrder,
                                                 QBBusinessSettings* business, ModelContext& context)
{
    const QString to = workOrder ? recipient(*workOrder).value_or(QString()) : QString();
    if (!workOrder || !isValidEmail(to)) {
        qCCritical(lcEmailService, "Invalid email address: %s", qUtf8Printable(to));
        co_return EmailResult::failed(invalidAddressMessage());
    }
    const QBEmailTemplate* emailTemplate = emailTemplateFor(function, context);
    if (!emailTemplate)
        co_return co_await legacyEmailWorkOrder(workOrder, business, context);
    if (function != EmailFunction::WorkOrderEmail && !emailTemplate->isEnabled()) {
        qCInfo(lcEmailService, "Email function %s is disabled", qUtf8Printable(kEmailFunctions.raw(function)));
        co_return EmailResult::failed(QStringLiteral("Email function is disabled"));
    }
    const EmailTemplateRenderer::RenderedEmail rendered =
        EmailTemplateRenderer::render(*emailTemplate, *workOrder, business);
    if (emailTemplate->deliveryMethod() == EmailDeliveryMethod::Mailto)
        co_return sendViaMailtoRoute(workOrder, to, rendered.subject, rendered.body, emailTemplate->contentFormat(),
                                     context);
    co_return co_await sendViaResendRoute(*emailTemplate, workOrder, business, to, rendered.subject, rendered.body,
                                          context);
}

QCoro::Task<EmailService::Attachment> EmailService::prepareAttachment(const QBWorkOrder& workOrder,
                                                                      const QBBusinessSettings* business)
{
    const std::optional<QString> path = co_await documents().workOrderPDF(workOrder, business);
    if (!path)
        co_return Attachment{};
    Attachment attachment{std::nullopt, emailAttachmentName(*path)};
    QFile file(*path);
    if (file.open(QIODevice::ReadOnly)) {
        attachment.base64 = QString::fromLatin1(file.readAll().toBase64());
        // The copy in the temporary folder has served its one purpose.
        file.close();
        file.remove();
    }
    co_return attachment;
}

QCoro::Task<EmailResult> EmailService::sendViaResendRoute(const QBEmailTemplate& emailTemplate,
                                                          QBWorkOrder* workOrder, const QBBusinessSettings* business,
                                                          QString to, QString subject, QString body,
                                                          ModelContext& context)
{
    // Records are read before the first wait; afterwards only the context's
    // survival is asked, since its records live exactly as long.
    const QPointer<ModelContext> liveContext = &context;
    const EmailContentFormat format = emailTemplate.contentFormat();
    const bool attachPDF = emailTemplate.attachPDF();
    const std::optional<QString> replyTo = business ? business->email() : std::nullopt;
    const QString sender = business ? business->senderEmail().value_or(QString()) : QString();
    const QString html = format == EmailContentFormat::Plain ? htmlOfPlainText(body) : body;

    Attachment attachment;
    if (attachPDF)
        attachment = co_await prepareAttachment(*workOrder, business);
    const std::optional<QString> bearer = co_await m_dependencies.bearer();
    if (!liveContext)
        co_return emailContextGone();

    if (bearer) {
        const EmailResult relayed = co_await sendViaBackend(to, subject, html, replyTo, attachment, bearer);
        if (relayed.kind == EmailResult::Kind::SentViaBackend) {
            if (liveContext)
                markEmailSent(*workOrder, *liveContext);
            co_return relayed;
        }
    }

    const QString apiKey = tokenStore().getProviderToken(QStringLiteral("resend"), QStringLiteral("apiKey"))
                               .value_or(QString());
    if (!apiKey.isEmpty() && !sender.isEmpty()) {
        const bool sent = co_await postToResend(apiKey, resendRequestBody(sender, to, subject, html, attachment));
        if (sent) {
            if (liveContext)
                markEmailSent(*workOrder, *liveContext);
            co_return EmailResult::sentViaBackend();
        }
    }
    if (!liveContext)
        co_return emailContextGone();
    co_return sendViaMailtoRoute(workOrder, to, subject, body, format, *liveContext);
}

QCoro::Task<EmailResult> EmailService::legacyEmailWorkOrder(QBWorkOrder* workOrder,
                                                            const QBBusinessSettings* business,
                                                            ModelContext& context)
{
    const QPointer<ModelContext> liveContext = &context;
    const QString to = recipient(*workOrder).value_or(QString());
    const QString subject = workOrder->title() + QStringLiteral(" - ") + workOrder->displayId();
    if (!isValidEmail(to))
        co_return EmailResult::failed(invalidAddressMessage());

    const std::optional<QString> bearer = co_await m_dependencies.bearer();
    if (!liveContext)
        co_return emailContextGone();
    if (bearer) {
        const QString html = documents().workOrderReportHTML(*workOrder, business);
        const std::optional<QString> replyTo = business ? business->email() : std::nullopt;
        const Attachment attachment = co_await prepareAttachment(*workOrder, business);
        const EmailResult relayed = co_await sendViaBackend(to, subject, html, replyTo, attachment, bearer);
        if (relayed.kind == EmailResult::Kind::SentViaBackend) {
            if (liveContext)
                markEmailSent(*workOrder, *liveContext);
            co_return relayed;
        }
        if (!liveContext)
            co_return emailContextGone();
    }
    co_return sendViaMailtoRoute(workOrder, to, subject, buildWorkOrderBody(*workOrder, business),
                                 EmailContentFormat::Plain, *liveContext);
}

void EmailService::markEmailSent(QBWorkOrder& workOrder, ModelContext& context)
{
    workOrder.setEmailSentAt(Clock::now());
    workOrder.markModified();
    if (const Result<void> saved = context.save(); !saved)
        qCWarning(lcEmailService, "Failed to save emailSentAt: %s", qUtf8Printable(saved.error().message));
}
