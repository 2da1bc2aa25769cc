/*
 * Checks what the sync service gathers from the local store to send to the server. Unsynced
 * records become changes in a fixed order of types, each with an action taken from the record's
 * state and a map of its fields, while a lookup ties the change's local id to its record. The
 * tests build records in a temporary store, collect, and compare the maps in their wire form.
 * Links depend on their target's server id: without one they are left out and, where an id may
 * still come, noted as deferred.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/LabelElement.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBCustomer.h"
#include "Models/QBEmailTemplate.h"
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

#include "ChangeWireData.h"
#include "DecimalText.h"
#include "StoreFiles.h"
#include "SyncBackend.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order and the repeats of the list, so it can be compared with the expected order of
// types.
QStringList entitiesOf(const QList<CloudSyncChange>& changes)
{
    QStringList entities;
    for (const CloudSyncChange& change : changes)
        entities.append(change.entity);
    return entities;
}

// Needed because one collection returns all types together, and records made just to be linked to
// can add changes of their own.
QList<CloudSyncChange> changesOf(const QList<CloudSyncChange>& changes, const QString& entity)
{
    QList<CloudSyncChange> found;
    for (const CloudSyncChange& change : changes) {
        if (change.entity == entity)
            found.append(change);
    }
    return found;
}

// The 999 milliseconds show that the wire text drops the fraction and does not round it: the
// expected time is 12:00:00 and not 12:00:01.
const QDateTime kNoonWithFraction(QDate(2025, 3, 1), QTime(12, 0, 0, 999), Qt::UTC);

// Makes a record look as if the server already held it. It then produces no change of its own, yet
// links to it can be sent because it has a server id. Returning the record lets the call stand
// inside another create.
template <typename T>
T* syncedAs(T* record, const QString& serverId)
{
    record->setServerId(serverId);
    record->setSyncStatusRaw(u"synced"_s);
    return record;
}

// Gives each test its own service and store. GoogleTest builds a new fixture object per test, so
// the lookup of local ids starts without entries from other tests.
class CloudChangeCollection : public ::testing::Test {
protected:
    QList<CloudSyncChange> collect()
    {
        // A failure is reported here with its message and then read as an empty list, so the test
        // goes on and its later checks run on no changes.
        Result<QList<CloudSyncChange>> changes = backend.sync.collectLocalChanges(context());
        EXPECT_TRUE(changes.ok()) << (changes.ok() ? QString() : changes.error().message).toStdString();
        return std::move(changes).valueOr({});
    }
    // The one change of the type, or an empty change after a failure.
    CloudSyncChange onlyChange(const QString& entity)
    {
        // Runs a whole new collection on each call, so two calls for the same record return two
        // changes with different local ids.
        const QList<CloudSyncChange> found = changesOf(collect(), entity);
        EXPECT_EQ(found.size(), 1) << entity.toStdString();
        return found.value(0);
    }
    ModelContext& context() { return store.context(); }

    SyncBackend backend;
    TempStore store;
};

}

TEST_F(CloudChangeCollection, EveryUnsyncedRecordGoesInTheFixedOrderOfTypesUnlessItsTypeIsSwitchedOff)
{
    ModelContext& c = context();
    // Made in reverse order: the order of the changes is the types'.
    auto* order = c.create<QBProductionOrder>(u"PO-0001"_s);
    // Order items come last in the expected list although this one is made near the start, so the
    // order of creation cannot explain the result.
    c.create<QBProductionOrderItem>(1)->setProductionOrder(order);
    c.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 1, dec("1"), nullptr);
    c.create<QBProductionFieldValue>(u"12 V"_s);
    c.create<QBPrinterAssignment>(u"Zebra"_s, nullptr);
    c.create<QBLabelImage>(u"Logo"_s, QByteArray("png"));
    c.create<QBLabelDesign>(u"Shelf"_s);
    c.create<QBSerializedUnit>(u"SN-1"_s, nullptr);
    c.create<QBBOMItem>(dec("1"));
    auto* bom = c.create<QBBOM>(u"Lamp"_s, 1);
    c.create<QBWorkOrder>(u"Fix lamp"_s);
    c.create<QBInventoryItem>(u"Lamp"_s, u"L-1"_s, 0, dec("0"), 0, 0);
    auto* customer = c.create<QBCustomer>(u"Ada"_s, u"Lovelace"_s);
    c.create<QBBusinessSettings>();
    c.create<QBWorkOrderTemplate>(u"Repair"_s);
    c.create<QBLabelTemplate>(u"Small"_s, dec("1"), dec("1"), false);
    c.create<QBProductionField>(u"Voltage"_s, ProductionFieldType::Number, 0);
    c.create<QBProgressTag>(u"Ready"_s, u"34C759"_s);
    c.create<QBItemType>(u"Screw"_s, nullptr, nullptr);
    c.create<QBSubcategory>(u"Metric"_s, nullptr);
    c.create<QBCategory>(u"Fasteners"_s);
    // Already synced, so the expected list holds categories once, for Fasteners, and not twice.
    syncedAs(c.create<QBCategory>(u"Done"_s), u"C0"_s);
    // Cloud sync never carries these, whatever their state.
    c.create<QBComponentField>(u"Colour"_s, 0, false);
    c.create<QBEmailTemplate>(EmailFunction::StatusUpdate);
    ASSERT_TRUE(c.save().ok());

    const QList<CloudSyncChange> changes = collect();
    // Records come after the ones they link to in cases such as subcategories after categories,
    // bom_items after boms and production_order_items after production_orders. The comparison also
    // fails if a type is missing or sent twice.
    EXPECT_EQ(entitiesOf(changes),
              QStringList({u"categories"_s, u"subcategories"_s, u"item_types"_s, u"progress_tags"_s,
                           u"production_fields"_s, u"label_templates"_s, u"work_order_templates"_s,
                           u"business_settings"_s, u"customers"_s, u"inventory_items"_s, u"work_orders"_s,
                           u"boms"_s, u"bom_items"_s, u"serialized_units"_s, u"label_designs"_s, u"label_images"_s, u"printer_assignments"_s, u"production_orders"_s,
                           u"production_field_values"_s, u"inventory_transactions"_s,
                           u"production_order_items"_s}));
    for (const CloudSyncChange& change : changes) {
        SyncableModel* record = backend.sync.localIdLookup().value(change.localId);
        ASSERT_NE(record, nullptr) << change.entity.toStdString();
        EXPECT_EQ(record->syncStatusRaw(), u"created"_s) << "collecting changes no record";
    }
    // With the loop above, this shows that the lookup holds exactly one entry for each change: no
    // local id is shared and none is left over.
    EXPECT_EQ(backend.sync.localIdLookup().size(), changes.size());

    // Tries two types, one after the other. For boms the setting is cloudSync.entity.boms.enabled;
    // with no value stored the type counts as switched on, as the collection above ran without
    // one.
    for (const auto& [entity, record] : {std::pair<QString, SyncableModel*>{u"boms"_s, bom},
                                         std::pair<QString, SyncableModel*>{u"customers"_s, customer}}) {
        SCOPED_TRACE(entity.toStdString());
        const QString key = u"cloudSync.entity."_s + entity + u".enabled"_s;
        UserDefaults::store().setValue(key, false);
        const QList<CloudSyncChange> without = collect();
        // Removed right after the collection, so that the checks below and the next pass again run
        // with the type switched on.
        UserDefaults::store().remove(key);
        EXPECT_FALSE(entitiesOf(without).contains(entity));
        EXPECT_EQ(without.size(), changes.size() - 1);
        // A switched-off type is skipped without being marked as sent, which is why the same
        // record turns up again in the next collection.
        EXPECT_EQ(record->syncStatusRaw(), u"created"_s);
        EXPECT_EQ(changesOf(collect(), entity).size(), 1) << "sent once switched on again";
    }
}

TEST_F(CloudChangeCollection, EachTypeSendsItsKeysInTheirTextForms)
{
    // Pairs a way to make a record with the complete map it must send. As whole maps are compared,
    // an unexpected key fails the case just as a missing one does.
    struct Case {
        QString entity;
        std::function<void(ModelContext&)> make;
        QMap<QString, QString> data;
    };
    const QList<Case> cases{
        {u"categories"_s, [](ModelContext& c) { c.create<QBCategory>(u" Fasteners "_s); },
         {{u"name"_s, u" Fasteners "_s}}},
        {u"subcategories"_s,
         [](ModelContext& c) {
             // The category is made as synced, so its id C1 can be sent as the link. An unsent
             // category would leave category_id out of the map.
             c.create<QBSubcategory>(u"Metric"_s, syncedAs(c.create<QBCategory>(u"Fasteners"_s), u"C1"_s));
         },
         {{u"name"_s, u"Metric"_s}, {u"category_id"_s, u"C1"_s}}},
        {u"item_types"_s, [](ModelContext& c) { c.create<QBItemType>(u""_s, nullptr, nullptr); },
         {{u"name"_s, u""_s}}},
        {u"progress_tags"_s, [](ModelContext& c) { c.create<QBProgressTag>(u"Ready"_s, u"#34C759"_s); },
         {{u"name"_s, u"Ready"_s}, {u"color_hex"_s, u"#34C759"_s}}},
        {u"production_fields"_s,
         [](ModelContext& c) { c.create<QBProductionField>(u"Voltage"_s, ProductionFieldType::Number, 0); },
         {{u"name"_s, u"Voltage"_s}, {u"field_type"_s, u"number"_s}, {u"sort_order"_s, u"0"_s}}},
        {u"production_fields"_s,
         [](ModelContext& c) {
             // A raw type outside the known ones is sent as it is held, not replaced by a default,
             // and the negative sort order goes out unchanged.
             c.create<QBProductionField>(u"Odd"_s, ProductionFieldType::Text, -3)->setFieldTypeRaw(u"colour"_s);
         },
         {{u"name"_s, u"Odd"_s}, {u"field_type"_s, u"colour"_s}, {u"sort_order"_s, u"-3"_s}}},
        {u"label_templates"_s,
         [](ModelContext& c) { c.create<QBLabelTemplate>(u"Shelf"_s, dec("2.25"), dec("1.25"), true); },
         {{u"name"_s, u"Shelf"_s},
          {u"width_inches"_s, u"2.25"_s},
          {u"height_inches"_s, u"1.25"_s},
          {u"is_built_in"_s, u"true"_s},
          {u"is_favorite"_s, u"false"_s}}},
        {u"work_order_templates"_s,
         [](ModelContext& c) {
             auto* pattern = c.create<QBWorkOrderTemplate>(u"Repair"_s);
             pattern->setChecklistItemsData(QByteArray("[]"));
             // Set but empty, so default_title is sent as an empty text. The fields of this
             // template that were not set have no key at all.
             pattern->setDefaultTitle(u""_s);
         },
         {{u"name"_s, u"Repair"_s}, {u"checklist_items_data"_s, u"W10="_s}, {u"default_title"_s, u""_s}}},
        {u"business_settings"_s,
         [](ModelContext& c) {
             auto* business = c.create<QBBusinessSettings>();
             business->setBusinessName(u"Acme"_s);
             // Has no key in the expected map: the record holds it, but it must not go to the
             // server with the other settings.
             business->setResendApiKey(u"re_secret"_s);
             business->setCurrencyCode(u"EUR"_s);
             // The four bytes become eight base64 characters, the last two of them padding. The
             // length is passed explicitly, so the array holds exactly these bytes.
             business->setLogoData(QByteArray("\x89PNG", 4));
         },
         {{u"business_name"_s, u"Acme"_s},
          {u"use_dba"_s, u"false"_s},
          {u"logo_data"_s, u"iVBORw=="_s},
          {u"currency"_s, u"EUR"_s}}},
        {u"customers"_s,
         [](ModelContext& c) { c.create<QBCustomer>(u"Ada"_s, u" Lovelace"_s)->setEmail(u""_s); },
         {{u"first_name"_s, u"Ada"_s}, {u"last_name"_s, u" Lovelace"_s}, {u"email"_s, u""_s}}},
        {u"inventory_items"_s,
         [](ModelContext& c) {
             // Decimals lose their trailing zeros on the wire: 2.50 is sent as 2.5. The negative
             // quantity is sent as held.
             c.create<QBInventoryItem>(u"Lamp"_s, u"L-1"_s, -7, dec("2.50"), 2, 10)->setSalePrice(dec("12.5"));
         },
         {{u"name"_s, u"Lamp"_s},
          {u"sku"_s, u"L-1"_s},
          {u"quantity"_s, u"-7"_s},
          {u"unit_cost"_s, u"2.5"_s},
          {u"reorder_point"_s, u"2"_s},
          {u"reorder_quantity"_s, u"10"_s},
          {u"unit_of_measure"_s, u"ea"_s},
          {u"units_per_package"_s, u"1"_s},
          {u"is_serialized"_s, u"false"_s},
          {u"is_wholesale"_s, u"false"_s},
          {u"is_component"_s, u"false"_s},
          {u"sale_price"_s, u"12.5"_s}}},
        {u"inventory_items"_s,
         [](ModelContext& c) {
             // Has no sale price, yet the expected map holds an empty sale_price even for this
             // create. Other fields that were not set, such as the brand-new subcategory link, are
             // left out.
             auto* item = c.create<QBInventoryItem>(u"Bolt"_s, u""_s, 0, dec("0"), 0, 0);
             item->setIsComponent(true);
             item->setComponentData(QByteArray("{}"));
             // Image data that is set but empty is still sent, as an empty text, whereas the lamp
             // above has no image_data key because none was set.
             item->setImageData(QByteArray());
             item->setBarcode(u"4006381333931"_s);
             item->setLastShopifySyncedQty(-1);
             item->setCategory(syncedAs(c.create<QBCategory>(u"Fasteners"_s), u"C1"_s));
             // This subcategory has no server id, so no subcategory_id is expected, although the
             // category beside it is sent as C1.
             item->setSubcategory(c.create<QBSubcategory>(u"Metric"_s, nullptr));
         },
         {{u"name"_s, u"Bolt"_s},
          {u"sku"_s, u""_s},
          {u"quantity"_s, u"0"_s},
          {u"unit_cost"_s, u"0"_s},
          {u"reorder_point"_s, u"0"_s},
          {u"reorder_quantity"_s, u"0"_s},
          {u"unit_of_measure"_s, u"ea"_s},
          {u"units_per_package"_s, u"1"_s},
          {u"is_serialized"_s, u"false"_s},
          {u"is_wholesale"_s, u"false"_s},
          {u"is_component"_s, u"true"_s},
          {u"sale_price"_s, u""_s},
          {u"barcode"_s, u"4006381333931"_s},
          {u"category_id"_s, u"C1"_s},
          {u"image_data"_s, u""_s},
          {u"component_data"_s, u"e30="_s},
          {u"last_shopify_synced_qty"_s, u"-1"_s}}},
        {u"work_orders"_s,
         [](ModelContext& c) {
             auto* job = c.create<QBWorkOrder>(u"Fix lamp"_s);
             job->setStatusRaw(u"in_progress"_s);
             job->setQuantity(3);
             job->setDueDate(kNoonWithFraction);
             // The name and the linked customer are separate fields: Ada goes out as the name
             // although the link leads to Grace Hopper, sent as CU1.
             job->setCustomerName(u"Ada"_s);
             job->setChecklistStatusData(QByteArray("[]"));
             job->setCustomer(syncedAs(c.create<QBCustomer>(u"Grace"_s, u"Hopper"_s), u"CU1"_s));
         },
         {{u"title"_s, u"Fix lamp"_s},
          {u"status"_s, u"in_progress"_s},
          {u"quantity"_s, u"3"_s},
          {u"due_date"_s, u"2025-03-01T12:00:00Z"_s},
          {u"customer_name"_s, u"Ada"_s},
          {u"checklist_status_data"_s, u"W10="_s},
          {u"customer_id"_s, u"CU1"_s}}},
        {u"serialized_units"_s,
         [](ModelContext& c) {
             auto* unit = c.create<QBSerializedUnit>(
                 u"SN-1"_s, syncedAs(c.create<QBInventoryItem>(u"Lamp"_s, u"L-1"_s, 0, dec("0"), 0, 0), u"IT1"_s));
             unit->setStatusRaw(u"in_repair"_s);
             unit->setManufacturedDate(kNoonWithFraction);
             unit->setCustomerName(u"Ada"_s);
             // Made without a server id, so customer_id is missing from the map while the customer
             // name is still sent.
             unit->setCustomer(c.create<QBCustomer>(u"Grace"_s, u"Hopper"_s));
         },
         {{u"serial_number"_s, u"SN-1"_s},
          {u"status_raw"_s, u"in_repair"_s},
          {u"manufactured_date"_s, u"2025-03-01T12:00:00Z"_s},
          {u"inventory_item_id"_s, u"IT1"_s},
          {u"customer_name"_s, u"Ada"_s}}},
        {u"boms"_s,
         [](ModelContext& c) {
             // The quantity of -1 shows that collecting checks no range: the number is sent as it
             // is held.
             auto* bom = c.create<QBBOM>(u"Lamp"_s, -1);
             bom->setBomDescription(u"Desk lamp"_s);
             bom->setOutputItem(
                 syncedAs(c.create<QBInventoryItem>(u"Lamp"_s, u"L-1"_s, 0, dec("0"), 0, 0), u"IT1"_s));
         },
         {{u"name"_s, u"Lamp"_s},
          {u"output_quantity"_s, u"-1"_s},
          {u"bom_description"_s, u"Desk lamp"_s},
          {u"output_item_id"_s, u"IT1"_s}}},
        {u"bom_items"_s, [](ModelContext& c) { c.create<QBBOMItem>(dec("0.5")); }, {{u"quantity"_s, u"0.5"_s}}},
        {u"label_designs"_s,
         [](ModelContext& c) {
             auto* design = c.create<QBLabelDesign>(u"Shelf"_s);
             design->setCategoryTag(u"warehouse"_s);
             // Bytes that cannot be read as a list of elements are not dropped; they go out
             // unchanged in base64.
             design->setElementsData(QByteArray("not json"));
             design->setLabelTemplate(
                 syncedAs(c.create<QBLabelTemplate>(u"S"_s, dec("1"), dec("1"), false), u"T1"_s));
         },
         {{u"name"_s, u"Shelf"_s},
          {u"is_production_label"_s, u"false"_s},
          {u"is_dual_label"_s, u"false"_s},
          {u"is_favorite"_s, u"false"_s},
          {u"template_id"_s, u"T1"_s},
          {u"elements_data"_s, u"bm90IGpzb24="_s},
          {u"category_tag"_s, u"warehouse"_s}}},
        {u"label_images"_s, [](ModelContext& c) { c.create<QBLabelImage>(u"Empty"_s, QByteArray()); },
         {{u"name"_s, u"Empty"_s}, {u"image_data"_s, u""_s}}},
        {u"printer_assignments"_s,
         [](ModelContext& c) { c.create<QBPrinterAssignment>(u"server:abc:Zebra"_s, nullptr); },
         {{u"printer_name"_s, u"server:abc:Zebra"_s}}},
        {u"production_orders"_s,
         [](ModelContext& c) { c.create<QBProductionOrder>(u"PO-0001"_s)->setDateSubmitted(kNoonWithFraction); },
         {{u"order_number"_s, u"PO-0001"_s},
          {u"order_type_raw"_s, u"stock"_s},
          {u"status_raw"_s, u"Pending"_s},
          {u"is_tbd"_s, u"true"_s},
          {u"date_submitted"_s, u"2025-03-01T12:00:00Z"_s}}},
        {u"production_field_values"_s, [](ModelContext& c) { c.create<QBProductionFieldValue>(std::nullopt); },
         {}},
        {u"inventory_transactions"_s,
         [](ModelContext& c) {
             // Quantity -2 at a unit cost of 1.50 gives a total cost of 3: the quantity keeps its
             // minus sign on the wire, while the total is positive.
             auto* movement = c.create<QBInventoryTransaction>(InventoryTransactionType::Adjustment, -2,
                                                               dec("1.50"), nullptr);
             movement->setTransactionDate(kNoonWithFraction);
             movement->setReference(u""_s);
         },
         {{u"transaction_type"_s, u"adjustment"_s},
          {u"quantity"_s, u"-2"_s},
          {u"unit_cost"_s, u"1.5"_s},
          {u"total_cost"_s, u"3"_s},
          {u"transaction_date"_s, u"2025-03-01T12:00:00Z"_s},
          {u"reference"_s, u""_s}}},
        {u"production_order_items"_s,
         [](ModelContext& c) {
             // The order is made as synced, so its id P1 goes out with the item, and a quantity of
             // 0 is sent and not treated as missing.
             c.create<QBProductionOrderItem>(0)->setProductionOrder(
                 syncedAs(c.create<QBProductionOrder>(u"PO-0002"_s), u"P1"_s));
         },
         {{u"quantity"_s, u"0"_s}, {u"production_order_id"_s, u"P1"_s}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.entity.toStdString());
        // A store for each case, so records of earlier rows cannot add changes of the same type.
        // It is not saved before collecting, which shows that records just created are gathered as
        // well.
        TempStore fresh;
        row.make(fresh.context());
        const Result<QList<CloudSyncChange>> changes = backend.sync.collectLocalChanges(fresh.context());
        ASSERT_TRUE(changes.ok());
        // Some cases also create unsent records of other types to link to, such as a customer for
        // the unit, so the list is narrowed to the type under test.
        const QList<CloudSyncChange> ofType = changesOf(changes.value(), row.entity);
        ASSERT_EQ(ofType.size(), 1);
        EXPECT_EQ(wireData(ofType.at(0)), row.data);
    }
}

TEST_F(CloudChangeCollection, TheStateGivesTheActionAndTheServerIdAndVersionGoAsHeld)
{
    struct Case {
        QString state;
        std::optional<QString> serverId;
        qint64 version;
        QString action;
    };
    // Both created and pending lead to create. A deleted record without a server id is still
    // reported as a delete, and the two deleted rows differ in whether the id goes along.
    const QList<Case> cases{
        {u"created"_s, std::nullopt, 0, u"create"_s},
        {u"pending"_s, std::nullopt, 0, u"create"_s},
        {u"modified"_s, u"S1"_s, 3, u"update"_s},
        {u"deleted"_s, std::nullopt, 1, u"delete"_s},
        {u"deleted"_s, u"S2"_s, 2, u"delete"_s},
    };
    const QDateTime changedAt(QDate(2025, 2, 1), QTime(9, 30, 15), Qt::UTC);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.state.toStdString());
        TempStore fresh;
        auto* line = fresh.context().create<QBBOMItem>(dec("2"));
        line->setSyncStatusRaw(row.state);
        line->setServerId(row.serverId);
        line->setSyncVersion(row.version);
        line->setLastModifiedLocally(changedAt);
        const Result<QList<CloudSyncChange>> changes = backend.sync.collectLocalChanges(fresh.context());
        ASSERT_TRUE(changes.ok());
        ASSERT_EQ(changes.value().size(), 1);
        const CloudSyncChange& change = changes.value().at(0);
        EXPECT_EQ(change.action, row.action);
        EXPECT_EQ(change.serverId, row.serverId);
        // Version 0 stands for no version and is left out; from 1 upwards the number is sent, as
        // in the first deleted row.
        EXPECT_EQ(change.version, row.version >= 1 ? std::optional<qint64>(row.version) : std::nullopt);
        EXPECT_EQ(change.modifiedAt, changedAt);
        // Without a server id the key is missing from the JSON altogether, not present with a null
        // value.
        EXPECT_EQ(change.toJson().contains("server_id"), row.serverId.has_value());
        QMap<QString, QString> fullMap{{u"quantity"_s, u"2"_s}};
        if (row.action == u"update"_s) {
            // The server holds the line: its empty links are cleared there too.
            fullMap.insert(u"bom_id"_s, u""_s);
            fullMap.insert(u"item_id"_s, u""_s);
        }
        EXPECT_EQ(wireData(change), fullMap) << "the full map";
    }
}

TEST_F(CloudChangeCollection, DeletedItemsWorkOrdersAndUnitsCarryNoMapAndADeletedCustomerItsWholeMap)
{
    ModelContext& c = context();
    // One record of each type that sends an empty map on deletion, and a customer, which still
    // sends its fields.
    const QList<SyncableModel*> deleted{
        c.create<QBInventoryItem>(u"Lamp"_s, u"L-1"_s, 1, dec("1"), 0, 0),
        c.create<QBWorkOrder>(u"Fix lamp"_s),
        c.create<QBSerializedUnit>(u"SN-1"_s, nullptr),
        c.create<QBCustomer>(u"Ada"_s, u"Lovelace"_s),
    };
    for (SyncableModel* record : deleted) {
        // The ids are built from the type name, as in S-QBCustomer, so they differ between the
        // four records.
        syncedAs(record, u"S-"_s + record->entity().name());
        record->setSyncSnapshot(u"{}"_s);
        record->markDeleted();
    }
    ASSERT_TRUE(c.save().ok());

    const QList<CloudSyncChange> changes = collect();
    ASSERT_EQ(changes.size(), 4);
    for (const CloudSyncChange& change : changes) {
        SCOPED_TRACE(change.entity.toStdString());
        EXPECT_EQ(change.action, u"delete"_s);
        EXPECT_TRUE(change.serverId.has_value());
        // Names are expected for the customer alone. The other three are identified by their
        // server id, which the check above requires for every change.
        const QMap<QString, QString> expected = change.entity == u"customers"_s
            ? QMap<QString, QString>{{u"first_name"_s, u"Ada"_s}, {u"last_name"_s, u"Lovelace"_s}}
            : QMap<QString, QString>{};
        EXPECT_EQ(wireData(change), expected);
        EXPECT_TRUE(change.toJson().at("data").is_object()) << "\"data\":{}, never null";
    }
}

TEST_F(CloudChangeCollection, EachCollectionGivesARecordAFreshLocalIdAndTheSameMap)
{
    context().create<QBLabelTemplate>(u"Shelf"_s, dec("2.25"), dec("1.25"), false);
    ASSERT_TRUE(context().save().ok());
    const CloudSyncChange first = onlyChange(u"label_templates"_s);
    const CloudSyncChange second = onlyChange(u"label_templates"_s);
    // Local ids are upper-case hexadecimal in groups of 8, 4, 4, 4 and 12 digits, without braces.
    // The anchors make the whole text count.
    const QRegularExpression canonical(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
    EXPECT_TRUE(canonical.match(first.localId).hasMatch()) << first.localId.toStdString();
    EXPECT_TRUE(canonical.match(second.localId).hasMatch());
    EXPECT_NE(first.localId, second.localId);
    EXPECT_EQ(wireData(first), wireData(second));
    // An id from the earlier collection must still lead to the record after a second one, so the
    // lookup may not be emptied when a new collection starts.
    EXPECT_EQ(backend.sync.localIdLookup().value(first.localId),
              backend.sync.localIdLookup().value(second.localId));
}

TEST_F(CloudChangeCollection, ALinkToARecordWithoutServerIdIsLeftOutAndNotedUntilItHasOne)
{
    ModelContext& c = context();
    auto* newCategory = c.create<QBCategory>(u"Fasteners"_s);
    c.create<QBSubcategory>(u"Metric"_s, newCategory);
    auto* goneCategory = c.create<QBCategory>(u"Gone"_s);
    // Still without a server id and now marked deleted, so Orphan's link to it is left out and not
    // noted as deferred.
    goneCategory->markDeleted();
    c.create<QBSubcategory>(u"Orphan"_s, goneCategory);
    auto* known = syncedAs(c.create<QBCategory>(u"Tools"_s), u"C1"_s);
    // Hand is linked to a category the server holds, but is itself unsent. So the item type can
    // send its category link C1 and has to defer the one to its subcategory.
    c.create<QBItemType>(u"Driver"_s, known, c.create<QBSubcategory>(u"Hand"_s, known));
    ASSERT_TRUE(c.save().ok());

    const QList<CloudSyncChange> changes = collect();
    const QList<CloudSyncChange> subcategories = changesOf(changes, u"subcategories"_s);
    // Metric, Orphan and Hand: the last is created inside the call that makes the item type.
    ASSERT_EQ(subcategories.size(), 3);
    EXPECT_LT(entitiesOf(changes).indexOf(u"categories"_s), entitiesOf(changes).indexOf(u"subcategories"_s));
    for (const CloudSyncChange& subcategory : subcategories) {
        const QString name = wireData(subcategory).value(u"name"_s);
        SCOPED_TRACE(name.toStdString());
        // The map returns its keys sorted, so category_id stands before name. Hand alone has a
        // category with a server id.
        EXPECT_EQ(wireData(subcategory).keys(), (name == u"Hand"_s ? QStringList{u"category_id"_s, u"name"_s}
                                                                    : QStringList{u"name"_s}));
        // A category marked deleted will never have a server id to wait for.
        EXPECT_EQ(subcategory.deferredLinks,
                  name == u"Metric"_s ? QStringList{u"category_id"_s} : QStringList());
    }
    const CloudSyncChange itemType = changesOf(changes, u"item_types"_s).value(0);
    EXPECT_EQ(wireData(itemType), (QMap<QString, QString>{{u"name"_s, u"Driver"_s}, {u"category_id"_s, u"C1"_s}}));
    EXPECT_EQ(itemType.deferredLinks, QStringList{u"subcategory_id"_s});
}

TEST_F(CloudChangeCollection, ImageElementsNameTheirPictureByItsServerIdOnTheWire)
{
    ModelContext& c = context();
    auto* sent = syncedAs(c.create<QBLabelImage>(u"Logo"_s, QByteArray("png")), u"I1"_s);
    auto* fresh = c.create<QBLabelImage>(u"Stamp"_s, QByteArray("png"));
    ASSERT_TRUE(c.save().ok());
    // Replaces the last part of a real id text with 999, giving an id of the right form that
    // belongs to no image in this store.
    const QString unknown = sent->idText().section(u'/', 0, -2) + u"/999"_s;
    const auto imageElement = [](const QString& imageId) {
        LabelElement element;
        element.type = LabelElementType::Image;
        element.imageId = imageId;
        return element;
    };
    auto* design = c.create<QBLabelDesign>(u"Shelf"_s);
    design->setElements({imageElement(sent->idText()), imageElement(unknown)});
    // Copied before collecting, so the later comparison can show that ids are replaced only in the
    // change and not in the record.
    const QByteArray stored = *design->elementsData();

    CloudSyncChange change = onlyChange(u"label_designs"_s);
    const auto wireIds = [](const CloudSyncChange& of) {
        QStringList ids;
        // The change carries the list as raw bytes; base64 comes in only with the wire form. If
        // the field held another type, std::get would throw.
        for (const LabelElement& element : LabelElement::readList(std::get<QByteArray>(of.data[u"elements_data"_s])))
            ids.append(element.imageId.value_or(QString()));
        return ids;
    };
    // The known image is named by serverId: and its id I1. The unknown id is passed through as it
    // is and is not deferred, as no record exists that could receive a server id.
    EXPECT_EQ(wireIds(change), (QStringList{u"serverId:I1"_s, unknown}));
    EXPECT_TRUE(change.deferredLinks.isEmpty());
    EXPECT_EQ(design->elementsData(), stored) << "the stored list stays as it is";

    // This image exists but has no server id yet. Its local id text stays in the list, and
    // elements_data is noted as deferred.
    design->setElements({imageElement(fresh->idText())});
    change = onlyChange(u"label_designs"_s);
    EXPECT_EQ(wireIds(change), QStringList{fresh->idText()});
    EXPECT_EQ(change.deferredLinks, QStringList{u"elements_data"_s});
}

TEST_F(CloudChangeCollection, AnUpdateOfARecordTheServerHoldsClearsWhatWasRemoved)
{
    ModelContext& c = context();
    auto* bom = syncedAs(c.create<QBBOM>(u"Lamp"_s, 1), u"B1"_s);
    bom->setBomDescription(u"Desk lamp"_s);
    auto* waiting = syncedAs(c.create<QBBOM>(u"Shade"_s, 1), u"B2"_s);
    // The linked item has no server id, which sets this case apart from Lamp, where no output item
    // is set.
    waiting->setOutputItem(c.create<QBInventoryItem>(u"Shade"_s, u"S-1"_s, 0, dec("0"), 0, 0));
    auto* fresh = c.create<QBBOM>(u"Base"_s, 1);
    ASSERT_TRUE(c.save().ok());
    // Removed after the save and followed by markModified, so the record is sent as an update that
    // has to tell the server about the missing text.
    bom->setBomDescription(std::nullopt);
    bom->markModified();
    waiting->markModified();

    // Keyed by name because the order of the three changes within their type is not part of this
    // test.
    QMap<QString, QMap<QString, QString>> byName;
    for (const CloudSyncChange& change : changesOf(collect(), u"boms"_s))
        byName.insert(wireData(change).value(u"name"_s), wireData(change));
    // An update sends an empty text for what the record lacks: the description just removed, and
    // also the output item that was never set.
    EXPECT_EQ(byName.value(u"Lamp"_s), (QMap<QString, QString>{{u"name"_s, u"Lamp"_s},
                                                                {u"output_quantity"_s, u"1"_s},
                                                                {u"bom_description"_s, u""_s},
                                                                {u"output_item_id"_s, u""_s}}));
    EXPECT_EQ(byName.value(u"Shade"_s),
              (QMap<QString, QString>{{u"name"_s, u"Shade"_s}, {u"output_quantity"_s, u"1"_s},
                                      {u"bom_description"_s, u""_s}}))
        << "a link waiting for its record's server id is no clear";
    EXPECT_EQ(byName.value(u"Base"_s), (QMap<QString, QString>{{u"name"_s, u"Base"_s}, {u"output_quantity"_s, u"1"_s}}))
        << "a create leaves out what it does not have";
    EXPECT_EQ(fresh->syncStatusRaw(), u"created"_s);
}

TEST_F(CloudChangeCollection, AFailedFetchFailsTheCollectionAndLeavesTheLookupEmpty)
{
    context().create<QBCategory>(u"Fasteners"_s);
    context().create<QBLabelDesign>(u"Shelf"_s);
    ASSERT_TRUE(context().save().ok());
    // Renames the table under the open store, so fetching label designs fails while other types,
    // such as the category made above, can still be read.
    StoreFiles::runSql(store.path(), "ALTER TABLE QBLabelDesign RENAME TO Renamed");

    const Result<QList<CloudSyncChange>> changes = backend.sync.collectLocalChanges(context());
    ASSERT_FALSE(changes.ok());
    EXPECT_TRUE(changes.error().message.contains(u"QBLabelDesign"_s)) << changes.error().message.toStdString();
    // The category must not leave an entry behind either: a failed collection returns no changes,
    // so no local id has a use.
    EXPECT_TRUE(backend.sync.localIdLookup().isEmpty());
}
