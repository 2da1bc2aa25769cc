#pragma once

#include "Platform/RawEnum.h"

// The tokens label texts may carry, replaced by a value when a label is
// rendered or queued. A token matches exactly, braces and case included.
// The designer offers them as chips in this order.
enum class LabelPlaceholder {
    WoTitle,
    WoId,
    CustomerName,
    DueDate,
    Status,
    BusinessName,
    ItemName,
    ItemSku,
    SerialNumber,
    SalePrice,
    UnitCost,
    Quantity,
    Location,
    CategoryName,
    BarcodeValue,
    ReorderPoint,
    ItemDescription,
    DateToday,
    ProductName,
    MfgDate,
    Revision,
};

inline constexpr auto kLabelPlaceholders = makeRawEnum<LabelPlaceholder>({
    {LabelPlaceholder::WoTitle, u"{{wo_title}}"},
    {LabelPlaceholder::WoId, u"{{wo_id}}"},
    {LabelPlaceholder::CustomerName, u"{{customer_name}}"},
    {LabelPlaceholder::DueDate, u"{{due_date}}"},
    {LabelPlaceholder::Status, u"{{status}}"},
    {LabelPlaceholder::BusinessName, u"{{business_name}}"},
    {LabelPlaceholder::ItemName, u"{{item_name}}"},
    {LabelPlaceholder::ItemSku, u"{{item_sku}}"},
    {LabelPlaceholder::SerialNumber, u"{{serial_number}}"},
    {LabelPlaceholder::SalePrice, u"{{sale_price}}"},
    {LabelPlaceholder::UnitCost, u"{{unit_cost}}"},
    {LabelPlaceholder::Quantity, u"{{quantity}}"},
    {LabelPlaceholder::Location, u"{{location}}"},
    {LabelPlaceholder::CategoryName, u"{{category}}"},
    {LabelPlaceholder::BarcodeValue, u"{{barcode}}"},
    {LabelPlaceholder::ReorderPoint, u"{{reorder_point}}"},
    {LabelPlaceholder::ItemDescription, u"{{description}}"},
    {LabelPlaceholder::DateToday, u"{{date_today}}"},
    {LabelPlaceholder::ProductName, u"{{product_name}}"},
    {LabelPlaceholder::MfgDate, u"{{mfg_date}}"},
    {LabelPlaceholder::Revision, u"{{revision}}"},
});

namespace LabelPlaceholders {

// The short label of the designer's chip, such as "Reorder Pt".
QString displayName(LabelPlaceholder placeholder);
// The seven offered for production label designs, in the chips' order.
QList<LabelPlaceholder> productionPlaceholders();

// Every token in `text` replaced by its entry in `samples`, placeholder by
// placeholder in the order of the cases, exactly and case-sensitively; any
// other text in braces stays as written. For on-screen pictures that show
// fixed sample values instead of a record's.
template <std::size_t N>
QString withSamples(const QString& text, const RawEnum<LabelPlaceholder, N>& samples)
{
    // Every token starts with braces: a text without them has nothing to replace.
    if (!text.contains(u"{{"))
        return text;
    QString resolved = text;
    for (const LabelPlaceholder placeholder : kLabelPlaceholders.allCases())
        resolved.replace(kLabelPlaceholders.raw(placeholder), samples.raw(placeholder));
    return resolved;
}

}
