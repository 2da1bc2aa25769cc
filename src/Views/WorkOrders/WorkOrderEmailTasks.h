#pragma once

#include "Services/EmailSender.h"

#include <QPointer>

class ModelContext;

// E-mails started from the work-order screens run on after the screen or
// sheet that started them is gone; they hold the context only weakly.
namespace WorkOrderEmailTasks {

// The first live business profile of the context, or null.
QBBusinessSettings* business(ModelContext& context);

// Sends in the background and ignores the result.
void sendAndForget(EmailSender& sender, EmailFunction function, QBWorkOrder* workOrder,
                   ModelContext& context);

}
