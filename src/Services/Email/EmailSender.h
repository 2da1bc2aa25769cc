#pragma once

#include "Models/EmailFunction.h"
#include "Services/Email/EmailResult.h"

#include <QCoroTask>

class ModelContext;
class QBBusinessSettings;
class QBWorkOrder;

// What the work-order screens need of the e-mail service: the sending of one
// e-mail function for a work order. Screens take it by reference, the shared
// EmailService by default; tests hand in a recording fake.
class EmailSender {
public:
    virtual ~EmailSender() = default;

    // Never throws: every failure comes back as EmailResult::failed.
    virtual QCoro::Task<EmailResult> sendEmail(EmailFunction function, QBWorkOrder* workOrder,
                                               QBBusinessSettings* business, ModelContext& context) = 0;
};
