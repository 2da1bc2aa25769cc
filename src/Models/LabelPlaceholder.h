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

}
