/*
 * Supplies the readable names of the label tokens and the selection offered for production labels.
 * Both are fixed data, independent of any record.
 */
#include "Models/LabelPlaceholder.h"

namespace {

// Keyed by the same cases as kLabelPlaceholders, which holds the tokens themselves. A new case
// needs an entry in both tables. The names are for display only: CategoryName shows "Category" but
// its token is {{category}}.
constexpr auto kPlaceholderNames = makeRawEnum<LabelPlaceholder>({
    {LabelPlaceholder::WoTitle, u"WO Title"},
    {LabelPlaceholder::WoId, u"WO ID"},
    {LabelPlaceholder::CustomerName, u"Customer Name"},
    {LabelPlaceholder::DueDate, u"Due Date"},
    {LabelPlaceholder::Status, u"Status"},
    {LabelPlaceholder::BusinessName, u"Business Name"},
    {LabelPlaceholder::ItemName, u"Item Name"},
    {LabelPlaceholder::ItemSku, u"Item SKU"},
    {LabelPlaceholder::SerialNumber, u"Serial Number"},
    {LabelPlaceholder::SalePrice, u"Sale Price"},
    {LabelPlaceholder::UnitCost, u"Unit Cost"},
    {LabelPlaceholder::Quantity, u"Quantity"},
    {LabelPlaceholder::Location, u"Location"},
    {LabelPlaceholder::CategoryName, u"Category"},
    {LabelPlaceholder::BarcodeValue, u"Barcode"},
    {LabelPlaceholder::ReorderPoint, u"Reorder Pt"},
    {LabelPlaceholder::ItemDescription, u"Description"},
    {LabelPlaceholder::DateToday, u"Today's Date"},
    {LabelPlaceholder::ProductName, u"Product Name"},
    {LabelPlaceholder::MfgDate, u"Mfg Date"},
    {LabelPlaceholder::Revision, u"Revision"},
});

}

namespace LabelPlaceholders {

QString displayName(LabelPlaceholder placeholder)
{
    return kPlaceholderNames.raw(placeholder);
}

// The order is written out here and differs from the enum's: ProductName comes first, although it
// is declared after ItemSku.
QList<LabelPlaceholder> productionPlaceholders()
{
    return {LabelPlaceholder::ProductName, LabelPlaceholder::SerialNumber, LabelPlaceholder::MfgDate,
            LabelPlaceholder::Revision,    LabelPlaceholder::BusinessName, LabelPlaceholder::ItemName,
            LabelPlaceholder::ItemSku};
}

}
