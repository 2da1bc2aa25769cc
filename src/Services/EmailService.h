#pragma once

#include "Services/EmailSender.h"

#include <QByteArray>
#include <QString>

#include <optional>

// E-mail to a work order's customer. Whether a work order can be e-mailed is
// answered now; rendering and delivery (backend, e-mail API, mail program)
// come with the e-mail subsystem, and until then a send checks the address
// and then answers that sending is not available yet.
class EmailService : public EmailSender {
public:
    static EmailService& shared();

    // The work order's own customer e-mail when it has one, even an empty
    // one; otherwise its linked customer's. Not validated.
    static std::optional<QString> recipient(const QBWorkOrder& workOrder);
    // True when the recipient is present and not empty.
    static bool canEmail(const QBWorkOrder& workOrder);
    // A plain check of the form name@domain.tld, without spaces.
    static bool isValidAddress(const QString& address);

    // The plain-text summary of a work order that is sent when its e-mail
    // function has no template: the business name underlined, the job, the
    // customer, the dates, the longer texts, the checklist and custom fields,
    // and the business's contact details under a rule.
    static QString buildWorkOrderBody(const QBWorkOrder& workOrder, const QBBusinessSettings* business);

    static QString invalidAddressMessage();
    static QString notAvailableMessage();

    // The e-mail API's send endpoint: every message through the user's own
    // Resend account goes here.
    static constexpr const char* kResendEndpoint = "https://api.resend.com/emails";
    static constexpr int kResendTimeoutMs = 30'000;
    // kResendEndpoint, unless a test put its local peer in its place. There
    // is deliberately no user setting for it: the key must not be sent elsewhere.
    static QString resendEndpoint();
    static void setResendEndpointForTesting(const QString& address);
    // POSTs a JSON request to the e-mail API with the key as a bearer
    // credential. True only for an HTTP status of 200 to 299; the reply's
    // body is not read, and a failure is neither logged nor reported.
    static QCoro::Task<bool> postToResend(QString apiKey, QByteArray jsonBody);

    QCoro::Task<EmailResult> sendEmail(EmailFunction function, QBWorkOrder* workOrder,
                                       QBBusinessSettings* business, ModelContext& context) override;
};
