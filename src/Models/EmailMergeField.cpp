/*
 * Gives each merge field its two texts: an English label from a table private to this source, and
 * the placeholder built from the keys in the header. The tables are independent, so a label can be
 * reworded without changing any placeholder.
 */
#include "Models/EmailMergeField.h"

namespace {

// Labels are not always the key in title case: wo_header_text is shown as "WO Terms/Header". A new
// field needs a row here as well as in kEmailMergeFields.
constexpr auto kMergeFieldNames = makeRawEnum<EmailMergeField>({
    {EmailMergeField::BusinessName, u"Business Name"},
    {EmailMergeField::BusinessPhone, u"Business Phone"},
    {EmailMergeField::BusinessEmail, u"Business Email"},
    {EmailMergeField::BusinessWebsite, u"Business Website"},
    {EmailMergeField::CustomerName, u"Customer Name"},
    {EmailMergeField::CustomerEmail, u"Customer Email"},
    {EmailMergeField::CustomerPhone, u"Customer Phone"},
    {EmailMergeField::CustomerCompany, u"Customer Company"},
    {EmailMergeField::WoTitle, u"WO Title"},
    {EmailMergeField::WoId, u"WO ID"},
    {EmailMergeField::WoStatus, u"WO Status"},
    {EmailMergeField::WoQuantity, u"WO Quantity"},
    {EmailMergeField::WoDescription, u"WO Description"},
    {EmailMergeField::WoNotes, u"WO Notes"},
    {EmailMergeField::WoDueDate, u"WO Due Date"},
    {EmailMergeField::WoCreatedDate, u"WO Created Date"},
    {EmailMergeField::WoChecklist, u"WO Checklist"},
    {EmailMergeField::WoCustomFields, u"WO Custom Fields"},
    {EmailMergeField::WoHeaderText, u"WO Terms/Header"},
});

}

namespace EmailMergeFields {

QString displayName(EmailMergeField field)
{
    return kMergeFieldNames.raw(field);
}

QString token(EmailMergeField field)
{
    // Adds two braces on each side of the raw key, so WoId gives "{{wo_id}}".
    return u"{{" + kEmailMergeFields.raw(field) + u"}}";
}

}
