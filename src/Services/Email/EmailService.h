#pragma once

#include "Models/EmailContentFormat.h"
#include "Services/Account/AuthorizedCall.h"
#include "Services/DirectPost.h"
#include "Services/Email/EmailSender.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class EmailDocuments;
class ErrorReportingService;
class KeychainService;
class QBEmailTemplate;

// E-mail to a work order's customer. A send checks the address, renders the
// template of its e-mail function and delivers it through the backend's
// relay while the user is signed in, else through the user's own e-mail API
// (Resend) account, else as a message prepared in the mail program; without
// a template it sends the branded report or the plain-text summary. Every
// delivery that succeeds stamps the work order's emailSentAt. Main thread only.
class EmailService : public EmailSender {
public:
    // The bearer token for the backend relay: none when nobody is signed in
    // or the token cannot be had.
    using BearerSource = std::function<QCoro::Task<std::optional<QString>>()>;

    // What a send reaches outside itself; the shared ones where left empty.
    struct Dependencies {
        BearerSource bearer;
        ErrorReportingService* reporter = nullptr;
        KeychainService* tokenStore = nullptr;
        EmailDocuments* documents = nullptr;
        // Renews a token the relay refused (the sign-in session's).
        AuthorizedCall::Renewal renewal;
    };

    // The work-order PDF as it travels: its content Base64-encoded (none
    // when it could not be read) and its file name (whenever a PDF was made).
    struct Attachment {
        std::optional<QString> base64;
        std::optional<QString> filename;
    };

    static EmailService& shared();
    EmailService();
    explicit EmailService(Dependencies dependencies);

    // The work order's own customer e-mail when it has one, even an empty
    // one; otherwise its linked customer's. Not validated.
    static std::optional<QString> recipient(const QBWorkOrder& workOrder);
    // True when the recipient is present and not empty.
    static bool canEmail(const QBWorkOrder& workOrder);
    // Exactly one whole address and nothing around it: a dot-atom local
    // part, "@" and a domain of two or more labels of letters, digits and
    // hyphens. So nothing the address holds can add recipients or header
    // fields to a mailto URL.
    static bool isValidEmail(const QString& address);

    // The plain-text summary of a work order that is sent when its e-mail
    // function has no template: the business name underlined, the job, the
    // customer, the dates, the longer texts, the checklist and custom fields,
    // and the business's contact details under a rule.
    static QString buildWorkOrderBody(const QBWorkOrder& workOrder, const QBBusinessSettings* business);

    // The text of a rendered HTML message for the mail program: the style
    // sheet dropped, line breaks kept, tags removed, common entities decoded.
    static QString plainTextOfHTML(const QString& html);
    // A plain message for an HTML member: escaped, its line breaks kept.
    static QString htmlOfPlainText(const QString& text);
    // The "mailto:" URL of a prepared message, every character outside the
    // unreserved set of subject, body and address percent-encoded ("@" of
    // the address kept); none when the recipient is not one valid address.
    static std::optional<QUrl> mailtoURL(const QString& to, const QString& subject, const QString& body);

    static QString invalidAddressMessage();

    // The e-mail API's send endpoint: every message through the user's own
    // Resend account goes here.
    static constexpr const char* kResendEndpoint = "https://api.resend.com/emails";
    static constexpr int kResendTimeoutMs = 30'000;
    static constexpr int kRelayTimeoutMs = 60'000;
    // kResendEndpoint, unless a test put its local peer in its place. There
    // is deliberately no user setting for it: the key must not be sent elsewhere.
    static QString resendEndpoint();
    static void setResendEndpointForTesting(const QString& address);
    // The e-mail API's request: one recipient, the attachment only when
    // both its content and its name are there.
    static QByteArray resendRequestBody(const QString& from, const QString& to, const QString& subject,
                                        const QString& html, const Attachment& attachment = {});
    // POSTs a JSON request to the e-mail API with the key as a bearer
    // credential. True only for an HTTP status of 200 to 299; the reply's
    // body is not read, and a failure is neither logged nor reported.
    static QCoro::Task<bool> postToResend(QString apiKey, QByteArray jsonBody);

    QCoro::Task<EmailResult> sendEmail(EmailFunction function, QBWorkOrder* workOrder,
                                       QBBusinessSettings* business, ModelContext& context) override;

    // The backend's relay ("/api/v1/email/send" under the cloud-sync
    // address). Only the status decides; a failure is logged and reported
    // unless the reply was not HTTP at all. A bearer the relay refuses with
    // 401 is renewed once and the message sent once more.
    QCoro::Task<EmailResult> sendViaBackend(QString to, QString subject, QString html,
                                            std::optional<QString> replyTo, Attachment attachment,
                                            std::optional<QString> authBearer);
    // Relay, e-mail API, then mail program, each only when the one before
    // could not be used or failed.
    QCoro::Task<EmailResult> sendViaResendRoute(const QBEmailTemplate& emailTemplate, QBWorkOrder* workOrder,
                                                const QBBusinessSettings* business, QString to, QString subject,
                                                QString body, ModelContext& context);
    // Opens the prepared message; stamps only when the desktop took it.
    static EmailResult sendViaMailtoRoute(QBWorkOrder* workOrder, const QString& to, const QString& subject,
                                          const QString& body, EmailContentFormat format, ModelContext& context);
    // No template: the branded report through the relay while signed in,
    // else the plain-text summary in the mail program.
    QCoro::Task<EmailResult> legacyEmailWorkOrder(QBWorkOrder* workOrder, const QBBusinessSettings* business,
                                                  ModelContext& context);
    // Sets emailSentAt, marks the work order modified and saves; a failed
    // save is logged and left to the autosave: the message went out.
    static void markEmailSent(QBWorkOrder& workOrder, ModelContext& context);

private:
    ErrorReportingService& reporter() const;
    KeychainService& tokenStore() const;
    EmailDocuments& documents() const;
    QCoro::Task<Attachment> prepareAttachment(const QBWorkOrder& workOrder, const QBBusinessSettings* business);
    QCoro::Task<DirectPostOutcome> postToRelay(QUrl url, QByteArray jsonBody, std::optional<QString> authBearer);

    Dependencies m_dependencies;
};
