/*
 * Holds the built-in email texts as compile-time constants, and of() picks the one for an email
 * function. The constants live for the whole run, so the returned reference stays valid and no
 * text is copied. The marks in double braces are returned as they stand, not filled in.
 */
#include "Models/DefaultEmailContent.h"

namespace {

// The values are given by position: name, description, flag, subject, body. Of the four constants
// this is the one whose flag is false, and the one whose description does not speak of automatic
// sending. The adjacent literals of the body join into a single text, so a line without its \n
// would run into the next.
constexpr DefaultEmailContent kManualEmail{
    u"Manual Email",
    u"Sent when you tap the email button on a work order",
    false,
    u"{{wo_title}} - {{wo_id}}",
    u"Hi {{customer_name}},\n"
    u"\n"
    u"Here are the details for your work order:\n"
    u"\n"
    u"Work Order: {{wo_title}}\n"
    u"ID: {{wo_id}}\n"
    u"Status: {{wo_status}}\n"
    u"Quantity: {{wo_quantity}}\n"
    u"\n"
    u"{{wo_description}}\n"
    u"\n"
    u"{{wo_checklist}}\n"
    u"\n"
    u"{{wo_custom_fields}}\n"
    u"\n"
    u"{{wo_header_text}}\n"
    u"\n"
    u"Thank you,\n"
    u"{{business_name}}\n"
    u"{{business_phone}}\n"
    u"{{business_email}}\n"
    u"{{business_website}}",
};

// Leaves out the status, checklist, custom fields and website that the manual email carries.
constexpr DefaultEmailContent kWorkOrderCreated{
    u"Work Order Created",
    u"Sent automatically when a new work order is saved with a customer email",
    true,
    u"Work Order Created: {{wo_title}} - {{wo_id}}",
    u"Hi {{customer_name}},\n"
    u"\n"
    u"A new work order has been created for you:\n"
    u"\n"
    u"Work Order: {{wo_title}}\n"
    u"ID: {{wo_id}}\n"
    u"Quantity: {{wo_quantity}}\n"
    u"\n"
    u"{{wo_description}}\n"
    u"\n"
    u"{{wo_header_text}}\n"
    u"\n"
    u"We'll keep you updated on the progress.\n"
    u"\n"
    u"Thank you,\n"
    u"{{business_name}}\n"
    u"{{business_phone}}\n"
    u"{{business_email}}",
};

// The subject ends in the new status where the other three end in the order's id, and the body
// carries the notes instead of the description.
constexpr DefaultEmailContent kStatusUpdate{
    u"Status Update",
    u"Sent automatically when a work order status changes",
    true,
    u"Status Update: {{wo_title}} - {{wo_status}}",
    u"Hi {{customer_name}},\n"
    u"\n"
    u"Your work order status has been updated:\n"
    u"\n"
    u"Work Order: {{wo_title}}\n"
    u"ID: {{wo_id}}\n"
    u"New Status: {{wo_status}}\n"
    u"\n"
    u"{{wo_notes}}\n"
    u"\n"
    u"Thank you,\n"
    u"{{business_name}}\n"
    u"{{business_phone}}\n"
    u"{{business_email}}",
};

// "Status: Completed" is fixed text, not a merge field.
constexpr DefaultEmailContent kCompletionNotification{
    u"Completion Notification",
    u"Sent automatically when a work order is marked as completed",
    true,
    u"Completed: {{wo_title}} - {{wo_id}}",
    u"Hi {{customer_name}},\n"
    u"\n"
    u"Great news! Your work order has been completed:\n"
    u"\n"
    u"Work Order: {{wo_title}}\n"
    u"ID: {{wo_id}}\n"
    u"Status: Completed\n"
    u"\n"
    u"{{wo_description}}\n"
    u"\n"
    u"{{wo_checklist}}\n"
    u"\n"
    u"{{wo_notes}}\n"
    u"\n"
    u"Thank you for your business!\n"
    u"{{business_name}}\n"
    u"{{business_phone}}\n"
    u"{{business_email}}\n"
    u"{{business_website}}",
};

}

const DefaultEmailContent& DefaultEmailContent::of(EmailFunction function)
{
    // With no default label, compilers that check enum switches can point out an enumerator added
    // without a case.
    switch (function) {
    case EmailFunction::WorkOrderEmail:
        return kManualEmail;
    case EmailFunction::WorkOrderCreated:
        return kWorkOrderCreated;
    case EmailFunction::StatusUpdate:
        return kStatusUpdate;
    case EmailFunction::CompletionNotification:
        return kCompletionNotification;
    }
    // Reached only by a value that has no case above, such as an integer cast to the enum; the
    // caller still gets a valid reference.
    return kManualEmail;
}
