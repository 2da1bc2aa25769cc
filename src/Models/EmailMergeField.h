/*
 * Defines the merge fields and the keys that stand for them in templates, and declares the helpers
 * that give a field's label and its placeholder.
 */
#pragma once

#include "Platform/RawEnum.h"

// The placeholders of e-mail subjects and bodies, in the order the editor
// offers them. Each is written in a template as "{{" key "}}".
enum class EmailMergeField {
    BusinessName,
    BusinessPhone,
    BusinessEmail,
    BusinessWebsite,
    CustomerName,
    CustomerEmail,
    CustomerPhone,
    CustomerCompany,
    // From here on the fields describe the work order; those above describe the business and then
    // the customer.
    WoTitle,
    WoId,
    WoStatus,
    WoQuantity,
    WoDescription,
    WoNotes,
    WoDueDate,
    WoCreatedDate,
    WoChecklist,
    WoCustomFields,
    WoHeaderText,
};

// These keys are part of the template text itself. Changing one changes what token() produces,
// while templates already written keep the old spelling. Reordering the enumerators, by contrast,
// leaves the keys untouched.
inline constexpr auto kEmailMergeFields = makeRawEnum<EmailMergeField>({
    {EmailMergeField::BusinessName, u"business_name"},
    {EmailMergeField::BusinessPhone, u"business_phone"},
    {EmailMergeField::BusinessEmail, u"business_email"},
    {EmailMergeField::BusinessWebsite, u"business_website"},
    {EmailMergeField::CustomerName, u"customer_name"},
    {EmailMergeField::CustomerEmail, u"customer_email"},
    {EmailMergeField::CustomerPhone, u"customer_phone"},
    {EmailMergeField::CustomerCompany, u"customer_company"},
    {EmailMergeField::WoTitle, u"wo_title"},
    {EmailMergeField::WoId, u"wo_id"},
    {EmailMergeField::WoStatus, u"wo_status"},
    {EmailMergeField::WoQuantity, u"wo_quantity"},
    {EmailMergeField::WoDescription, u"wo_description"},
    {EmailMergeField::WoNotes, u"wo_notes"},
    {EmailMergeField::WoDueDate, u"wo_due_date"},
    {EmailMergeField::WoCreatedDate, u"wo_created_date"},
    {EmailMergeField::WoChecklist, u"wo_checklist"},
    {EmailMergeField::WoCustomFields, u"wo_custom_fields"},
    {EmailMergeField::WoHeaderText, u"wo_header_text"},
});

namespace EmailMergeFields {

// The label for people to read, such as "Business Name". It is not what a template contains; use
// token() for text to be inserted.
QString displayName(EmailMergeField field);
// "{{business_name}}" for BusinessName.
QString token(EmailMergeField field);

}
