#pragma once

#include "Services/Email/EmailSender.h"

#include <functional>

class ModelContext;
class ToastManager;

// E-mails started from the work-order screens run on after the screen or
// sheet that started them is gone; they hold the context only weakly.
namespace WorkOrderEmailTasks {

// What a sending that worked shows, by route; a failure always shows
// "Email failed: " and the service's message. Toast translation keys; a
// null text shows nothing.
struct SuccessTexts {
    const char* viaBackend;
    const char* viaMailProgram;
};
// The work-order e-mail sent on demand.
extern const SuccessTexts kWorkOrderEmailTexts;
// The completion notification.
extern const SuccessTexts kCompletionEmailTexts;
// Where a sent e-mail speaks for itself: only a failure shows.
extern const SuccessTexts kFailureOnlyTexts;

// The first live business profile of the context, or null.
QBBusinessSettings* business(ModelContext& context);

// Sends in the background the e-mails that follow a creation or a status
// change on their own: a success shows nothing, and neither does a failure,
// except that a mail program that cannot be started is told once a run, in
// a quiet notice.
void sendAndForget(EmailSender& sender, EmailFunction function, QBWorkOrder* workOrder, ModelContext& context,
                   ToastManager& toasts);
// For tests: the next unreached mail program is told again.
void forgetToldMailProgram();

// Sends in the background and shows the result in one toast; `finished`,
// when given, runs after it.
void sendAndReport(EmailSender& sender, EmailFunction function, QBWorkOrder* workOrder, ModelContext& context,
                   ToastManager& toasts, const SuccessTexts& texts, std::function<void()> finished = {});

// The toast of one result.
void showResult(const EmailResult& result, ToastManager& toasts, const SuccessTexts& texts);

}
