/*
 * Sends server changes for inventory items, customers and bills through the fixture's apply and
 * reads the rows back, to pin what each key does with valid, empty and malformed text. Tables of
 * cases run against a single row whose state carries over from one case to the next, so their
 * order matters. Other tests follow links between records, including one to a record that comes
 * later in the same reply, and what a deletion does to the rows that pointed at the deleted one.
 * One test goes the other way and collects the outgoing changes after a pull.
 */
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBWorkOrder.h"

#include "CategoryLog.h"
#include "ServerChangeFixture.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Keeps a missing text apart from an empty one: nullopt reads as none, while an empty string stays
// empty. Several cases turn on that difference.
QString itemTextOrNone(const std::optional<QString>& text)
{
    return text.value_or(u"none"_s);
}

// The parse result is used unchecked, so the text must be a valid decimal.
Decimal itemDecimal(const char* text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// Each key's field as text, read back after each change of the table.
using FieldReaders = QHash<QString, std::function<QString()>>;

// One key sent with one text, and what its field must read afterwards. For a text that is refused,
// this is the value the row already had.
struct KeyCase {
    const char* key;
    const char* text;
    QString after;
};

}

class ItemAppliers : public ServerChangeTest {
protected:
    // Applies each case in turn to the row known as `serverId`.
    void applyCases(const char* entity, const char* serverId, const FieldReaders& stored,
                    std::initializer_list<KeyCase> cases)
    {
        // The row is not reset between cases: each starts from what the one before left, so moving
        // a case can change the result expected of its neighbours.
        for (const KeyCase& keyCase : cases) {
            SCOPED_TRACE(std::string(keyCase.key) + " \"" + keyCase.text + '"');
            apply({change(entity, "update", serverId,
                          {{QString::fromLatin1(keyCase.key), QString::fromLatin1(keyCase.text)}})});
            // Every key in a table needs a reader in stored. A key without one yields an empty
            // std::function, and calling that throws.
            EXPECT_EQ(stored.value(QString::fromLatin1(keyCase.key))(), keyCase.after);
        }
    }

    // The changes this machine would send now.
    QList<CloudSyncChange> collected(const QString& entity)
    {
        QList<CloudSyncChange> changes;
        // A failed collection becomes an empty list here, so the callers' check of the size fails
        // instead of the test reading a missing value.
        for (const CloudSyncChange& change : sync.collectLocalChanges(context()).valueOr({})) {
            if (change.entity == entity)
                changes.append(change);
        }
        return changes;
    }
};

