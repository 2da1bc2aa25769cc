/*
 * Builds one fully filled record per type, saves them all at once, reopens the store and compares
 * field by field through the generic value(i) access. A table of makers drives this, and its small
 * helper functions double as sources of linked records. A second test uses the same table to hold
 * the schema and the columns on disk to one order. The last test goes the other way and checks
 * that absent values stay absent when several rows are saved together.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBAppSetting.h"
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
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBProviderCreation.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncConfig.h"
#include "Models/QBSyncPushJournalEntry.h"
#include "Models/QBSyncQueueEntry.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/TagIdList.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/FieldValues.h"
#include "Platform/Store/StoreNames.h"
#include "Platform/UuidText.h"

#include <gtest/gtest.h>

#include <functional>

// Every record type, stored with every field set and read back from the
// file. Each row makes one record with all its fields (links included) set
// away from their declared initial values; the rows follow the schema's
// table order, one per record type.

using StoreFiles::columnsOf;

namespace {

// Times carry milliseconds so a store that drops them is caught.
const QDateTime kRoundTripStart = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
// The four times differ from each other and from the fixed clock, so a value that comes back in
// the wrong time field is noticed.
const QDateTime kCreated = kRoundTripStart.addDays(-30);
const QDateTime kUpdated = kRoundTripStart.addDays(-2);
const QDateTime kSynced = kRoundTripStart.addDays(-3);
const QDateTime kChanged = kRoundTripStart.addDays(-1);

// The type text must equal the entity name of the record that make returns; both table-driven
// tests rely on it. make may be a plain function returning a derived pointer, which std::function
// converts to the base pointer.
struct RecordMaker {
    const char* type;
    std::function<PersistentModel*(ModelContext&)> make;
};

// The text must be a readable number, because the parse result is dereferenced without a check.
// Parsing from text keeps values such as 23.75 out of floating point.
Decimal decimal(const char16_t* text)
{
    return *Decimal::fromString(text);
}

// Fills the fields that change-tracked types share. The server id includes the entity name, for
// example "srv-QBCategory", so it differs between types, and "modified" is used because new
// records start as "created".
void setTracking(ChangeTrackedModel& record)
{
    record.setServerId(QStringLiteral("srv-") + record.entity().name());
    record.setSyncStatusRaw(QStringLiteral("modified"));
    record.setLastModifiedLocally(kChanged);
    record.setLastSyncedAt(kSynced);
    record.setSyncVersion(7);
    record.setCreatedAt(kCreated);
    record.setUpdatedAt(kUpdated);
    // Only the types that keep a snapshot have the field; the others ignore it.
    if (auto* syncable = dynamic_cast<SyncableModel*>(&record))
        syncable->setSyncSnapshot(QStringLiteral("{\"name\":\"before\"}"));
}

// Returns the same pointer with its concrete type, so a maker can wrap the create call and go on
// with setters of that type.
template <typename T>
T* tracked(T* record)
{
    setTracking(*record);
    return record;
}

// A plain item used only as the target of links. Its other fields stay unset, which is fine
// because the round trip inspects just the record a maker returns. catalogItem() links to this
// one, as linking to another catalogItem() would recurse without end.
QBInventoryItem* storedItem(ModelContext& context)
{
    return context.create<QBInventoryItem>(QStringLiteral("Fuzz"), QStringLiteral("FZ-1"), 3, Decimal(12), 1, 5);
}

// A link target like storedItem(); the label template whose fields are all checked is built in the
// table below.
QBLabelTemplate* storedLabelSize(ModelContext& context)
{
    return context.create<QBLabelTemplate>(QStringLiteral("Small"), Decimal(2), Decimal(1), false);
}

// Makes a new category on each call, so two makers never share one and no record depends on an
// earlier row of the table.
QBCategory* category(ModelContext& context)
{
    return tracked(context.create<QBCategory>(QStringLiteral("Pedals")));
}

// Brings its own category along, since the link to it has to be set as well.
QBSubcategory* subcategory(ModelContext& context)
{
    return tracked(context.create<QBSubcategory>(QStringLiteral("Overdrive"), category(context)));
}

// Sets the item's fields after creation, links last. Neighbouring numbers such as 8,001 to 8,003,
// or 12 and 13, are kept distinct so that a value read into the wrong field shows up.
QBInventoryItem* catalogItem(ModelContext& context)
{
    auto* kit = tracked(context.create<QBInventoryItem>(QStringLiteral("Tube screamer kit"), QStringLiteral("TS-9"),
                                                        14, decimal(u"23.75"), 4, 10));
    kit->setInternalSku(QStringLiteral("INT-009"));
    kit->setBarcode(QStringLiteral("012345678905"));
    kit->setItemDescription(QStringLiteral("Through-hole kit"));
    kit->setLocation(QStringLiteral("Shelf B2"));
    kit->setType(QStringLiteral("Kit"));
    kit->setSalePrice(decimal(u"59.99"));
    kit->setUnitOfMeasure(QStringLiteral("box"));
    kit->setUnitsPerPackage(6);
    kit->setIsSerialized(true);
    kit->setIsWholesale(true);
    kit->setIsManufactured(true);
    kit->setIsComponent(true);
    kit->setSyncToSquare(true);
    kit->setSyncToGoogle(true);
    kit->setComponentFields({{QStringLiteral("Resistance"), QStringLiteral("10k")}});
    kit->setSquareCatalogItemId(QStringLiteral("SQ-ITEM"));
    kit->setSquareVariationId(QStringLiteral("SQ-VAR"));
    kit->setIsSquareImport(true);
    kit->setLinkedToLocalItemId(QStringLiteral("local-17"));
    kit->setSyncToShopify(true);
    kit->setShopifyProductId(8'001);
    kit->setShopifyVariantId(8'002);
    kit->setShopifyInventoryItemId(8'003);
    kit->setIsShopifyImport(true);
    kit->setLastSquareSyncedQty(12);
    kit->setLastShopifySyncedQty(13);
    // The length is given because the bytes contain a zero: without it the array would end after
    // four bytes, and the test would not show that binary data survives past a zero.
    kit->setImageData(QByteArray("\x89PNG\0\2", 6));
    kit->setCategory(category(context));
    // This subcategory comes with a category of its own, not the one set just above; the test
    // compares links, not whether they agree with each other.
    kit->setSubcategory(subcategory(context));
    kit->setWholesaleLinkedItem(storedItem(context));
    return kit;
}

QBCustomer* customer(ModelContext& context)
{
    auto* customer = tracked(context.create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace")));
    customer->setEmail(QStringLiteral("ada@example.com"));
    customer->setPhone(QStringLiteral("555-0100"));
    customer->setCompany(QStringLiteral("Analytical Engines"));
    // The text holds an apostrophe and a line break, so quoting or line handling that altered it
    // would show.
    customer->setAddress(QStringLiteral("12 St James's Square\nLondon"));
    customer->setNotes(QStringLiteral("Prefers e-mail"));
    return customer;
}

QBProgressTag* progressTag(ModelContext& context)
{
    auto* tag = tracked(context.create<QBProgressTag>(QStringLiteral("Waiting on parts"), QStringLiteral("#FF9500")));
    // Random ids change from run to run, which is harmless because the reloaded value is compared
    // with the one read from this record and not with a constant.
    tag->setTagId(QUuid::createUuid());
    tag->setBuiltInId(UuidText::format(QUuid::createUuid()));
    return tag;
}

QBWorkOrderTemplate* workOrderTemplate(ModelContext& context)
{
    auto* pattern = tracked(context.create<QBWorkOrderTemplate>(QStringLiteral("Setup")));
    pattern->setTemplateDescription(QStringLiteral("Full guitar setup"));
    pattern->setDefaultTitle(QStringLiteral("Setup"));
    pattern->setDefaultDescription(QStringLiteral("Truss rod, action, intonation"));
    pattern->setDefaultNotes(QStringLiteral("Ask about string gauge"));
    pattern->setHeaderText(QStringLiteral("Payment due on pickup"));
    pattern->setChecklistItems({ChecklistTemplateItem(QStringLiteral("Restring"), true, 2)});
    pattern->setCustomFields({CustomFieldDefinition(QStringLiteral("Gauge"), CustomFieldType::Select,
                                                    QStringList{QStringLiteral("9"), QStringLiteral("10")}, 1)});
    // The tag is referred to by its id inside the bytes, not by a link between records; a tag is
    // created just to supply that id.
    pattern->setDefaultTagIdsData(TagIdList::write({progressTag(context)->tagId()}));
    return pattern;
}

// Creates a customer, a template and tags as well, so one call adds several records to the
// context. Only the work order is returned and checked; the others are saved along with it.
QBWorkOrder* workOrder(ModelContext& context)
{
    auto* job = tracked(context.create<QBWorkOrder>(QStringLiteral("Fret dress")));
    job->setWorkOrderDescription(QStringLiteral("Level, crown, polish"));
    job->setStatus(WorkOrderStatus::InProgress);
    job->setQuantity(2);
    job->setNotes(QStringLiteral("Buzz on G string"));
    job->setHeaderText(QStringLiteral("Terms apply"));
    // Offsets from the start time keep its 123 milliseconds, so these dates test the precision of
    // the store too.
    job->setDueDate(kRoundTripStart.addDays(4));
    job->setDateRequested(kRoundTripStart.addDays(-4));
    job->setEmailSentAt(kRoundTripStart.addSecs(-3'600));
    job->setCustomerName(QStringLiteral("Ada Lovelace"));
    job->setCustomerEmail(QStringLiteral("ada@example.com"));
    job->setCustomerPhone(QStringLiteral("555-0100"));
    job->setCustomerCompany(QStringLiteral("Analytical Engines"));
    job->setCustomerAddress(QStringLiteral("London"));
    job->setSignatureData(QByteArray("\x89PNG\0\3", 6));
    job->setChecklistStatus({ChecklistItem(QStringLiteral("Restring"), true, QStringLiteral("10s"))});
    job->setCustomFieldValues({{QStringLiteral("Gauge"), QStringLiteral("10")}});
    job->setTagIds({progressTag(context)->tagId()});
    job->setCustomer(customer(context));
    job->setWorkOrderTemplate(workOrderTemplate(context));
    job->setLocalNumber(42);
    job->setLocalNumberMark(QStringLiteral("7K"));
    return job;
}

QBBOM* bom(ModelContext& context)
{
    auto* bill = tracked(context.create<QBBOM>(QStringLiteral("Kit build"), 4));
    bill->setBomDescription(QStringLiteral("One batch of kits"));
    bill->setOutputItem(storedItem(context));
    return bill;
}

// The item is handed over on creation and the customer is linked afterwards, so both links are
// filled before the record is returned.
QBSerializedUnit* unit(ModelContext& context)
{
    auto* unit = tracked(context.create<QBSerializedUnit>(QStringLiteral("0042"), storedItem(context)));
    unit->setStatus(SerializedUnitStatus::InRepair);
    unit->setNotes(QStringLiteral("Scratched"));
    unit->setManufacturedDate(kRoundTripStart.addDays(-10));
    unit->setRevision(QStringLiteral("B"));
    unit->setItemColor(QStringLiteral("Sea foam"));
    unit->setDealerName(QStringLiteral("Corner Music"));
    unit->setCustomerName(QStringLiteral("Ada Lovelace"));
    unit->setCustomer(customer(context));
    return unit;
}

QBProductionField* productionField(ModelContext& context)
{
    return tracked(context.create<QBProductionField>(QStringLiteral("Pickups"), ProductionFieldType::Date, 3));
}

QBLabelDesign* design(ModelContext& context)
{
    auto* design = tracked(context.create<QBLabelDesign>(QStringLiteral("Unit label")));
    design->setLabelTemplate(storedLabelSize(context));
    // A single element is enough to move the list away from its initial value; the fractions in it
    // have to come back exactly as they were stored.
    design->setElements({LabelElement{.type = LabelElementType::QrCode, .x = 0.5, .y = 0.1, .width = 0.4,
                                      .height = 0.8, .content = QStringLiteral("{{serial_number}}")}});
    design->setIsProductionLabel(true);
    design->setIsDualLabel(true);
    design->setCategoryTag(QStringLiteral("repair"));
    design->setIsFavorite(true);
    design->setBuiltInId(UuidText::format(QUuid::createUuid()));
    return design;
}

QBProductionOrder* order(ModelContext& context)
{
    auto* order = tracked(context.create<QBProductionOrder>(QStringLiteral("PO-0007")));
    // Raw texts are set directly, and both move away from what a new order has, which is a stock
    // order with status "Pending".
    order->setOrderTypeRaw(QStringLiteral("customer"));
    order->setStatusRaw(QStringLiteral("In Progress"));
    order->setCustomerName(QStringLiteral("Walk-in"));
    order->setNotes(QStringLiteral("Rush"));
    order->setDateSubmitted(kRoundTripStart.addDays(-5));
    order->setDateOrdered(kRoundTripStart.addDays(-6));
    order->setDateDue(kRoundTripStart.addDays(9));
    // A new order starts with this flag on, so false is the value that differs from the initial
    // one.
    order->setIsTBD(false);
    order->setCustomer(customer(context));
    return order;
}

// A new record type needs a row here at its place in the schema, or the comparison of type names
// in the second test fails. A new field needs a setter in its maker, or the first test names it as
// absent or still at its initial value.
const RecordMaker kMakers[] = {
    {"QBInventoryItem", catalogItem},
    {"QBCategory", category},
    {"QBItemType",
     [](ModelContext& context) -> PersistentModel* {
         // The order in which the two arguments are evaluated is not fixed, so the ids of the
         // linked records can vary between compilers. Nothing here depends on them, since links
         // are compared with what the record itself held.
         return tracked(context.create<QBItemType>(QStringLiteral("Kit"), category(context), subcategory(context)));
     }},
    {"QBSubcategory", subcategory},
    {"QBAppSetting",
     [](ModelContext& context) -> PersistentModel* {
         // This type does not go through tracked(), so its time is set by hand.
         auto* setting = context.create<QBAppSetting>(QStringLiteral("labelPrinter"), QStringLiteral("Dymo 450"));
         setting->setUpdatedAt(kUpdated);
         return setting;
     }},
    {"QBCustomer", customer},
    {"QBWorkOrder", workOrder},
    {"QBWorkOrderTemplate", workOrderTemplate},
    {"QBProgressTag", progressTag},
    {"QBBOM", bom},
    {"QBBOMItem",
     [](ModelContext& context) -> PersistentModel* {
         auto* line = tracked(context.create<QBBOMItem>(decimal(u"2.5")));
         line->setBom(bom(context));
         line->setItem(storedItem(context));
         return line;
     }},
    {"QBSerializedUnit", unit},
    {"QBProductionField", productionField},
    {"QBProductionFieldValue",
     [](ModelContext& context) -> PersistentModel* {
         auto* value = tracked(context.create<QBProductionFieldValue>(QStringLiteral("2024-05-01")));
         value->setSerializedUnit(unit(context));
         value->setField(productionField(context));
         return value;
     }},
    {"QBComponentField",
     [](ModelContext& context) -> PersistentModel* {
         return tracked(context.create<QBComponentField>(QStringLiteral("Capacitance"), 5, true));
     }},
    {"QBInventoryTransaction",
     [](ModelContext& context) -> PersistentModel* {
         auto* movement = tracked(context.create<QBInventoryTransaction>(InventoryTransactionType::WorkOrderUsage, 3,
                                                                         decimal(u"4.125"), storedItem(context)));
         // Three times 4.125 is 12.375, which is 12.38 to two places.
         movement->setTotalCost(decimal(u"12.38"));
         movement->setReference(QStringLiteral("WO-1A2B3C4D"));
         movement->setNotes(QStringLiteral("Used on repair"));
         movement->setTransactionDate(kRoundTripStart.addDays(-7));
         movement->setWorkOrder(workOrder(context));
         return movement;
     }},
    {"QBLabelTemplate",
     [](ModelContext& context) -> PersistentModel* {
         // 3.4375 needs four decimal places, so a store that rounded sizes to two would be caught.
         auto* size = tracked(
             context.create<QBLabelTemplate>(QStringLiteral("Wide"), decimal(u"3.4375"), decimal(u"0.5"), true));
         size->setIsFavorite(true);
         size->setBuiltInId(UuidText::format(QUuid::createUuid()));
         return size;
     }},
    {"QBBusinessSettings",
     [](ModelContext& context) -> PersistentModel* {
         auto* business = tracked(context.create<QBBusinessSettings>());
         business->setBusinessName(QStringLiteral("Marrowind Gear Ltd"));
         business->setDbaName(QStringLiteral("Marrowind Gear"));
         // Switched on because the flag has to leave its initial value, even though a name is
         // already set for it.
         business->setUseDBA(true);
         business->setAddress(QStringLiteral("1 Forge Lane"));
         business->setPhone(QStringLiteral("555-0199"));
         business->setEmail(QStringLiteral("shop@example.com"));
         business->setWebsite(QStringLiteral("https://example.com"));
         business->setLogoData(QByteArray("\x89PNG\0\4", 6));
         business->setResendApiKey(QStringLiteral("re_test_key"));
         business->setSenderEmail(QStringLiteral("orders@example.com"));
         business->setCurrencyCode(QStringLiteral("EUR"));
         return business;
     }},
    {"QBLabelDesign", design},
    {"QBSyncConfig",
     [](ModelContext& context) -> PersistentModel* {
         auto* config = context.create<QBSyncConfig>(QStringLiteral("shopify"));
         config->setIsConnected(true);
         // A yes/no field has only one value that differs from its initial one, so the flags set
         // to false in this row are those that start true. If a model's initial value changes, its
         // flag here has to change with it.
         config->setIsEnabled(false);
         config->setSheetId(QStringLiteral("sheet-1"));
         config->setSheetName(QStringLiteral("Inventory"));
         config->setSquareLocationId(QStringLiteral("LOC-1"));
         config->setSquareMerchantId(QStringLiteral("MER-1"));
         config->setShopifyShopDomain(QStringLiteral("shop.myshopify.com"));
         config->setShopifyLocationId(QStringLiteral("gid-1"));
         config->setAutoSyncEnabled(true);
         config->setAutoSyncFrequencyMinutes(15);
         // The sync, push and pull times lie 900, 600 and 300 seconds before the start, so no two
         // of them can be mistaken for each other.
         config->setLastAutoSyncAt(kRoundTripStart.addSecs(-900));
         config->setAutoApplyGoogleChanges(true);
         config->setSyncName(false);
         config->setSyncDescription(false);
         config->setSyncPrice(false);
         config->setSyncQuantity(false);
         config->setLastPushAt(kRoundTripStart.addSecs(-600));
         config->setLastPullAt(kRoundTripStart.addSecs(-300));
         return config;
     }},
    {"QBSquareExclusion",
     [](ModelContext& context) -> PersistentModel* {
         auto* exclusion = context.create<QBSquareExclusion>(QStringLiteral("SQ-42"), QStringLiteral("Gift card"),
                                                              QStringLiteral("GC-1"));
         // Differs from the fixed clock's time, so the value compared later is the one set here
         // and not a stamp from creation.
         exclusion->setExcludedAt(kChanged);
         return exclusion;
     }},
    {"QBShopifyExclusion",
     [](ModelContext& context) -> PersistentModel* {
         auto* exclusion = context.create<QBShopifyExclusion>(QStringLiteral("7001"), QStringLiteral("Sticker"),
                                                               QStringLiteral("ST-1"));
         exclusion->setExcludedAt(kChanged);
         return exclusion;
     }},
    {"QBLabelImage",
     [](ModelContext& context) -> PersistentModel* {
         // The zero byte inside the data is kept by the explicit length, as in the other image
         // fields.
         return tracked(context.create<QBLabelImage>(QStringLiteral("Logo"), QByteArray("\x89PNG\0\1", 6)));
     }},
    {"QBPrinterAssignment",
     [](ModelContext& context) -> PersistentModel* {
         return tracked(
             context.create<QBPrinterAssignment>(QStringLiteral("server:abc:Dymo:450"), storedLabelSize(context)));
     }},
    {"QBPrintQueueEntry",
     [](ModelContext& context) -> PersistentModel* {
         auto* entry = tracked(context.create<QBPrintQueueEntry>());
         entry->setStatus(PrintQueueStatus::Skipped);
         entry->setResolvedFields({{QStringLiteral("{{serial_number}}"), QStringLiteral("0042")}});
         entry->setPrinterName(QStringLiteral("LabelWriter"));
         // Setting the time directly leaves the status at Skipped, which markPrinted() would
         // replace.
         entry->setPrintedAt(kRoundTripStart.addSecs(-60));
         entry->setSerializedUnit(unit(context));
         entry->setLabelDesign(design(context));
         entry->setInventoryItem(storedItem(context));
         return entry;
     }},
    {"QBProductionOrder", order},
    {"QBProductionOrderItem",
     [](ModelContext& context) -> PersistentModel* {
         auto* line = tracked(context.create<QBProductionOrderItem>(4));
         // Both links are needed: the item and the order are separate fields, and an unset one
         // would count as absent.
         line->setInventoryItem(storedItem(context));
         line->setProductionOrder(order(context));
         return line;
     }},
    {"QBSyncQueueEntry",
     [](ModelContext& context) -> PersistentModel* {
         auto* entry = context.create<QBSyncQueueEntry>(QStringLiteral("square"), QStringLiteral("twoWay"));
         // Replaces any creation time taken from the clock with one thirty days earlier.
         entry->setCreatedAt(kCreated);
         entry->setAttempts(2);
         entry->setLastError(QStringLiteral("The network is offline."));
         return entry;
     }},
    {"QBEmailTemplate",
     [](ModelContext& context) -> PersistentModel* {
         auto* email = tracked(context.create<QBEmailTemplate>(EmailFunction::StatusUpdate));
         email->setDisplayName(QStringLiteral("Status mail"));
         email->setSubjectTemplate(QStringLiteral("Your job is {{status}}"));
         email->setDeliveryMethodRaw(QStringLiteral("resend"));
         // Flags set to false here and below follow the same rule as in the sync settings row:
         // each must be the opposite of where it starts.
         email->setIsEnabled(false);
         email->setIsAutoTrigger(true);
         email->setContentFormatRaw(QStringLiteral("plain"));
         email->setAttachPDF(false);
         email->setIsCustomized(true);
         return email;
     }},
    {"QBSyncPushJournalEntry",
     [](ModelContext& context) -> PersistentModel* {
         // The constructor takes all the values, so no setter follows. The JSON is kept as bytes
         // and has to come back byte for byte, not merely with the same meaning.
         return context.create<QBSyncPushJournalEntry>(QStringLiteral("2B1C7E0A-5D7F-4E0B-9C51-0F3A2E6B8D11"),
                                                       QByteArray(R"({"changes":[]})"),
                                                       QByteArray(R"({"L-1":{"action":"create"}})"), kCreated);
     }},
    {"QBProviderCreation",
     [](ModelContext& context) -> PersistentModel* {
         auto* creation = context.create<QBProviderCreation>(QStringLiteral("square"), 42,
                                                             QStringLiteral("5F0C2E1A-7B3D-4C8E-9A6F-1D2B3C4E5F60"), kCreated);
         // The constructor leaves the fields set from here on untouched by its arguments, so each
         // gets a value of its own.
         creation->setReplacing(QStringLiteral("GONE-ITEM"));
         creation->setBody(QByteArray(R"({"idempotency_key":"5F0C"})"));
         creation->setTemporaryItemId(QStringLiteral("#item_1"));
         creation->setTemporaryVariationId(QStringLiteral("#var_1"));
         return creation;
     }},
};

}

// Records what each field held before the save and compares it with what a reopened store returns.
// The scoped traces name the type and the field, so a failure points to the maker or the column at
// fault.
TEST(RecordRoundTrip, EveryFieldOfEveryTypeComesBackFromTheFile)
{
    TempStore store;
    // The clock is fixed before any maker runs, so times stamped on creation are the same for all
    // records.
    FixedClock clock(kRoundTripStart);
    // Holds copies of the values and the record's id rather than its pointer, as the records are
    // looked up afresh after reopening. The entity descriptor is used after reopening too, so it
    // has to outlive the context.
    struct Stored {
        const EntityDescriptor* entity;
        qint64 id;
        std::vector<Value> values;
    };
    std::vector<Stored> stored;
    for (const RecordMaker& maker : kMakers) {
        SCOPED_TRACE(maker.type);
        PersistentModel* record = maker.make(store.context());
        const EntityDescriptor& entity = record->entity();
        // Catches a row whose name does not match the record it builds; a mismatch ends the test
        // at once, before anything is saved.
        ASSERT_EQ(entity.name(), QString::fromUtf8(maker.type));
        // The id is read before the save and used for the lookup after reopening, so an id given
        // on creation must be the one that reaches the file.
        Stored snapshot{&entity, record->persistentModelID().id, {}};
        for (int i = 0; i < entity.fieldCount(); ++i) {
            SCOPED_TRACE(entity.field(i).name.toStdString());
            // A field left out by a maker fails here. Without this check and the next, a column
            // that was never written could come back equal to its initial value and pass
            // unnoticed.
            EXPECT_FALSE(isAbsent(record->value(i)));
            EXPECT_NE(record->value(i), initialValue(entity.field(i)));
            snapshot.values.push_back(record->value(i));
        }
        stored.push_back(std::move(snapshot));
    }
    // One save covers all the types together with the linked records the makers created, so links
    // between different tables are stored in the same batch.
    ASSERT_TRUE(store.context().save().ok());

    store.reopen();
    for (const Stored& expected : stored) {
        SCOPED_TRACE(expected.entity->name().toStdString());
        // Found by type and id alone; a null result means the row was lost or stored under another
        // id, and the loop below would have nothing to read.
        PersistentModel* reloaded = store.context().object(*expected.entity, expected.id);
        ASSERT_NE(reloaded, nullptr);
        for (int i = 0; i < expected.entity->fieldCount(); ++i) {
            SCOPED_TRACE(expected.entity->field(i).name.toStdString());
            // Compared through the same generic access used for the snapshot, so links and bytes
            // are checked in the same way as plain text and numbers.
            EXPECT_EQ(reloaded->value(i), expected.values[size_t(i)]);
        }
    }
}

// Compares the table of makers with the schema, and the schema with the file. No record is made or
// saved here, so the tables have to exist once the store is open.
TEST(RecordRoundTrip, StoreFileHoldsEachTableWithItsColumnsInStoredOrder)
{
    TempStore store;
    QStringList madeTypes;
    for (const RecordMaker& maker : kMakers)
        madeTypes.append(QString::fromUtf8(maker.type));
    QStringList schemaTypes;
    for (const EntityDescriptor* entity : store.container().schema().entities())
        schemaTypes.append(entity->name());
    // List equality also covers order, so a missing, repeated or misplaced row fails here, and the
    // first test cannot quietly skip a type.
    EXPECT_EQ(madeTypes, schemaTypes);

    for (const RecordMaker& maker : kMakers) {
        SCOPED_TRACE(maker.type);
        const EntityDescriptor* entity = store.container().schema().entityNamed(QString::fromUtf8(maker.type));
        ASSERT_NE(entity, nullptr);
        // The primary key column comes first and is not among the entity's fields, so it has to be
        // added before them.
        QStringList expected{StoreNames::primaryKey()};
        for (const FieldDescriptor& field : entity->fields())
            expected.append(field.name);
        // The columns are read from the store file by its path and not from the schema, so this
        // notices a table that was created with other names or in another order.
        EXPECT_EQ(columnsOf(store.path(), entity->name()), expected);
    }
}

// Saves reuse their prepared statements: a value bound for one row must not
// leak into the next row's absent field, on insert or on update.
TEST(RecordRoundTrip, AbsentFieldsStayAbsentAfterARowThatHadThem)
{
    TempStore store;
    // The item with a price and a location is created ahead of the one without, which sets up the
    // carry-over: a leaked binding would give the second item 9.5 as its sale price.
    auto* priced = store.context().create<QBInventoryItem>(QStringLiteral("Priced"), QStringLiteral("P-1"), 1, decimal(u"2"), 0, 0);
    priced->setSalePrice(decimal(u"9.5"));
    priced->setLocation(QStringLiteral("Shelf A"));
    auto* bare = store.context().create<QBInventoryItem>(QStringLiteral("Bare"), QStringLiteral("B-1"), 1, decimal(u"2"), 0, 0);
    ASSERT_TRUE(store.context().save().ok());
    // The ids are kept because the records are fetched again after reopening, when the earlier
    // pointers are no longer used.
    const qint64 pricedId = priced->persistentModelID().id;
    const qint64 bareId = bare->persistentModelID().id;

    // Both items change their location to different texts, so the second save has two rows to
    // update and a mix-up between them would show.
    priced->setLocation(QStringLiteral("Shelf B"));
    bare->setLocation(QStringLiteral("Shelf C"));
    // The price was absent already; setting it so again asks the update to leave it empty after a
    // row for an item that has one.
    bare->setSalePrice(std::nullopt);
    ASSERT_TRUE(store.context().save().ok());

    store.reopen();
    // The cast relies on the entity passed in, which makes the result an inventory item. A missing
    // record stays null through the cast and is caught by the assertions below.
    auto* reloadedBare =
        static_cast<QBInventoryItem*>(store.context().object(QBInventoryItem::entity(), bareId));
    auto* reloadedPriced =
        static_cast<QBInventoryItem*>(store.context().object(QBInventoryItem::entity(), pricedId));
    ASSERT_NE(reloadedBare, nullptr);
    ASSERT_NE(reloadedPriced, nullptr);
    EXPECT_EQ(reloadedBare->salePrice(), std::nullopt);
    EXPECT_EQ(reloadedBare->location(), std::optional<QString>(QStringLiteral("Shelf C")));
    // The second save changed only this item's location, so the price from the first save has to
    // be intact.
    EXPECT_EQ(reloadedPriced->salePrice(), decimal(u"9.5"));
    EXPECT_EQ(reloadedPriced->location(), std::optional<QString>(QStringLiteral("Shelf B")));
}
