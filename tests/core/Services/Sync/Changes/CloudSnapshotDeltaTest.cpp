/*
 * Checks that an update carries just the fields that differ from what the server is known to hold.
 * That knowledge is a text snapshot on each record: collecting compares the record with it, and
 * confirming a sent change or applying a server change overlays it. The fixture plays the server's
 * part, so a test creates a record, pushes it, edits it and looks at the next change. Large values
 * are held as hashes and travel as Base64. The order matters: an update that is not overlaid after
 * sending would be found again by the next collection.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"

#include "ChangeWireData.h"
#include "DecimalText.h"
#include "SyncBackend.h"
#include "TempStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TextMap = APISyncService::TextMap;

// Takes text up to the first NUL, so it suits literals without embedded zeros; "[]" gives "W10=".
QString base64(const char* bytes)
{
    return QString::fromLatin1(QByteArray(bytes).toBase64());
}

// Stands in for the server between collections. Collecting is not a pure query: a modified record
// with nothing left to send comes back as synced, so status checks belong after changeOf, and the
// store may hold other pending records that changeOf filters out by pointer.
class CloudSnapshotDelta : public ::testing::Test {
protected:
    ModelContext& context() { return store.context(); }

    QList<CloudSyncChange> collect()
    {
        Result<QList<CloudSyncChange>> changes = backend.sync.collectLocalChanges(context());
        EXPECT_TRUE(changes.ok());
        return std::move(changes).valueOr({});
    }
    // The record's change in a fresh collection, if it has one.
    std::optional<CloudSyncChange> changeOf(const SyncableModel* record)
    {
        // collect() runs once, before the loop body, so the lookup below is read after the
        // collection whose local ids it has to resolve.
        for (const CloudSyncChange& change : collect()) {
            if (backend.sync.localIdLookup().value(change.localId) == record)
                return change;
        }
        return std::nullopt;
    }
    // The server took the change: the record is synced under its server id
    // and its snapshot holds what was sent.
    static void confirm(SyncableModel* record, const CloudSyncChange& change)
    {
        // A change without a server id gets one made from its local id, for example "S-abc" for
        // "abc"; an update keeps the id it carries.
        record->confirmSynced(change.serverId.value_or(u"S-"_s + change.localId), std::nullopt);
        // Moves the baseline forward. Without it the next delta would still contain the fields
        // just sent.
        APISyncService::overlaySnapshot(*record, change.data);
    }
    // Created here, sent and confirmed: where every update starts from.
    template <typename T>
    T* pushed(T* record)
    {
        const std::optional<CloudSyncChange> change = changeOf(record);
        EXPECT_TRUE(change.has_value());
        // The expectation above does not stop the helper, so the empty case must be kept away from
        // the dereference.
        if (change)
            confirm(record, *change);
        EXPECT_EQ(record->syncStatusRaw(), u"synced"_s);
        return record;
    }
    // The update the record's next edit sends, confirmed once checked.
    std::optional<CloudSyncChange> sendUpdate(SyncableModel* record)
    {
        // Setting a field does not replace this step in these tests: the record is marked as
        // modified before it is collected. An empty result means that the edit left nothing to
        // send, and then the snapshot stays as it was.
        record->markModified();
        std::optional<CloudSyncChange> update = changeOf(record);
        if (update) {
            EXPECT_EQ(update->action, u"update"_s);
            confirm(record, *update);
        }
        return update;
    }
    static TextMap snapshotOf(const SyncableModel* record)
    {
        // A missing or unreadable snapshot becomes a map with a telltale key, so it cannot pass
        // for a valid empty one in a comparison.
        return APISyncService::loadSnapshot(record->syncSnapshot()).value_or(TextMap{{u"unreadable"_s, u""_s}});
    }

    SyncBackend backend;
    TempStore store;
};

}

TEST(SnapshotText, HashesDeltasAndStoredFormsAreRead)
{
    // The texts are fixed on purpose of comparison with stored snapshots: with another algorithm
    // or length, hashes already held would no longer match and unchanged blobs would be sent
    // again.
    EXPECT_EQ(APISyncService::stableHash("abc"), u"ba7816bf8f01cfea"_s);
    EXPECT_EQ(APISyncService::stableHash(QByteArray()), u"e3b0c44298fc1c14"_s);
    EXPECT_EQ(APISyncService::stableHash("[]"), u"4f53cda18c2baa0c"_s);

    const TextMap fields{{u"name"_s, u"Lamp"_s}, {u"quantity"_s, u"05"_s}, {u"location"_s, u"Caf\u00e9"_s}};
    struct DeltaCase {
        const char* what;
        std::optional<TextMap> snapshot;
        std::optional<TextMap> delta;
    };
    // An absent snapshot gives no delta at all, while an empty one gives every field; callers must
    // keep the two apart. Values compare as text, so "05" against a held "5" is a change, but
    // Unicode forms are evened out, so "e" plus U+0301 matches U+00E9. A key held only in the
    // snapshot is not reported, so a clear has to enter the fields as "" to be seen.
    const QList<DeltaCase> deltas{
        {"no snapshot", std::nullopt, std::nullopt},
        {"an empty snapshot", TextMap{}, fields},
        {"an equal snapshot", fields, TextMap{}},
        {"texts, not numbers", TextMap{{u"name"_s, u"Lamp"_s}, {u"quantity"_s, u"5"_s}, {u"location"_s, u"Caf\u00e9"_s}},
         TextMap{{u"quantity"_s, u"05"_s}}},
        {"a decomposed letter equals its composed form; a key only held is not reported",
         TextMap{{u"name"_s, u"Lamp"_s}, {u"quantity"_s, u"05"_s}, {u"location"_s, u"Cafe\u0301"_s}, {u"gone"_s, u"x"_s}},
         TextMap{}},
    };
    for (const DeltaCase& row : deltas)
        EXPECT_EQ(APISyncService::computeDelta(fields, row.snapshot), row.delta) << row.what;

    // An empty object is a readable snapshot with no keys, not a missing one.
    EXPECT_EQ(APISyncService::loadSnapshot(u"{}"_s), TextMap{});
    EXPECT_EQ(APISyncService::loadSnapshot(u"{\"phone\":\"B\"}"_s), (TextMap{{u"phone"_s, u"B"_s}}));
    // A snapshot must be an object whose values are texts. A single number or null makes the whole
    // of it unreadable instead of dropping that key.
    for (const QString& unreadable : {u"[]"_s, u"{\"a\":1}"_s, u"{\"a\":null}"_s, u"x"_s, u""_s})
        EXPECT_EQ(APISyncService::loadSnapshot(unreadable), std::nullopt) << unreadable.toStdString();
    EXPECT_EQ(APISyncService::loadSnapshot(std::nullopt), std::nullopt);
    // Quotes, line breaks and characters beyond Latin must survive the round trip, and a key with
    // an empty value must not be lost.
    const TextMap awkward{{u"quote\"d"_s, u"line\nbreak \u65e5\u672c"_s}, {u"empty"_s, u""_s}};
    EXPECT_EQ(APISyncService::loadSnapshot(APISyncService::snapshotToJson(awkward)), awkward);
}

TEST_F(CloudSnapshotDelta, AnUnreadableSnapshotSendsTheFullMapWithItsClears)
{
    auto* customer = context().create<QBCustomer>(u"Ada"_s, u"Lovelace"_s);
    customer->setPhone(u"555"_s);
    pushed(customer);
    // With no usable baseline the service cannot tell what the server holds. It therefore sends
    // each set field and "" for each unset one, so that an old email or note there is cleared too.
    // The customer was not edited after the push; a readable snapshot would have left nothing to
    // send.
    for (const QString& unreadable : {u"[]"_s, u"{\"first_name\":1}"_s, u"x"_s}) {
        SCOPED_TRACE(unreadable.toStdString());
        customer->setSyncSnapshot(unreadable);
        customer->markModified();
        const std::optional<CloudSyncChange> change = changeOf(customer);
        ASSERT_TRUE(change.has_value());
        EXPECT_EQ(change->action, u"update"_s);
        EXPECT_EQ(wireData(*change), (TextMap{{u"first_name"_s, u"Ada"_s}, {u"last_name"_s, u"Lovelace"_s},
                                               {u"phone"_s, u"555"_s}, {u"email"_s, u""_s}, {u"company"_s, u""_s},
                                               {u"address"_s, u""_s}, {u"notes"_s, u""_s}}));
    }
}

TEST_F(CloudSnapshotDelta, ANewItemSendsItsTwelveKeysAndAnAbsentSalePriceAsEmpty)
{
    ModelContext& c = context();
    // The arguments show up in the map below as quantity 1, unit cost 2 and reorder values 0.
    // Numbers and flags travel as texts such as "12.5" and "false".
    auto* priced = c.create<QBInventoryItem>(u"Lamp"_s, u"L-1"_s, 1, dec("2"), 0, 0);
    priced->setSalePrice(dec("12.5"));
    const std::optional<CloudSyncChange> created = changeOf(priced);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->action, u"create"_s);
    EXPECT_EQ(wireData(*created),
              (TextMap{{u"name"_s, u"Lamp"_s}, {u"sku"_s, u"L-1"_s}, {u"quantity"_s, u"1"_s},
                       {u"unit_cost"_s, u"2"_s}, {u"reorder_point"_s, u"0"_s}, {u"reorder_quantity"_s, u"0"_s},
                       {u"unit_of_measure"_s, priced->unitOfMeasure()}, {u"units_per_package"_s, u"1"_s},
                       {u"is_serialized"_s, u"false"_s}, {u"is_wholesale"_s, u"false"_s},
                       {u"is_component"_s, u"false"_s}, {u"sale_price"_s, u"12.5"_s}}));

    // The priced item was never confirmed and is still pending, but pushed() picks out this
    // record's change.
    auto* unpriced = pushed(c.create<QBInventoryItem>(u"Shade"_s, u"S-1"_s, 1, dec("2"), 0, 0));
    // The default "absent" tells a missing key from one held as "". The sale price is kept as ""
    // when unset, whereas a cleared phone or category loses its key.
    EXPECT_EQ(snapshotOf(unpriced).value(u"sale_price"_s, u"absent"_s), u""_s);
    // The snapshot grown by overlaying sent data must equal the one built straight from the
    // record; if the two ways drifted apart, unchanged fields would look edited.
    EXPECT_EQ(APISyncService::buildInventoryItemSnapshot(*unpriced), snapshotOf(unpriced));

    unpriced->setSalePrice(dec("3"));
    std::optional<CloudSyncChange> update = sendUpdate(unpriced);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(wireData(*update), (TextMap{{u"sale_price"_s, u"3"_s}}));
    // The held "3" differs from the now unset price, which travels as "".
    unpriced->setSalePrice(std::nullopt);
    update = sendUpdate(unpriced);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(wireData(*update), (TextMap{{u"sale_price"_s, u""_s}}));
    EXPECT_EQ(snapshotOf(unpriced).value(u"sale_price"_s, u"absent"_s), u""_s);
}

TEST_F(CloudSnapshotDelta, AnItemSendsWhatChangedAndItsBlobsOnlyWhenTheirBytesChange)
{
    auto* item = context().create<QBInventoryItem>(u"Shade"_s, u"S-1"_s, 1, dec("2"), 0, 0);
    item->setImageData(QByteArray("png-1"));
    item->setComponentData(QByteArray(R"({"Voltage":"12"})"));
    pushed(item);
    const TextMap held = snapshotOf(item);
    // Blobs are held under separate underscore keys as hashes of their raw bytes, which is enough
    // to notice a change without storing the content.
    EXPECT_EQ(held.value(u"_image_hash"_s), APISyncService::stableHash("png-1"));
    EXPECT_EQ(held.value(u"_comp_hash"_s), APISyncService::stableHash(R"({"Voltage":"12"})"));
    EXPECT_FALSE(held.contains(u"image_data"_s) || held.contains(u"component_data"_s)) << "never the bytes";
    EXPECT_EQ(APISyncService::buildInventoryItemSnapshot(*item), held);

    item->setQuantity(7);
    std::optional<CloudSyncChange> update = sendUpdate(item);
    ASSERT_TRUE(update.has_value());
    // Neither blob appears, because both hashes still match.
    EXPECT_EQ(wireData(*update), (TextMap{{u"quantity"_s, u"7"_s}}));
    EXPECT_FALSE(APISyncService::isBlobChange(*update));

    item->setImageData(QByteArray("png-2"));
    update = sendUpdate(item);
    ASSERT_TRUE(update.has_value());
    // The hash of "png-2" differs from the held one, so the full new bytes are sent, not the hash.
    EXPECT_EQ(wireData(*update), (TextMap{{u"image_data"_s, base64("png-2")}}));
    EXPECT_TRUE(APISyncService::isBlobChange(*update));

    item->setComponentData(QByteArray(R"({"Voltage":"24"})"));
    update = sendUpdate(item);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(wireData(*update), (TextMap{{u"component_data"_s, base64(R"({"Voltage":"24"})")}}));
    // Being held as a hash does not by itself make a field a blob change; image data counts as
    // one, component data does not.
    EXPECT_FALSE(APISyncService::isBlobChange(*update)) << "component data travels in the plain chunks";

    // Setting the blob again and marking the item as modified is not enough for an update: the
    // comparison is by hash, and "png-2" is what the last confirmation left there.
    item->setImageData(QByteArray("png-2"));
    item->markModified();
    EXPECT_EQ(changeOf(item), std::nullopt) << "the same bytes again";
    EXPECT_EQ(item->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(APISyncService::buildInventoryItemSnapshot(*item), snapshotOf(item));
}

TEST_F(CloudSnapshotDelta, AWorkOrderSendsWhatChangedAndADeletedOneOnlyItsId)
{
    auto* job = context().create<QBWorkOrder>(u"Fix lamp"_s);
    job->setSignatureData(QByteArray("sig-1"));
    // An empty JSON list is still content: its two bytes are sent and hashed like any other value.
    job->setChecklistStatusData(QByteArray("[]"));
    const std::optional<CloudSyncChange> created = changeOf(job);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(wireData(*created).value(u"checklist_status_data"_s), base64("[]"));
    confirm(job, *created);
    // The same hash as for the plain bytes "[]" in the text test, so it is taken before Base64
    // encoding.
    EXPECT_EQ(snapshotOf(job).value(u"_cl_hash"_s), u"4f53cda18c2baa0c"_s);
    EXPECT_EQ(APISyncService::buildWorkOrderSnapshot(*job), snapshotOf(job));

    job->setTitle(u"Fix desk lamp"_s);
    std::optional<CloudSyncChange> update = sendUpdate(job);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(wireData(*update), (TextMap{{u"title"_s, u"Fix desk lamp"_s}}));

    job->setSignatureData(QByteArray("sig-2"));
    update = sendUpdate(job);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(wireData(*update), (TextMap{{u"signature_data"_s, base64("sig-2")}}));
    EXPECT_TRUE(APISyncService::isBlobChange(*update));

    // A deletion does not go through the delta. It needs the server id given at confirmation to
    // name the record, and carries no fields.
    job->markDeleted();
    const std::optional<CloudSyncChange> deletion = changeOf(job);
    ASSERT_TRUE(deletion.has_value());
    EXPECT_EQ(deletion->action, u"delete"_s);
    EXPECT_EQ(deletion->serverId, job->serverId());
    EXPECT_TRUE(deletion->data.isEmpty());
}

TEST_F(CloudSnapshotDelta, AUnitSendsItsChangedStatusAsStored)
{
    auto* unit = pushed(context().create<QBSerializedUnit>(u"SN-1"_s, nullptr));
    // The built and the overlaid snapshot must also agree for a unit that has no links.
    EXPECT_EQ(APISyncService::buildSerializedUnitSnapshot(*unit), snapshotOf(unit));
    unit->setStatusRaw(u"in_repair"_s);
    const std::optional<CloudSyncChange> update = sendUpdate(unit);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(wireData(*update), (TextMap{{u"status_raw"_s, u"in_repair"_s}}));
}

TEST_F(CloudSnapshotDelta, AClearedFieldReachesTheServerOnceAndIsThenForgotten)
{
    ModelContext& c = context();
    auto* customer = c.create<QBCustomer>(u"Ada"_s, u"Lovelace"_s);
    customer->setPhone(u"555-0100"_s);
    auto* job = c.create<QBWorkOrder>(u"Fix lamp"_s);
    job->setSignatureData(QByteArray("sig"));
    auto* category = c.create<QBCategory>(u"Lamps"_s);
    // With its own server id the category can be named at once; otherwise the item's link would be
    // deferred and there would be nothing to clear later.
    category->setServerId(u"C1"_s);
    category->setSyncStatusRaw(u"synced"_s);
    auto* item = c.create<QBInventoryItem>(u"Lamp"_s, u"L-1"_s, 1, dec("2"), 0, 0);
    item->setCategory(category);
    for (SyncableModel* record : QList<SyncableModel*>{customer, job, item})
        pushed(record);

    // All three are cleared after their push, so each snapshot still holds the old value. That
    // leftover key is what shows that the server has something to clear.
    customer->setPhone(std::nullopt);
    job->setSignatureData(std::nullopt);
    item->setCategory(nullptr);
    struct Case {
        SyncableModel* record;
        QString key;
        QString heldAs;
    };
    // heldAs is the snapshot's name for the value, which differs from the sent key where a hash is
    // kept: signature_data is held as _sig_hash.
    for (const Case& row : {Case{customer, u"phone"_s, u"phone"_s}, Case{job, u"signature_data"_s, u"_sig_hash"_s},
                            Case{item, u"category_id"_s, u"category_id"_s}}) {
        SCOPED_TRACE(row.key.toStdString());
        EXPECT_TRUE(snapshotOf(row.record).contains(row.heldAs));
        const std::optional<CloudSyncChange> update = sendUpdate(row.record);
        ASSERT_TRUE(update.has_value());
        EXPECT_EQ(wireData(*update), (TextMap{{row.key, u""_s}}));
        // Overlaying "" removes the key. With the value absent on both sides, the next edit finds
        // no difference and the clear is not repeated.
        EXPECT_FALSE(snapshotOf(row.record).contains(row.heldAs));

        row.record->markModified();
        EXPECT_EQ(changeOf(row.record), std::nullopt) << "nothing left to tell";
        EXPECT_EQ(row.record->syncStatusRaw(), u"synced"_s);
    }
}

TEST_F(CloudSnapshotDelta, ALinkToANewRecordWaitsForItsServerIdAndIsNeverAClear)
{
    ModelContext& c = context();
    auto* customer = c.create<QBCustomer>(u"Ada"_s, u"Lovelace"_s);
    auto* unit = c.create<QBSerializedUnit>(u"SN-1"_s, nullptr);
    // The customer has no server id yet, so the unit's link cannot be written in terms the server
    // knows.
    unit->setCustomer(customer);
    const std::optional<CloudSyncChange> created = changeOf(unit);
    ASSERT_TRUE(created.has_value());
    // Sending "" would tell the server to remove the link, so the key is left out and named in
    // deferredLinks instead.
    EXPECT_FALSE(created->data.contains(u"customer_id"_s)) << "neither the id nor \"\"";
    EXPECT_EQ(created->deferredLinks, QStringList{u"customer_id"_s});
    confirm(unit, *created);
    // The snapshot must not claim a link that was not sent, or the later comparison would find
    // nothing to send.
    EXPECT_FALSE(snapshotOf(unit).contains(u"customer_id"_s));

    // Its only change is the link, whose customer still has no server id.
    unit->markModified();
    EXPECT_EQ(changeOf(unit), std::nullopt);
    EXPECT_EQ(unit->syncStatusRaw(), u"modified"_s) << "not taken for what the server holds";

    // The unit is not marked again after this. Its kept "modified" status is what lets the next
    // collection pick it up and send the link, now that CU1 can be named.
    customer->confirmSynced(u"CU1"_s, std::nullopt);
    const std::optional<CloudSyncChange> linked = changeOf(unit);
    ASSERT_TRUE(linked.has_value());
    EXPECT_EQ(wireData(*linked), (TextMap{{u"customer_id"_s, u"CU1"_s}}));
    EXPECT_TRUE(linked->deferredLinks.isEmpty());
}

TEST_F(CloudSnapshotDelta, AnEditBackToWhatTheServerHoldsSendsNothingAndIsSynced)
{
    auto* customer = context().create<QBCustomer>(u"Ada"_s, u"Lovelace"_s);
    customer->setPhone(u"A"_s);
    pushed(customer);

    // "C" is replaced before any collection, so the comparison sees just the final "A" against the
    // held "A".
    customer->setPhone(u"C"_s);
    customer->markModified();
    customer->setPhone(u"A"_s);
    EXPECT_EQ(changeOf(customer), std::nullopt);
    EXPECT_EQ(customer->syncStatusRaw(), u"synced"_s);
    ASSERT_TRUE(context().save().ok());

    // Another machine's phone "B" applied here: typing "A" again is an edit.
    customer->setPhone(u"B"_s);
    // Applying a server change sets both the field and the snapshot. Had the snapshot stayed at
    // "A", the edit below would match it and the server would keep "B".
    APISyncService::overlaySnapshot(*customer, TextMap{{u"phone"_s, u"B"_s}, {u"updated_at"_s, u"2025-01-01T00:00:00Z"_s}});
    EXPECT_FALSE(snapshotOf(customer).contains(u"updated_at"_s)) << "only the keys of the customer map";
    customer->setPhone(u"A"_s);
    customer->markModified();
    const std::optional<CloudSyncChange> update = changeOf(customer);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(wireData(*update), (TextMap{{u"phone"_s, u"A"_s}}));
}

TEST_F(CloudSnapshotDelta, AServerChangeOverlaysTheSnapshotAsTheServerNowHoldsIt)
{
    auto* job = context().create<QBWorkOrder>(u"Fix lamp"_s);
    job->setNotes(u"old"_s);
    job->setSignatureData(QByteArray("sig"));
    pushed(job);
    // The overlay is a merge, so the expectation starts from the snapshot after the push and
    // changes just the keys that the server sent.
    TextMap expected = snapshotOf(job);

    // As the server sends it: texts, blobs in Base64, "" for what it cleared.
    APISyncService::overlaySnapshot(*job, TextMap{{u"title"_s, u"Fix lamp now"_s},
                                                  {u"notes"_s, u""_s},
                                                  {u"signature_data"_s, u""_s},
                                                  {u"tag_ids_data"_s, base64("[\"T1\"]")},
                                                  {u"checklist_status_data"_s, u""_s}});
    // The title is replaced, while the emptied notes and signature lose their entries. The
    // checklist was never set, so clearing it changes nothing.
    expected.insert(u"title"_s, u"Fix lamp now"_s);
    expected.remove(u"notes"_s);
    expected.remove(u"_sig_hash"_s);
    // The hash covers the decoded list, not its Base64 text, so that it can match the hash of the
    // bytes stored on the record.
    expected.insert(u"_tag_hash"_s, APISyncService::stableHash("[\"T1\"]"));
    EXPECT_EQ(snapshotOf(job), expected);

    auto* customer = context().create<QBCustomer>(u"Ada"_s, u"Lovelace"_s);
    // This customer was never pushed and has no snapshot. The overlay creates one from the sent
    // keys alone; the empty email leaves no entry.
    APISyncService::overlaySnapshot(*customer, TextMap{{u"first_name"_s, u"Ada"_s}, {u"email"_s, u""_s}});
    EXPECT_EQ(snapshotOf(customer), (TextMap{{u"first_name"_s, u"Ada"_s}})) << "a record without one starts empty";

    auto* category = context().create<QBCategory>(u"Lamps"_s);
    // For a category the overlay does nothing, and the snapshot stays absent instead of becoming
    // an empty map.
    APISyncService::overlaySnapshot(*category, TextMap{{u"name"_s, u"Lamps"_s}});
    EXPECT_EQ(category->syncSnapshot(), std::nullopt) << "a type without a snapshot";
}