TEST_F(ItemAppliers, EachItemKeyKeepsOrWritesItsFieldByItsOwnRule)
{
    // The fields start out filled, so that a kept value, a cleared one and a newly written one all
    // look different.
    auto made = std::make_unique<QBInventoryItem>(u"Bench"_s, u"B-1"_s, 7, itemDecimal("2.5"), 0, 0);
    made->setSalePrice(Decimal(12));
    made->setInternalSku(u"INT-1"_s);
    made->setIsSerialized(true);
    made->setLastShopifySyncedQty(4);
    made->setImageData(QByteArray("png"));
    made->setShopifyProductId(11);
    made->setSquareCatalogItemId(u"SQ-1"_s);
    made->setSyncToShopify(true);
    made->setSyncToSquare(true);
    QBInventoryItem* item = known(std::move(made), "I1");
    const QDateTime updated = item->updatedAt();
    // The readers capture the item pointer and read the row when called, so one set serves the
    // whole table.
    const FieldReaders stored{
        {u"sale_price"_s, [&] { return item->salePrice() ? item->salePrice()->toString() : u"none"_s; }},
        {u"unit_cost"_s, [&] { return item->unitCost().toString(); }},
        {u"quantity"_s, [&] { return QString::number(item->quantity()); }},
        {u"is_serialized"_s, [&] { return item->isSerialized() ? u"true"_s : u"false"_s; }},
        {u"internal_sku"_s, [&] { return itemTextOrNone(item->internalSku()); }},
        {u"last_shopify_synced_qty"_s, [&] { return QString::number(item->lastShopifySyncedQty().value_or(-1)); }},
        {u"unit_of_measure"_s, [&] { return item->unitOfMeasure(); }},
        {u"image_data"_s, [&] { return QString::fromLatin1(item->imageData().value_or("none")); }},
    };
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    // An empty text clears the sale price but leaves the unit cost at 2.5. Quantity takes whole
    // numbers with an optional sign: +5 gives 5 and -3 gives -3, while a leading space, 6.0 and
    // 1e2 leave the 5 in place. For is_serialized just the exact text true means true; True and 1
    // both write false.
    applyCases("inventory_items", "I1", stored,
               {
                   {"sale_price", "cheap", u"12"_s},
                   {"sale_price", "", u"none"_s},
                   {"sale_price", "7", u"7"_s},
                   {"unit_cost", "", u"2.5"_s},
                   {"unit_cost", "3.25", u"3.25"_s},
                   {"quantity", "+5", u"5"_s},
                   {"quantity", " 6", u"5"_s},
                   {"quantity", "6.0", u"5"_s},
                   {"quantity", "1e2", u"5"_s},
                   {"quantity", "-3", u"-3"_s},
                   {"is_serialized", "True", u"false"_s},
                   {"is_serialized", "true", u"true"_s},
                   {"is_serialized", "1", u"false"_s},
                   {"internal_sku", "", u""_s},
                   {"last_shopify_synced_qty", "", u"4"_s},
                   {"last_shopify_synced_qty", "9", u"9"_s},
                   {"unit_of_measure", "", u"ea"_s},
                   {"unit_of_measure", "box", u"box"_s},
                   {"image_data", "!!", u"png"_s},
                   {"image_data", "anBn", u"jpg"_s},
                   {"image_data", "", u"none"_s},
               });

    // Only the !! case is logged, and it keeps the old picture; anBn decodes to jpg and an empty
    // text removes the picture. Other refused texts, such as cheap for a price, leave no line
    // here.
    EXPECT_EQ(log.lines(), QStringList{u"image_data: invalid base64, not updated"_s});
    // No case sends these keys, so the shop links and switches must come through the whole table
    // unchanged.
    EXPECT_EQ(item->shopifyProductId(), 11);
    EXPECT_EQ(item->squareCatalogItemId(), u"SQ-1"_s);
    EXPECT_TRUE(item->syncToShopify());
    EXPECT_TRUE(item->syncToSquare());
    EXPECT_EQ(item->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(item->updatedAt(), updated) << "no change stamp";
}

TEST_F(ItemAppliers, ANewItemStartsFromItsInitializerAndTakesEveryKeyThatCame)
{
    // The category has to be known under C1 before the item arrives, so that category_id can be
    // turned into a link to this row.
    QBCategory* paint = known(std::make_unique<QBCategory>(u"Paint"_s), "C1");

    apply({change("inventory_items", "create", "I1",
                  {{u"quantity"_s, u"3"_s}, {u"category_id"_s, u"C1"_s}, {u"is_wholesale"_s, u"true"_s}}, 2)});

    ASSERT_EQ(rows<QBInventoryItem>().size(), 1);
    const QBInventoryItem* item = rows<QBInventoryItem>()[0];
    // Keys that did not come leave the initial values: empty name and sku, zero cost, the unit ea
    // and no sale price.
    EXPECT_EQ(item->name(), QString());
    EXPECT_EQ(item->sku(), QString());
    EXPECT_EQ(item->unitCost(), Decimal());
    EXPECT_EQ(item->unitOfMeasure(), u"ea"_s);
    EXPECT_EQ(item->quantity(), 3);
    EXPECT_EQ(item->category(), paint);
    EXPECT_TRUE(item->isWholesale());
    EXPECT_EQ(item->serverId(), u"I1"_s);
    EXPECT_EQ(item->syncVersion(), 2);
    EXPECT_EQ(item->salePrice(), std::nullopt);
}

TEST_F(ItemAppliers, AWholesaleLinkFindsAnItemLaterInTheReplyAndOnlyANameNowhereClearsIt)
{
    // W1 starts with a working link, so that clearing it can be seen.
    QBInventoryItem* retail = known(std::make_unique<QBInventoryItem>(u"Retail"_s, u"R"_s, 0, Decimal(), 0, 0), "R1");
    auto linked = std::make_unique<QBInventoryItem>(u"Case"_s, u"C"_s, 0, Decimal(), 0, 0);
    linked->setWholesaleLinkedItem(retail);
    QBInventoryItem* box = known(std::move(linked), "W1");

    // A names B, which is created two places later in the same list, so the link can be settled
    // only once all changes have been read. W1 names B404, which is neither in the reply nor in
    // the store.
    apply({change("inventory_items", "create", "A", {{u"name"_s, u"A"_s}, {u"wholesale_linked_item_id"_s, u"B"_s}}),
           change("inventory_items", "update", "W1", {{u"wholesale_linked_item_id"_s, u"B404"_s}}),
           change("inventory_items", "create", "B", {{u"name"_s, u"B"_s}})});
    ASSERT_TRUE(context().save().ok());

    QHash<QString, QBInventoryItem*> byName;
    for (QBInventoryItem* item : rows<QBInventoryItem>())
        byName.insert(item->name(), item);
    // Checked first because value gives null for a name that is not found; without this, a missing
    // B and a missing link would compare equal on the next line.
    ASSERT_NE(byName.value(u"A"_s)->wholesaleLinkedItem(), nullptr);
    EXPECT_EQ(byName.value(u"A"_s)->wholesaleLinkedItem(), byName.value(u"B"_s));
    EXPECT_EQ(byName.value(u"A"_s)->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(box->wholesaleLinkedItem(), nullptr) << "no such item anywhere";

    // A later reply without the key leaves the link as it stands.
    apply({change("inventory_items", "update", "A", {{u"name"_s, u"A2"_s}})});
    EXPECT_EQ(byName.value(u"A"_s)->wholesaleLinkedItem(), byName.value(u"B"_s));
}

TEST_F(ItemAppliers, AfterAPullAnEditBackToTheValueLastPushedStillGoesOut)
{
    auto made = std::make_unique<QBInventoryItem>(u"Bench"_s, u"B-1"_s, 7, Decimal(2), 0, 0);
    QBInventoryItem* item = known(std::move(made), "I1");
    // Taken from the row as it stands, the snapshot plays the part of the last push: name Bench,
    // quantity 7.
    item->setSyncSnapshot(APISyncService::snapshotToJson(APISyncService::buildInventoryItemSnapshot(*item)));
    QBCustomer* customer = known(std::make_unique<QBCustomer>(u"Ann"_s, u"Lee"_s), "P1");
    customer->setSyncSnapshot(APISyncService::snapshotToJson(APISyncService::buildCustomerSnapshot(*customer)));
    ASSERT_TRUE(context().save().ok());

    apply({change("inventory_items", "update", "I1", {{u"name"_s, u"Stool"_s}, {u"quantity"_s, u"+9"_s}}),
           change("customers", "update", "P1", {{u"first_name"_s, u"Anna"_s}})});
    // Back to the name in the first snapshot. The edit counts as a change only if the pull moved
    // the snapshot on to Stool; against the old one, Bench would look unchanged and the server
    // would keep Stool.
    item->setName(u"Bench"_s);
    item->markModified();
    customer->setFirstName(u"Ann"_s);
    customer->markModified();

    const QList<CloudSyncChange> items = collected(u"inventory_items"_s);
    ASSERT_EQ(items.size(), 1);
    // Quantity came as +9 and is stored as 9. Were the snapshot to keep the raw text, the two
    // would differ and quantity would be sent back without any edit.
    EXPECT_EQ(items[0].data.keys(), QStringList{u"name"_s}) << "\"+9\" is held as the 9 it is";
    EXPECT_EQ(CloudSyncChange::wireText(items[0].data.value(u"name"_s)), u"Bench"_s);
    const QList<CloudSyncChange> customers = collected(u"customers"_s);
    ASSERT_EQ(customers.size(), 1);
    EXPECT_EQ(CloudSyncChange::wireText(customers[0].data.value(u"first_name"_s)), u"Ann"_s);
}

TEST_F(ItemAppliers, ACustomerTakesWhatCameAndADeletionLeavesItsWorkOrders)
{
    auto made = std::make_unique<QBCustomer>(u"Ann"_s, u"Lee"_s);
    made->setPhone(u"555"_s);
    // Ann has a local edit at version 1, so the update below, at version 2, meets a conflict that
    // the server's side wins.
    QBCustomer* ann = known(std::move(made), "P1", "modified", 1, 2);
    auto order = std::make_unique<QBWorkOrder>(u"Fix"_s);
    order->setCustomer(ann);
    QBWorkOrder* fix = known(std::move(order), "WO1");

    apply({change("customers", "create", "P2", {{u"first_name"_s, u"Bo"_s}}),
           change("customers", "update", "P1", {{u"first_name"_s, u"Anna"_s}, {u"email"_s, u""_s}}, 2)});

    // The cast holds because the lookup was made with QBCustomer's own entity.
    QBCustomer* bo = static_cast<QBCustomer*>(sync.fetchByServerId(QBCustomer::entity(), u"P2"_s, context()));
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->firstName(), u"Bo"_s);
    EXPECT_EQ(bo->lastName(), QString());
    EXPECT_EQ(bo->email(), std::nullopt);
    EXPECT_EQ(bo->notes(), std::nullopt);
    EXPECT_EQ(ann->firstName(), u"Anna"_s) << "the higher version wins";
    // An email sent as empty text is stored as such, while the phone, which was not sent, keeps
    // 555. Bo's email never came and is nullopt.
    EXPECT_EQ(ann->email(), u""_s) << "the empty text, not none";
    EXPECT_EQ(ann->phone(), u"555"_s);

    // Deleting the customer must not take the work order along: the order stays and its customer
    // link becomes null.
    apply({change("customers", "delete", "P1")});
    ASSERT_TRUE(context().save().ok());
    EXPECT_EQ(rows<QBCustomer>().size(), 1);
    EXPECT_FALSE(fix->isDeleted());
    EXPECT_EQ(fix->customer(), nullptr);
}

TEST_F(ItemAppliers, ABillsOutputQuantityAndItemAndItsLinesGoneWithIt)
{
    QBInventoryItem* lamp = known(std::make_unique<QBInventoryItem>(u"Lamp"_s, u"L"_s, 0, Decimal(), 0, 0), "I1");
    auto made = std::make_unique<QBBOM>(u"Lamp kit"_s, 4);
    made->setOutputItem(lamp);
    QBBOM* kit = known(std::move(made), "B1");
    // The line has a server id of its own, so the server has to be told when it goes; the end of
    // the test depends on that.
    QBBOMItem* line = known(std::make_unique<QBBOMItem>(Decimal(2)), "L1");
    line->setBom(kit);
    ASSERT_TRUE(context().save().ok());

    const FieldReaders stored{
        {u"output_quantity"_s, [&] { return QString::number(kit->outputQuantity()); }},
        {u"output_item_id"_s, [&] { return kit->outputItem() ? kit->outputItem()->name() : u"none"_s; }},
        {u"bom_description"_s, [&] { return itemTextOrNone(kit->bomDescription()); }},
    };
    // Output quantity takes whole numbers only: 2.5 and an empty text keep 4, and +3 gives 3. An
    // output item id that matches no item clears the link instead of keeping the old one.
    applyCases("boms", "B1", stored,
               {
                   {"output_quantity", "2.5", u"4"_s},
                   {"output_quantity", "", u"4"_s},
                   {"output_quantity", "+3", u"3"_s},
                   {"bom_description", "", u""_s},
                   {"output_item_id", "I1", u"Lamp"_s},
                   {"output_item_id", "I404", u"none"_s},
               });
    // The same refused texts on a new bill, where there is no earlier value to keep. The quantity
    // is then 1, just as for B4, which sends no quantity at all.
    apply({change("boms", "create", "B2", {{u"output_quantity"_s, u"2.5"_s}}),
           change("boms", "create", "B3", {{u"output_quantity"_s, u""_s}}),
           change("boms", "create", "B4", {{u"name"_s, u"Shade"_s}})});
    for (const char* serverId : {"B2", "B3", "B4"}) {
        const auto* bom = static_cast<QBBOM*>(sync.fetchByServerId(QBBOM::entity(), QString::fromLatin1(serverId),
                                                                    context()));
        ASSERT_NE(bom, nullptr);
        EXPECT_EQ(bom->outputQuantity(), 1) << serverId;
        EXPECT_EQ(bom->bomDescription(), std::nullopt);
    }

    // The bill goes by the server's own deletion, while its line was known and in sync; only the
    // line is left to be reported from here.
    apply({change("boms", "delete", "B1")});
    ASSERT_TRUE(context().save().ok());
    // The line the server holds lets go of its bill and goes to the server
    // as a deletion of its own.
    EXPECT_EQ(line->bom(), nullptr);
    EXPECT_EQ(line->syncStatusRaw(), u"deleted"_s);
    EXPECT_FALSE(lamp->isDeleted());
}
