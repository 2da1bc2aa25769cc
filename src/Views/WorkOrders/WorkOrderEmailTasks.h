#pragma once

#include "Services/EmailSender.h"

#include <QPointer>

class ModelContext;
class ToastManager;

// E-mails started from the work-order screens run on after the screen or
// sheet that started them is gone; they hold the context only weakly.
namespace WorkOrderEmailTasks {

// The first live business profile of the context, or null.
QBBusinessSettings* business(ModelContext& context);

// The toast of one result: "Email sent" or "Opened in mail app" when it
// went out, "Email failed: " and the service's message when it did not.
void showResult(const EmailResult& result, ToastManager& toasts);
// A failure's toast alone, for the screens where a sent e-mail shows nothing.
void showFailure(const EmailResult& result, ToastManager& toasts);

// Sends in the background and ignores the result.
void sendAndForget(EmailSender& sender, EmailFunction function, QBWorkOrder* workOrder,
                   ModelContext& context);

}
