#pragma once

#include "Services/EmailSender.h"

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

    QCoro::Task<EmailResult> sendEmail(EmailFunction function, QBWorkOrder* workOrder,
                                       QBBusinessSettings* business, ModelContext& context) override;
};
