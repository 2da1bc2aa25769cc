/*
 * Says, for each synced record type, which stored fields travel to the server, under which key, in
 * which text form and whether the key may be missing. Each table is constant data, handed out as a
 * view by a function at the end. CloudChangeBuilder walks a table to fill a change and to add
 * clears, and APISyncService walks it again to keep snapshots and cut updates down. Separate blob
 * tables name the fields that a snapshot holds by hash. A field without an entry in its type's
 * table is not sent by that code.
 */
#include "Services/Sync/Changes/CloudChangeMaps.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/TaxonomyFields.h"

namespace {

using MapRule = ChangeMapKey::Rule;
// For a key of this presence, "" is a value like any other: overlaid() keeps it in the snapshot as
// "".
constexpr ChangeMapKey::Presence kAlways = ChangeMapKey::Presence::Always;
// In overlaid() a "" for such a key takes its entry out of the snapshot, as the server then holds
// none. In an update of a record the server knows, a field that lost its value goes as "", unless
// its link waits for a server id.
constexpr ChangeMapKey::Presence kWhenSet = ChangeMapKey::Presence::WhenSet;
// Used by the sale price alone. fillFullMap puts "" in the map when there is no price, so even a
// create carries the key, and the snapshot holds "" instead of dropping the entry.
constexpr ChangeMapKey::Presence kEmptyWhenAbsent = ChangeMapKey::Presence::EmptyWhenAbsent;

// The name must be a string literal or otherwise outlive the table, since the view keeps the
// pointer and copies nothing. The field is a plain int, so the compiler accepts a field of another
// model here; take it from the model the table is for.
constexpr ChangeMapKey mapKey(const char* name, int field, MapRule rule, ChangeMapKey::Presence presence)
{
    return {QLatin1StringView(name), field, rule, presence};
}

// The name field comes from TaxonomyFields, shared with the subcategory and item type tables, so a
// change to that constant reaches all three.
constexpr ChangeMapKey kCategory[] = {
    mapKey("name", TaxonomyFields::Name, MapRule::Text, kAlways),
};

// A category without a server id leaves "category_id" out of the data and puts it in
// deferredLinks. A subcategory with no category at all also lacks the key, but in an update that
// goes as "" and clears the link.
constexpr ChangeMapKey kSubcategory[] = {
    mapKey("name", TaxonomyFields::Name, MapRule::Text, kAlways),
    mapKey("category_id", QBSubcategory::Category, MapRule::Link, kWhenSet),
};

// The links are weighed one by one: with a category the server knows and a new subcategory, the
// change carries "category_id" and only "subcategory_id" is deferred.
constexpr ChangeMapKey kItemType[] = {
    mapKey("name", TaxonomyFields::Name, MapRule::Text, kAlways),
    mapKey("category_id", QBItemType::Category, MapRule::Link, kWhenSet),
    mapKey("subcategory_id", QBItemType::Subcategory, MapRule::Link, kWhenSet),
};

// The tagId has no key here, because each machine gives its own copy of a tag a different one.
// Lists of tags name them by server id for the same reason.
constexpr ChangeMapKey kProgressTag[] = {
    mapKey("name", QBProgressTag::Name, MapRule::Text, kAlways),
    mapKey("color_hex", QBProgressTag::ColorHex, MapRule::Text, kAlways),
};

// The type goes as its stored raw text, so renaming a raw value changes what other machines
// receive. The sort order is a base 10 number and may be negative, as in "-1".
constexpr ChangeMapKey kProductionField[] = {
    mapKey("name", QBProductionField::Name, MapRule::Text, kAlways),
    mapKey("field_type", QBProductionField::FieldTypeRaw, MapRule::Text, kAlways),
    mapKey("sort_order", QBProductionField::SortOrder, MapRule::Integer, kAlways),
};

// Sizes go with "." as the separator in any locale, so 2.25 is "2.25" and never "2,25". A flag
// that is off goes as "false" and not as a missing key, so taking a favorite back reaches the
// other machines as a value.
constexpr ChangeMapKey kLabelTemplate[] = {
    mapKey("name", QBLabelTemplate::Name, MapRule::Text, kAlways),
    mapKey("width_inches", QBLabelTemplate::WidthInches, MapRule::Decimal, kAlways),
    mapKey("height_inches", QBLabelTemplate::HeightInches, MapRule::Decimal, kAlways),
    mapKey("is_built_in", QBLabelTemplate::IsBuiltIn, MapRule::Flag, kAlways),
    mapKey("is_favorite", QBLabelTemplate::IsFavorite, MapRule::Flag, kAlways),
};

// The checklist and custom fields go as their stored bytes, while the tag list needs the TagIds
// rule: sent as plain Bytes it would carry this machine's tagIds, which mean nothing elsewhere.
// When a listed tag has no server id yet, the list still goes, and its key is noted in
// deferredLinks as well.
constexpr ChangeMapKey kWorkOrderTemplate[] = {
    mapKey("name", QBWorkOrderTemplate::Name, MapRule::Text, kAlways),
    mapKey("template_description", QBWorkOrderTemplate::TemplateDescription, MapRule::Text, kWhenSet),
    mapKey("default_title", QBWorkOrderTemplate::DefaultTitle, MapRule::Text, kWhenSet),
    mapKey("default_description", QBWorkOrderTemplate::DefaultDescription, MapRule::Text, kWhenSet),
    mapKey("default_notes", QBWorkOrderTemplate::DefaultNotes, MapRule::Text, kWhenSet),
    mapKey("header_text", QBWorkOrderTemplate::HeaderText, MapRule::Text, kWhenSet),
    mapKey("checklist_items_data", QBWorkOrderTemplate::ChecklistItemsData, MapRule::Bytes, kWhenSet),
    mapKey("custom_fields_data", QBWorkOrderTemplate::CustomFieldsData, MapRule::Bytes, kWhenSet),
    mapKey("default_tag_ids_data", QBWorkOrderTemplate::DefaultTagIdsData, MapRule::TagIds, kWhenSet),
};

// "use_dba" and "dba_name" travel independently: removing the name sends it as "" in an update and
// leaves the flag as it was. The logo goes as bytes, and a removed logo is a clear like any other.
constexpr ChangeMapKey kBusinessSettings[] = {
    mapKey("business_name", QBBusinessSettings::BusinessName, MapRule::Text, kAlways),
    mapKey("dba_name", QBBusinessSettings::DbaName, MapRule::Text, kWhenSet),
    mapKey("use_dba", QBBusinessSettings::UseDBA, MapRule::Flag, kAlways),
    mapKey("address", QBBusinessSettings::Address, MapRule::Text, kWhenSet),
    mapKey("phone", QBBusinessSettings::Phone, MapRule::Text, kWhenSet),
    mapKey("email", QBBusinessSettings::Email, MapRule::Text, kWhenSet),
    mapKey("website", QBBusinessSettings::Website, MapRule::Text, kWhenSet),
    mapKey("sender_email", QBBusinessSettings::SenderEmail, MapRule::Text, kWhenSet),
    mapKey("logo_data", QBBusinessSettings::LogoData, MapRule::Bytes, kWhenSet),
    mapKey("currency", QBBusinessSettings::CurrencyCode, MapRule::Text, kAlways),
};

// Both names are kAlways, so a customer known only by company still sends "first_name" and
// "last_name", as "" when they are empty. The other fields are left out of a create while unset.
constexpr ChangeMapKey kCustomer[] = {
    mapKey("first_name", QBCustomer::FirstName, MapRule::Text, kAlways),
    mapKey("last_name", QBCustomer::LastName, MapRule::Text, kAlways),
    mapKey("email", QBCustomer::Email, MapRule::Text, kWhenSet),
    mapKey("phone", QBCustomer::Phone, MapRule::Text, kWhenSet),
    mapKey("company", QBCustomer::Company, MapRule::Text, kWhenSet),
    mapKey("address", QBCustomer::Address, MapRule::Text, kWhenSet),
    mapKey("notes", QBCustomer::Notes, MapRule::Text, kWhenSet),
};

// Quantities are sent as totals, not as differences: going from 12 to 15 sends "15". The last
// synced quantities are optional, so one never set leaves its key out, which is not the same as
// "0". "image_data" and "component_data" must keep the same names in kInventoryItemBlobs, or their
// hashes are no longer used.
constexpr ChangeMapKey kInventoryItem[] = {
    mapKey("name", QBInventoryItem::Name, MapRule::Text, kAlways),
    mapKey("sku", QBInventoryItem::Sku, MapRule::Text, kAlways),
    mapKey("quantity", QBInventoryItem::Quantity, MapRule::Integer, kAlways),
    mapKey("unit_cost", QBInventoryItem::UnitCost, MapRule::Decimal, kAlways),
    mapKey("reorder_point", QBInventoryItem::ReorderPoint, MapRule::Integer, kAlways),
    mapKey("reorder_quantity", QBInventoryItem::ReorderQuantity, MapRule::Integer, kAlways),
    mapKey("unit_of_measure", QBInventoryItem::UnitOfMeasure, MapRule::Text, kAlways),
    mapKey("units_per_package", QBInventoryItem::UnitsPerPackage, MapRule::Integer, kAlways),
    mapKey("is_serialized", QBInventoryItem::IsSerialized, MapRule::Flag, kAlways),
    mapKey("is_wholesale", QBInventoryItem::IsWholesale, MapRule::Flag, kAlways),
    mapKey("internal_sku", QBInventoryItem::InternalSku, MapRule::Text, kWhenSet),
    mapKey("item_description", QBInventoryItem::ItemDescription, MapRule::Text, kWhenSet),
    mapKey("location", QBInventoryItem::Location, MapRule::Text, kWhenSet),
    mapKey("barcode", QBInventoryItem::Barcode, MapRule::Text, kWhenSet),
    mapKey("type", QBInventoryItem::Type, MapRule::Text, kWhenSet),
    mapKey("sale_price", QBInventoryItem::SalePrice, MapRule::Decimal, kEmptyWhenAbsent),
    mapKey("category_id", QBInventoryItem::Category, MapRule::Link, kWhenSet),
    mapKey("subcategory_id", QBInventoryItem::Subcategory, MapRule::Link, kWhenSet),
    mapKey("wholesale_linked_item_id", QBInventoryItem::WholesaleLinkedItem, MapRule::Link, kWhenSet),
    mapKey("image_data", QBInventoryItem::ImageData, MapRule::Bytes, kWhenSet),
    mapKey("is_component", QBInventoryItem::IsComponent, MapRule::Flag, kAlways),
    mapKey("component_data", QBInventoryItem::ComponentData, MapRule::Bytes, kWhenSet),
    mapKey("last_square_synced_qty", QBInventoryItem::LastSquareSyncedQty, MapRule::Integer, kWhenSet),
    mapKey("last_shopify_synced_qty", QBInventoryItem::LastShopifySyncedQty, MapRule::Integer, kWhenSet),
};

// The customer's name, email, phone, company and address are fields of the order itself, so they
// go even while "customer_id" waits for the customer's server id. The byte fields and the tag list
// are repeated in kWorkOrderBlobs; a new one needs an entry in both tables.
constexpr ChangeMapKey kWorkOrder[] = {
    mapKey("title", QBWorkOrder::Title, MapRule::Text, kAlways),
    mapKey("status", QBWorkOrder::StatusRaw, MapRule::Text, kAlways),
    mapKey("quantity", QBWorkOrder::Quantity, MapRule::Integer, kAlways),
    mapKey("work_order_description", QBWorkOrder::WorkOrderDescription, MapRule::Text, kWhenSet),
    mapKey("notes", QBWorkOrder::Notes, MapRule::Text, kWhenSet),
    mapKey("header_text", QBWorkOrder::HeaderText, MapRule::Text, kWhenSet),
    mapKey("customer_name", QBWorkOrder::CustomerName, MapRule::Text, kWhenSet),
    mapKey("customer_email", QBWorkOrder::CustomerEmail, MapRule::Text, kWhenSet),
    mapKey("customer_phone", QBWorkOrder::CustomerPhone, MapRule::Text, kWhenSet),
    mapKey("customer_company", QBWorkOrder::CustomerCompany, MapRule::Text, kWhenSet),
    mapKey("customer_address", QBWorkOrder::CustomerAddress, MapRule::Text, kWhenSet),
    mapKey("due_date", QBWorkOrder::DueDate, MapRule::Date, kWhenSet),
    mapKey("date_requested", QBWorkOrder::DateRequested, MapRule::Date, kWhenSet),
    mapKey("email_sent_at", QBWorkOrder::EmailSentAt, MapRule::Date, kWhenSet),
    mapKey("signature_data", QBWorkOrder::SignatureData, MapRule::Bytes, kWhenSet),
    mapKey("checklist_status_data", QBWorkOrder::ChecklistStatusData, MapRule::Bytes, kWhenSet),
    mapKey("custom_field_values_data", QBWorkOrder::CustomFieldValuesData, MapRule::Bytes, kWhenSet),
    mapKey("tag_ids_data", QBWorkOrder::TagIdsData, MapRule::TagIds, kWhenSet),
    mapKey("customer_id", QBWorkOrder::Customer, MapRule::Link, kWhenSet),
    mapKey("template_id", QBWorkOrder::Template, MapRule::Link, kWhenSet),
};

// Wire names are set table by table: the raw state is "status_raw" here but "status" for a work
// order, so a key can't be carried over from another table unchecked. The unit's link to its item
// and its link to its customer may wait for server ids independently.
constexpr ChangeMapKey kSerializedUnit[] = {
    mapKey("serial_number", QBSerializedUnit::SerialNumber, MapRule::Text, kAlways),
    mapKey("status_raw", QBSerializedUnit::StatusRaw, MapRule::Text, kAlways),
    mapKey("notes", QBSerializedUnit::Notes, MapRule::Text, kWhenSet),
    mapKey("revision", QBSerializedUnit::Revision, MapRule::Text, kWhenSet),
    mapKey("item_color", QBSerializedUnit::ItemColor, MapRule::Text, kWhenSet),
    mapKey("manufactured_date", QBSerializedUnit::ManufacturedDate, MapRule::Date, kWhenSet),
    mapKey("inventory_item_id", QBSerializedUnit::InventoryItem, MapRule::Link, kWhenSet),
    mapKey("dealer_name", QBSerializedUnit::DealerName, MapRule::Text, kWhenSet),
    mapKey("customer_name", QBSerializedUnit::CustomerName, MapRule::Text, kWhenSet),
    mapKey("customer_id", QBSerializedUnit::Customer, MapRule::Link, kWhenSet),
};

// Each key must be spelled as in the change map, and its value must be bytes. A bytes field left
// out here would sit in the snapshot as its whole text. The hash key must not equal a key of the
// change map, as both share one map. Renaming it makes the blob go out once more, since stored
// snapshots lack the new key, and the old entry stays in them.
constexpr SnapshotBlob kInventoryItemBlobs[] = {
    {QLatin1StringView("image_data"), QLatin1StringView("_image_hash")},
    {QLatin1StringView("component_data"), QLatin1StringView("_comp_hash")},
};

// The tag list is hashed in its wire form, with server ids in place of tagIds. When a tag that was
// waiting gets its server id, the hash changes although the stored bytes do not, and an update of
// the order carries the list again.
constexpr SnapshotBlob kWorkOrderBlobs[] = {
    {QLatin1StringView("signature_data"), QLatin1StringView("_sig_hash")},
    {QLatin1StringView("checklist_status_data"), QLatin1StringView("_cl_hash")},
    {QLatin1StringView("custom_field_values_data"), QLatin1StringView("_cf_hash")},
    {QLatin1StringView("tag_ids_data"), QLatin1StringView("_tag_hash")},
};

// The quantity a BOM yields is a whole number, unlike the quantities of its lines in the next
// table.
constexpr ChangeMapKey kBOM[] = {
    mapKey("name", QBBOM::Name, MapRule::Text, kAlways),
    mapKey("output_quantity", QBBOM::OutputQuantity, MapRule::Integer, kAlways),
    mapKey("bom_description", QBBOM::BomDescription, MapRule::Text, kWhenSet),
    mapKey("output_item_id", QBBOM::OutputItem, MapRule::Link, kWhenSet),
};

// A line's quantity is a decimal, so half a unit goes as "0.5". A line created together with its
// BOM has "bom_id" in deferredLinks until the BOM has a server id.
constexpr ChangeMapKey kBOMItem[] = {
    mapKey("quantity", QBBOMItem::Quantity, MapRule::Decimal, kAlways),
    mapKey("bom_id", QBBOMItem::Bom, MapRule::Link, kWhenSet),
    mapKey("item_id", QBBOMItem::Item, MapRule::Link, kWhenSet),
};

// The element list needs the LabelElements rule, which names each picture as "serverId:" and its
// server id. A picture without one keeps its local id in the list, and "elements_data" is then
// noted in deferredLinks too. With plain Bytes, no other machine could find the pictures.
constexpr ChangeMapKey kLabelDesign[] = {
    mapKey("name", QBLabelDesign::Name, MapRule::Text, kAlways),
    mapKey("is_production_label", QBLabelDesign::IsProductionLabel, MapRule::Flag, kAlways),
    mapKey("is_dual_label", QBLabelDesign::IsDualLabel, MapRule::Flag, kAlways),
    mapKey("is_favorite", QBLabelDesign::IsFavorite, MapRule::Flag, kAlways),
    mapKey("template_id", QBLabelDesign::Template, MapRule::Link, kWhenSet),
    mapKey("elements_data", QBLabelDesign::ElementsData, MapRule::LabelElements, kWhenSet),
    mapKey("category_tag", QBLabelDesign::CategoryTag, MapRule::Text, kWhenSet),
};

// Designs can name a picture on the wire only once its record has a server id. The bytes
// themselves travel here, not in the design.
constexpr ChangeMapKey kLabelImage[] = {
    mapKey("name", QBLabelImage::Name, MapRule::Text, kAlways),
    mapKey("image_data", QBLabelImage::ImageData, MapRule::Bytes, kAlways),
};

// "template_id" is also a key of work orders and label designs. The key carries a bare server id,
// so the record type alone tells which kind of record is meant.
constexpr ChangeMapKey kPrinterAssignment[] = {
    mapKey("printer_name", QBPrinterAssignment::PrinterName, MapRule::Text, kAlways),
    mapKey("template_id", QBPrinterAssignment::Template, MapRule::Link, kWhenSet),
};

// The submission date is the one date here that is kAlways; the ordered and due dates are left out
// while unset. "is_tbd" is a field of its own and does not decide whether "date_due" is sent.
constexpr ChangeMapKey kProductionOrder[] = {
    mapKey("order_number", QBProductionOrder::OrderNumber, MapRule::Text, kAlways),
    mapKey("order_type_raw", QBProductionOrder::OrderTypeRaw, MapRule::Text, kAlways),
    mapKey("status_raw", QBProductionOrder::StatusRaw, MapRule::Text, kAlways),
    mapKey("is_tbd", QBProductionOrder::IsTBD, MapRule::Flag, kAlways),
    mapKey("date_submitted", QBProductionOrder::DateSubmitted, MapRule::Date, kAlways),
    mapKey("customer_name", QBProductionOrder::CustomerName, MapRule::Text, kWhenSet),
    mapKey("notes", QBProductionOrder::Notes, MapRule::Text, kWhenSet),
    mapKey("date_ordered", QBProductionOrder::DateOrdered, MapRule::Date, kWhenSet),
    mapKey("date_due", QBProductionOrder::DateDue, MapRule::Date, kWhenSet),
    mapKey("customer_id", QBProductionOrder::Customer, MapRule::Link, kWhenSet),
};

// Every key is kWhenSet, so the create of a value that has no text and whose links both wait goes
// out with an empty data map. In an update, a removed text goes as "".
constexpr ChangeMapKey kProductionFieldValue[] = {
    mapKey("value", QBProductionFieldValue::ValueText, MapRule::Text, kWhenSet),
    mapKey("serialized_unit_id", QBProductionFieldValue::SerializedUnit, MapRule::Link, kWhenSet),
    mapKey("field_id", QBProductionFieldValue::ProductionField, MapRule::Link, kWhenSet),
};

// The total cost goes as stored and is not worked out here from quantity and unit cost, so whoever
// changes one of those must set the total as well. The links to the item and the work order are
// optional: a transaction without a work order sends no "work_order_id" in its create.
constexpr ChangeMapKey kInventoryTransaction[] = {
    mapKey("transaction_type", QBInventoryTransaction::TransactionTypeRaw, MapRule::Text, kAlways),
    mapKey("quantity", QBInventoryTransaction::Quantity, MapRule::Integer, kAlways),
    mapKey("unit_cost", QBInventoryTransaction::UnitCost, MapRule::Decimal, kAlways),
    mapKey("total_cost", QBInventoryTransaction::TotalCost, MapRule::Decimal, kAlways),
    mapKey("transaction_date", QBInventoryTransaction::TransactionDate, MapRule::Date, kAlways),
    mapKey("reference", QBInventoryTransaction::Reference, MapRule::Text, kWhenSet),
    mapKey("notes", QBInventoryTransaction::Notes, MapRule::Text, kWhenSet),
    mapKey("item_id", QBInventoryTransaction::Item, MapRule::Link, kWhenSet),
    mapKey("work_order_id", QBInventoryTransaction::WorkOrder, MapRule::Link, kWhenSet),
};

// Quantity is a whole number here, where a BOM line's is a decimal. Both links wait on their own,
// so an item the server knows is named even while the new order still lacks its id.
constexpr ChangeMapKey kProductionOrderItem[] = {
    mapKey("quantity", QBProductionOrderItem::Quantity, MapRule::Integer, kAlways),
    mapKey("production_order_id", QBProductionOrderItem::ProductionOrder, MapRule::Link, kWhenSet),
    mapKey("inventory_item_id", QBProductionOrderItem::InventoryItem, MapRule::Link, kWhenSet),
};

}

namespace CloudChangeMaps {

// These functions return views of the tables above, which have static storage, so a view stays
// valid for the whole run and costs no copy. The tables are local to this file and can be reached
// only this way: a new table needs its function here.
ChangeMap categories() { return kCategory; }
ChangeMap subcategories() { return kSubcategory; }
ChangeMap itemTypes() { return kItemType; }
ChangeMap progressTags() { return kProgressTag; }
ChangeMap productionFields() { return kProductionField; }
ChangeMap labelTemplates() { return kLabelTemplate; }
ChangeMap workOrderTemplates() { return kWorkOrderTemplate; }
ChangeMap businessSettings() { return kBusinessSettings; }
ChangeMap customers() { return kCustomer; }
ChangeMap inventoryItems() { return kInventoryItem; }
ChangeMap workOrders() { return kWorkOrder; }
ChangeMap serializedUnits() { return kSerializedUnit; }
ChangeMap boms() { return kBOM; }
ChangeMap bomItems() { return kBOMItem; }
ChangeMap labelDesigns() { return kLabelDesign; }
ChangeMap labelImages() { return kLabelImage; }
ChangeMap printerAssignments() { return kPrinterAssignment; }
ChangeMap productionOrders() { return kProductionOrder; }
ChangeMap productionFieldValues() { return kProductionFieldValue; }
ChangeMap inventoryTransactions() { return kInventoryTransaction; }
ChangeMap productionOrderItems() { return kProductionOrderItem; }

// Must be paired with the change map of the same type, as blob keys are looked up in the data that
// map fills.
SnapshotBlobs inventoryItemBlobs() { return kInventoryItemBlobs; }
SnapshotBlobs workOrderBlobs() { return kWorkOrderBlobs; }
// Not the same as a type with no blob function: with an empty list, updates are still cut down
// against the snapshot, each field compared as text. Without a function, build sends the full map
// and its clears.
SnapshotBlobs noBlobs() { return {}; }

}
