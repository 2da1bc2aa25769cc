/*
 * Runs imports of remote rows through the shared integration service against a temporary SQLite
 * store, then checks what the store holds afterwards. A test builds rows, creates and saves local
 * items, runs the import to its end and reads the items back through a reopened store, so the
 * checks see saved data and not objects left in memory. The service is one instance for the whole
 * process: the fixture attaches the store's container before each test and detaches it after. Each
 * reopening brings a new container and context, so the service must be attached again before the
 * next import and earlier item pointers must be dropped.
 */
#include "SyncBackend.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Models/SyncStatus.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/SqliteConnection.h"
#include "Services/Integrations/IntegrationService.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Name and SKU are derived from the id, so a check can tell which row an item came from: id "42"
// gives "Remote 42" and "SKU-42". An empty quantity means the remote side gave no count, which the
// import treats differently from 0.
ImportPreviewItem importRow(const QString& id, const QString& source, std::optional<qint64> quantity = std::nullopt)
{
    ImportPreviewItem row;
    row.id = id;
    row.name = u"Remote "_s + id;
    row.sku = u"SKU-"_s + id;
    row.quantity = quantity;
    row.source = source;
    return row;
}

// Shopify rows carry the variant id as decimal text, and the import reads the number back from it:
// 42 travels as "42" and ends up as the item's variant id 42.
ImportPreviewItem shopifyRow(qint64 variantId, std::optional<qint64> quantity = std::nullopt)
{
    return importRow(QString::number(variantId), u"shopify"_s, quantity);
}

// Makes the store's `failing`-th query for items by one field fail, as a
// read of a damaged or busy store would: SQLite stops it mid-statement.
class FailingItemLookup {
public:
    // Both hooks hold a pointer to this object, so it has to stay where it is while they are set.
    // The field name is kept as a bare pointer and must outlive the object, as a string literal
    // does.
    FailingItemLookup(ModelContainer& container, const char* field, int failing)
        : m_db(container.connection().handle()), m_field(field), m_failing(failing)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &FailingItemLookup::traced, this);
        // The interval of 1 makes SQLite call the handler at virtually each step of its virtual
        // machine, so even a short query is stopped before it can finish. A larger interval could
        // let a small lookup slip through.
        sqlite3_progress_handler(m_db, 1, &FailingItemLookup::progress, this);
    }
    ~FailingItemLookup()
    {
        // Both hooks are taken off before the object dies; the connection lives on and would
        // otherwise call back with a dangling pointer.
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    }

private:
    static int traced(unsigned, void* self, void* statement, void*)
    {
        auto* lookup = static_cast<FailingItemLookup*>(self);
        // This is the statement's text with its placeholders still in it, so a bound value can't
        // be mistaken for the field name.
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        // Only the text from WHERE onwards is searched for the field. A statement that names the
        // column just in its column list is therefore not counted as a lookup by it.
        const char* condition = sql && std::strstr(sql, "QBInventoryItem") ? std::strstr(sql, "WHERE") : nullptr;
        if (condition && std::strstr(condition, lookup->m_field))
            ++lookup->m_seen;
        return 0;
    }
    static int progress(void* self)
    {
        const auto* lookup = static_cast<FailingItemLookup*>(self);
        // A non-zero return makes SQLite interrupt the running statement. The count stays at the
        // failing number until another matching query starts, so other statements run on this
        // connection in the meantime are interrupted too.
        return lookup->m_seen == lookup->m_failing ? 1 : 0;
    }

    sqlite3* m_db;
    const char* m_field;
    int m_failing;
    // Counts matching statements as they start, from 1 for the first, so a failing number of 3
    // lets two lookups pass.
    int m_seen = 0;
};

// The shared service over a store of its own, at a fixed time, for one test.
class IntegrationImport : public ::testing::Test {
protected:
    void SetUp() override { service().setModelContainer(&store.container()); }
    // The store is a member and is destroyed after this runs, so the service must let go of its
    // container here.
    void TearDown() override { service().setModelContainer(nullptr); }

    static IntegrationService& service() { return IntegrationService::shared(); }
    ModelContext& context() { return store.context(); }

    // The item is only created in the context; a test sets further fields and then calls save().
    // The 3 is the unit cost, which the Google test relies on when a row brings no cost of its
    // own.
    QBInventoryItem* item(const QString& name, const QString& sku, qint64 quantity)
    {
        return context().create<QBInventoryItem>(name, sku, quantity, Decimal(3), 0, 0);
    }
    void save() { ASSERT_TRUE(context().save().ok()); }

    // Blocks until the import coroutine has finished while still running the event loop, so tests
    // can check the result and the store on the next line.
    SyncResult import(const QList<ImportPreviewItem>& rows, const QString& provider)
    {
        return QCoro::waitFor(service().importSelectedItems(rows, provider));
    }

    // The live items as the store holds them, in store order.
    QList<QBInventoryItem*> storedItems()
    {
        store.reopen();
        // The service still points at the container from before the reopening and needs the new
        // one before the next import.
        service().setModelContainer(&store.container());
        return context().fetch<QBInventoryItem>().value();
    }

    TempStore store;
    // Time stands still unless a test advances it, which lets timestamps be compared for equality
    // instead of within a tolerance.
    FixedClock clock{QDateTime::fromSecsSinceEpoch(1'772'355'600, Qt::UTC)};
};

}

// The container is checked before the selection: even a row that is not ticked, which would
// otherwise be a successful import of nothing, ends in the error.
TEST_F(IntegrationImport, WithoutAContainerItFailsWhateverIsSelected)
{
    service().setModelContainer(nullptr);
    for (bool selected : {false, true}) {
        ImportPreviewItem row = shopifyRow(1);
        row.selected = selected;
        const SyncResult result = import({row}, u"shopify"_s);
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.errors, QStringList{u"Model container not available"_s});
        EXPECT_EQ(result.integration, u"Shopify"_s);
    }
}

// Provider keys are compared exactly, so "Shopify" with a capital is unknown. Both this and an
// empty selection count as success with nothing pulled, and neither stamps the last pull.
TEST_F(IntegrationImport, NothingSelectedOrAnUnknownProviderChangesNothingAndSucceeds)
{
    context().create<QBSyncConfig>(u"shopify"_s);
    save();
    ImportPreviewItem unticked = shopifyRow(7, 5);
    unticked.selected = false;
    const SyncResult none = import({unticked}, u"shopify"_s);
    EXPECT_TRUE(none.success);
    EXPECT_EQ(none.itemsPulled, 0);
    EXPECT_EQ(none.summary(), u"Shopify sync complete"_s);

    const SyncResult unknown = import({shopifyRow(7, 5)}, u"Shopify"_s);
    EXPECT_TRUE(unknown.success);
    EXPECT_EQ(unknown.itemsPulled, 0);
    EXPECT_TRUE(storedItems().isEmpty());
    EXPECT_FALSE(context().fetch<QBSyncConfig>().value().constFirst()->lastPullAt());
}

// The rule is local count plus (remote minus baseline), held between 0 and the largest 64-bit
// value, after which the remote count becomes the new baseline. With 7 here, a baseline of 10 and
// a remote count of 12 this gives 7 + 2 = 9.
TEST_F(IntegrationImport, StockMovesByTheRemoteChangeSinceTheBaselineNeverBelowZero)
{
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    struct Case {
        const char* name;
        qint64 quantity;
        std::optional<qint64> baseline;
        std::optional<qint64> remote;
        qint64 expectedQuantity;
        std::optional<qint64> expectedBaseline;
    };
    // The second case would reach 3 + (0 - 10) = -7 and stops at 0. Without a baseline there is no
    // change to measure, so the count stays 7 and 12 is only recorded; without a remote count
    // neither value moves. The last case adds the largest value to one less than itself and must
    // stop at the limit instead of wrapping round.
    const Case cases[] = {
        {"remote rose by 2 since the baseline", 7, 10, 12, 9, 12},
        {"remote fell below what was sold here", 3, 10, 0, 0, 0},
        {"remote unchanged", 7, 10, 10, 7, 10},
        {"no baseline yet", 7, std::nullopt, 12, 7, 12},
        {"no remote count", 7, 10, std::nullopt, 7, 10},
        {"a change past 64 bits stops at the largest count", kMost - 1, 0, kMost, kMost, kMost},
    };
    for (const Case& c : cases) {
        for (const QString& provider : {u"shopify"_s, u"square"_s}) {
            QBInventoryItem* local = item(u"Mug"_s, u"MUG"_s, c.quantity);
            ImportPreviewItem row = importRow(u"V1"_s, provider, c.remote);
            if (provider == u"shopify") {
                // A Shopify id has to be a number, so "V1" is replaced by the variant id given to
                // the item. The Square row keeps "V1" and has no variation id set, so it is
                // matched through its own id.
                row.id = u"501"_s;
                local->setShopifyVariantId(501);
                local->setLastShopifySyncedQty(c.baseline);
            } else {
                local->setSquareVariationId(u"V1"_s);
                local->setLastSquareSyncedQty(c.baseline);
            }
            save();
            // The second round shows that importing the same row again changes nothing: the
            // baseline now equals the remote count, so the first case computes 9 + (12 - 12) = 9.
            for (int round = 1; round <= 2; ++round) {
                const SyncResult result = import({row}, provider);
                ASSERT_TRUE(result.success) << c.name;
                EXPECT_EQ(result.itemsPulled, 1);
                const QBInventoryItem* stored = storedItems().constFirst();
                EXPECT_EQ(stored->quantity(), c.expectedQuantity) << c.name << " " << provider.toStdString();
                const auto baseline =
                    provider == u"shopify" ? stored->lastShopifySyncedQty() : stored->lastSquareSyncedQty();
                EXPECT_EQ(baseline, c.expectedBaseline) << c.name << ", round " << round;
            }
            // Read first: reading opens the store anew, and with it a new context.
            QBInventoryItem* imported = storedItems().constFirst();
            // Each turn reads its item as the first one in the store, so this one has to go before
            // the next is created.
            context().remove(imported);
            save();
        }
    }
}

// The second row must find the item the first one made within the same import, or the variant
// would be stored twice. The update replaces the price, keeps name and SKU, and leaves the barcode
// and product ids alone because the second row brings none.
TEST_F(IntegrationImport, AShopifyRowCreatesTheItemASecondRowOfItsVariantUpdates)
{
    ImportPreviewItem first = shopifyRow(42, 5);
    first.price = Decimal::fromString(u"19.99");
    first.barcode = u"0123"_s;
    first.shopifyProductId = 9;
    first.shopifyInventoryItemId = 77;
    ImportPreviewItem second = shopifyRow(42, 8);
    second.name = u"Renamed"_s;
    second.price = Decimal(21);

    const SyncResult result = import({first, second}, u"shopify"_s);
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.itemsPulled, 2);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_TRUE(result.warnings.isEmpty());
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 1);
    const QBInventoryItem* made = items.constFirst();
    EXPECT_EQ(made->name(), u"Remote 42"_s) << "an update keeps the name";
    EXPECT_EQ(made->sku(), u"SKU-42"_s);
    EXPECT_EQ(made->quantity(), 8) << "5 as the baseline, moved by the second row's +3";
    EXPECT_EQ(made->lastShopifySyncedQty(), 8);
    EXPECT_EQ(made->salePrice(), Decimal(21));
    EXPECT_EQ(made->unitCost(), Decimal(0));
    EXPECT_EQ(made->barcode(), u"0123"_s);
    EXPECT_EQ(made->shopifyVariantId(), 42);
    EXPECT_EQ(made->shopifyProductId(), 9);
    EXPECT_EQ(made->shopifyInventoryItemId(), 77);
    EXPECT_TRUE(made->isShopifyImport());
    EXPECT_TRUE(made->syncToShopify());
    EXPECT_FALSE(made->syncToSquare());
    // The second row's update does not turn the status into Modified: an item that is new here
    // stays Created.
    EXPECT_EQ(made->syncStatus(), SyncStatus::Created);
    // The import gives a new item an internal SKU of its own: "QB-" followed by eight upper-case
    // hexadecimal digits.
    EXPECT_TRUE(QRegularExpression(u"^QB-[0-9A-F]{8}$"_s).match(made->internalSku().value_or(QString())).hasMatch());
}

// "x1" yields no variant id, and the lamp has none either. Two missing ids must not count as a
// match, or the lamp would take over the price of 99.
TEST_F(IntegrationImport, AShopifyRowWhoseIdIsNoNumberCreatesAnUnlinkedItemAndTouchesNoOther)
{
    QBInventoryItem* local = item(u"Lamp"_s, u"L-1"_s, 4);
    local->setSalePrice(Decimal(10));
    save();
    ImportPreviewItem row = importRow(u"x1"_s, u"shopify"_s, 30);
    row.price = Decimal(99);

    const SyncResult result = import({row}, u"shopify"_s);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.itemsPulled, 1);
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->quantity(), 4);
    EXPECT_EQ(items[0]->salePrice(), Decimal(10));
    EXPECT_FALSE(items[0]->lastShopifySyncedQty());
    EXPECT_EQ(items[1]->name(), u"Remote x1"_s);
    EXPECT_EQ(items[1]->quantity(), 30);
    EXPECT_FALSE(items[1]->shopifyVariantId());
    EXPECT_TRUE(items[1]->isShopifyImport());
}

TEST_F(IntegrationImport, AMatchedItemKeepsWhatTheImportDoesNotOwn)
{
    auto* category = context().create<QBCategory>(u"Kitchen"_s);
    QBInventoryItem* local = item(u"Mug"_s, u"MUG"_s, 5);
    local->setCategory(category);
    local->setShopifyVariantId(501);
    local->setShopifyProductId(1);
    local->setShopifyInventoryItemId(2);
    local->setBarcode(u"OLD"_s);
    // An empty internal SKU counts as missing and is replaced. That is the one change this import
    // makes to the item's data, and it alone moves the status from synced to Modified.
    local->setInternalSku(u""_s);
    local->setSyncStatusRaw(u"synced"_s);
    save();
    // Kept as a value, since the item pointer is not usable once the store has been reopened. The
    // clock then moves on by 60,000 ms, so the new stamps must be exactly one minute later.
    const QDateTime before = local->updatedAt();
    clock.advance(60'000);

    ImportPreviewItem row = shopifyRow(501);
    row.name = u"Other"_s;
    row.sku = u"OTHER"_s;
    row.barcode = u"NEW"_s;
    row.importBarcode = false;
    // The item already has product id 1 and inventory id 2, and those win over the 11 and 22 of
    // the row.
    row.shopifyProductId = 11;
    row.shopifyInventoryItemId = 22;
    ASSERT_TRUE(import({row}, u"shopify"_s).success);

    const QBInventoryItem* stored = storedItems().constFirst();
    EXPECT_EQ(stored->name(), u"Mug"_s);
    EXPECT_EQ(stored->sku(), u"MUG"_s);
    EXPECT_EQ(stored->syncStatus(), SyncStatus::Modified) << "given an internal SKU, so cloud sync sends it";
    ASSERT_NE(stored->category(), nullptr);
    EXPECT_EQ(stored->category()->name(), u"Kitchen"_s);
    EXPECT_EQ(stored->barcode(), u"OLD"_s) << "the row's barcode switch was off";
    EXPECT_EQ(stored->shopifyProductId(), 1);
    EXPECT_EQ(stored->shopifyInventoryItemId(), 2);
    EXPECT_FALSE(stored->isShopifyImport());
    EXPECT_FALSE(stored->syncToShopify());
    EXPECT_EQ(stored->quantity(), 5);
    EXPECT_TRUE(stored->internalSku().value_or(QString()).startsWith(u"QB-"_s)) << "an empty one is replaced";
    EXPECT_EQ(stored->updatedAt(), before.addMSecs(60'000));
    EXPECT_EQ(stored->lastModifiedLocally(), before.addMSecs(60'000));
}

// A Square row without a SKU gets "SQ-" plus the last eight characters of its id: "ABCDEFGHIJKL"
// becomes "SQ-EFGHIJKL", while the shorter "XY" is used whole. A missing catalog item id falls
// back to the row's id, but a missing variation id stays empty.
TEST_F(IntegrationImport, ASquareRowWithoutSkuOrVariationIdIsKeyedByItsId)
{
    ImportPreviewItem row = importRow(u"ABCDEFGHIJKL"_s, u"square"_s, 6);
    row.sku = QString();
    row.barcode = u""_s;
    ImportPreviewItem shortId = importRow(u"XY"_s, u"square"_s);
    shortId.sku = QString();
    shortId.squareCatalogItemId = u"ITEM-1"_s;
    shortId.squareVariationId = u"VAR-1"_s;

    const SyncResult result = import({row, shortId}, u"square"_s);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.integration, u"Square"_s);
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->sku(), u"SQ-EFGHIJKL"_s);
    EXPECT_EQ(items[0]->quantity(), 6);
    EXPECT_EQ(items[0]->lastSquareSyncedQty(), 6);
    EXPECT_EQ(items[0]->squareCatalogItemId(), u"ABCDEFGHIJKL"_s);
    EXPECT_FALSE(items[0]->squareVariationId());
    EXPECT_FALSE(items[0]->barcode()) << "an empty barcode is never copied";
    EXPECT_TRUE(items[0]->isSquareImport());
    EXPECT_TRUE(items[0]->syncToSquare());
    EXPECT_EQ(items[1]->sku(), u"SQ-XY"_s);
    // A new item from a row without a count starts at 0 with a baseline of 0, so the later row
    // with 9 moves it by 9.
    EXPECT_EQ(items[1]->quantity(), 0);
    EXPECT_EQ(items[1]->lastSquareSyncedQty(), 0);
    EXPECT_EQ(items[1]->squareCatalogItemId(), u"ITEM-1"_s);
    EXPECT_EQ(items[1]->squareVariationId(), u"VAR-1"_s);
    EXPECT_NE(items[0]->internalSku(), items[1]->internalSku()) << "each item draws its own";

    // Matched afterwards by the variation id, whatever the row's own id.
    ImportPreviewItem again = importRow(u"OTHER"_s, u"square"_s, 9);
    again.squareVariationId = u"VAR-1"_s;
    again.price = Decimal(4);
    ASSERT_TRUE(import({again}, u"square"_s).success);
    EXPECT_EQ(storedItems().size(), 2);
    EXPECT_EQ(storedItems()[1]->quantity(), 9) << "moved by the remote change since its baseline of 0";
    EXPECT_EQ(storedItems()[1]->salePrice(), Decimal(4));
}

TEST_F(IntegrationImport, AGoogleRowMatchesByInternalSkuThenSkuAndSetsItsFiguresOutright)
{
    QBInventoryItem* byInternal = item(u"Bolt"_s, u"B-1"_s, 50);
    byInternal->setInternalSku(u"QB-BOLT"_s);
    QBInventoryItem* bySku = item(u"Nut"_s, u"N-1"_s, 40);
    // The baseline is there to tell the two rules apart: merging would give 40 + (3 - 10) = 33,
    // whereas a Google row sets its 3 directly.
    bySku->setLastShopifySyncedQty(10);
    save();

    ImportPreviewItem bolt = importRow(u"google-row-0"_s, u"google"_s, 7);
    bolt.internalSku = u"QB-BOLT"_s;
    // This SKU belongs to the nut, the internal SKU to the bolt. The internal one is looked up
    // first, so the row must change the bolt and not the nut.
    bolt.sku = u"N-1"_s;
    bolt.unitCost = Decimal::fromString(u"0.25");
    ImportPreviewItem nut = importRow(u"google-row-1"_s, u"google"_s, 3);
    // No item has this internal SKU, so the lookup goes on to the plain SKU and finds the nut.
    nut.internalSku = u"QB-NONE"_s;
    nut.sku = u"N-1"_s;
    // With neither an internal SKU nor a SKU there is nothing to match or create by; the row is
    // left out of the count without failing the import.
    ImportPreviewItem skipped = importRow(u"google-row-2"_s, u"google"_s, 3);
    skipped.sku = QString();
    ImportPreviewItem made = importRow(u"google-row-4"_s, u"google"_s);
    made.internalSku = u"QB-NEW"_s;
    made.unitCost = Decimal(2);

    const SyncResult result = import({bolt, nut, skipped, made}, u"google"_s);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.integration, u"Google"_s);
    EXPECT_EQ(result.itemsPulled, 3) << "the row without a match or a SKU is passed over";
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->quantity(), 7);
    EXPECT_EQ(items[0]->unitCost(), *Decimal::fromString(u"0.25"));
    EXPECT_EQ(items[1]->quantity(), 3) << "set outright, no merge against any baseline";
    // The nut's row carries no cost, so the 3 the item was created with stays.
    EXPECT_EQ(items[1]->unitCost(), Decimal(3));
    EXPECT_EQ(items[2]->sku(), u"SKU-google-row-4"_s);
    EXPECT_EQ(items[2]->unitCost(), Decimal(2));
    EXPECT_FALSE(items[2]->internalSku()) << "the row's internal SKU is not copied";
    EXPECT_TRUE(items[2]->syncToGoogle());
}

TEST_F(IntegrationImport, ASuccessfulImportStampsItsProvidersLastPull)
{
    // The provider key "google" and the name of its settings row, "google_sheets", differ, so the
    // import has to translate one into the other to find the row to stamp.
    context().create<QBSyncConfig>(u"google_sheets"_s);
    context().create<QBSyncConfig>(u"shopify"_s);
    save();
    ASSERT_TRUE(import({importRow(u"google-row-0"_s, u"google"_s)}, u"google"_s).success);

    store.reopen();
    for (const QBSyncConfig* settings : context().fetch<QBSyncConfig>().value()) {
        if (settings->integrationName() == u"google_sheets")
            EXPECT_EQ(settings->lastPullAt(), Clock::now());
        else
            EXPECT_FALSE(settings->lastPullAt()) << settings->integrationName().toStdString();
    }
    // The loop above needed only the context, but the next import goes through the service, which
    // must first be given the reopened container.
    service().setModelContainer(&store.container());
    ASSERT_TRUE(import({importRow(u"V9"_s, u"square"_s)}, u"square"_s).success);
    EXPECT_EQ(context().fetchCount<QBSyncConfig>().value(), 2) << "no row is made for a provider without one";
}

// An import is stored as a whole or not at all. The count still reports the rows handled before
// the failure, here two of five, though none of them was kept.
TEST_F(IntegrationImport, AFailedLookupStoresNoneOfTheRowsAndSaysHowFarItGot)
{
    QList<ImportPreviewItem> rows;
    for (qint64 variant = 1; variant <= 5; ++variant)
        rows.append(shopifyRow(variant, variant));
    SyncResult result;
    {
        // Each row makes one query by variant id, so failing the third one stops the import at the
        // third row. The inner scope removes the hooks before the checks below read from the same
        // store.
        const FailingItemLookup failing(store.container(), "shopifyVariantId", 3);
        result = import(rows, u"shopify"_s);
    }
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPulled, 2);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.constFirst().startsWith(u"Import failed: "_s)) << result.errors.constFirst().toStdString();
    EXPECT_GT(result.errors.constFirst().size(), QStringLiteral("Import failed: ").size());
    // The two items already made in memory must be discarded as well; left in the context, they
    // would be written by the next save.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_TRUE(storedItems().isEmpty());
}

TEST_F(IntegrationImport, AFailedSaveStoresNothingAndLeavesNothingBehind)
{
    context().create<QBSyncConfig>(u"shopify"_s);
    save();
    // The trigger refuses only inserts of items, so the lookups succeed and the failure comes at
    // the save, after both rows have been handled. That is why the count is 2 although nothing is
    // stored.
    ASSERT_TRUE(store.container()
                    .connection()
                    .execute(u"CREATE TRIGGER refuseItems BEFORE INSERT ON QBInventoryItem "
                             "BEGIN SELECT RAISE(ABORT, 'no room for items'); END"_s)
                    .ok());

    const SyncResult result = import({shopifyRow(1, 1), shopifyRow(2, 2)}, u"shopify"_s);
    // The trigger belongs to the database schema and would outlast the import, so it is dropped
    // before any result is checked.
    ASSERT_TRUE(store.container().connection().execute(u"DROP TRIGGER refuseItems"_s).ok());
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPulled, 2);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.constFirst().startsWith(u"Import failed: "_s));
    EXPECT_TRUE(result.errors.constFirst().contains(u"no room for items"_s)) << result.errors.constFirst().toStdString();
    EXPECT_FALSE(context().hasChanges());
    EXPECT_TRUE(storedItems().isEmpty());
    // The last-pull stamp is lost together with the items, so a failed import does not look like a
    // completed pull.
    EXPECT_FALSE(context().fetch<QBSyncConfig>().value().constFirst()->lastPullAt());
}

namespace {

// One provider's row for an item: the key its import looks the item up by
// set on the item, the same key on the row.
struct KeyedRow {
    const char* provider;
    // Puts on an item the ids that its provider's row carries for matching. The caller still has
    // to save the item before importing.
    std::function<void(QBInventoryItem&)> key;
    ImportPreviewItem row;
};

// One row each for Shopify, Square and Google, with a count of 8 and a price of 14, for tests that
// must hold for all three providers.
QList<KeyedRow> keyedRows()
{
    ImportPreviewItem shopify = shopifyRow(501, 8);
    shopify.shopifyProductId = 11;
    shopify.shopifyInventoryItemId = 22;
    ImportPreviewItem square = importRow(u"VAR-1"_s, u"square"_s, 8);
    square.squareCatalogItemId = u"ITEM-1"_s;
    square.squareVariationId = u"VAR-1"_s;
    ImportPreviewItem google = importRow(u"google-row-0"_s, u"google"_s, 8);
    google.internalSku = u"QB-00000001"_s;
    google.sku = u"MUG"_s;
    // The loop goes over pointers in order to change the rows themselves, and it has to run before
    // the list below copies them.
    for (ImportPreviewItem* row : {&shopify, &square, &google})
        row->price = Decimal(14);
    return {
        {"shopify",
         [](QBInventoryItem& item) {
             item.setShopifyVariantId(501);
             // These equal the ids on the row, so importing it has no missing id to fill in on the
             // item.
             item.setShopifyProductId(11);
             item.setShopifyInventoryItemId(22);
         },
         shopify},
        {"square", [](QBInventoryItem& item) { item.setSquareVariationId(u"VAR-1"_s); }, square},
        {"google", [](QBInventoryItem& item) { item.setInternalSku(u"QB-00000001"_s); }, google},
    };
}

}

// Shopify and Square rows come in as a new item beside the deleted one, because the product still
// exists in the shop. In all three cases the deleted item keeps its count, status and timestamp.
TEST_F(IntegrationImport, ARowWhoseOnlyMatchIsADeletedItemNeverBringsItBack)
{
    for (const KeyedRow& keyed : keyedRows()) {
        const QString provider = QString::fromLatin1(keyed.provider);
        QBInventoryItem* gone = item(u"Mug"_s, u"MUG"_s, 5);
        keyed.key(*gone);
        gone->setSyncStatusRaw(u"deleted"_s);
        save();
        const QDateTime deletedAt = gone->updatedAt();
        // With the clock moved on, any write to the deleted item would show as a later timestamp.
        clock.advance(60'000);

        const SyncResult result = import({keyed.row}, provider);
        ASSERT_TRUE(result.success) << keyed.provider;
        // A worksheet row keeps the key of the item deleted here: it is that
        // item's row, and nothing is made of it.
        const bool google = provider == u"google";
        EXPECT_EQ(result.itemsPulled, google ? 0 : 1) << keyed.provider;

        store.reopen();
        service().setModelContainer(&store.container());
        const QList<QBInventoryItem*> all = context().fetch<QBInventoryItem>().value();
        // This fetch includes deleted items: Google leaves the deleted one alone, the others have
        // it plus the new item.
        ASSERT_EQ(all.size(), google ? 1 : 2) << keyed.provider;
        const QBInventoryItem* tombstone = all.constFirst();
        EXPECT_EQ(tombstone->syncStatus(), SyncStatus::Deleted) << keyed.provider;
        EXPECT_EQ(tombstone->quantity(), 5) << keyed.provider;
        EXPECT_EQ(tombstone->updatedAt(), deletedAt) << keyed.provider;
        const QBInventoryItem* back = all.constLast();
        if (google) {
            context().remove(all.constFirst());
            save();
            continue;
        }
        EXPECT_EQ(back->syncStatus(), SyncStatus::Created) << keyed.provider;
        EXPECT_EQ(back->quantity(), 8) << keyed.provider;
        EXPECT_EQ(back->salePrice(), Decimal(14)) << keyed.provider;
        if (provider == u"shopify") {
            EXPECT_EQ(back->shopifyVariantId(), 501);
            EXPECT_EQ(back->shopifyProductId(), 11);
            EXPECT_EQ(back->shopifyInventoryItemId(), 22);
        } else {
            EXPECT_EQ(back->squareVariationId(), u"VAR-1"_s);
            EXPECT_EQ(back->squareCatalogItemId(), u"ITEM-1"_s);
        }
        // The store is emptied for the next provider, whose checks expect its own deleted item to
        // come first.
        for (QBInventoryItem* made : all)
            context().remove(made);
        save();
    }
}

TEST_F(IntegrationImport, AnImportThatChangesASyncedItemMarksItModifiedAndCloudSyncSendsIt)
{
    SyncBackend backend;
    for (const KeyedRow& keyed : keyedRows()) {
        const QString provider = QString::fromLatin1(keyed.provider);
        const QString serverId = u"S-"_s + provider;
        QBInventoryItem* mug = item(u"Mug"_s, u"MUG"_s, 5);
        keyed.key(*mug);
        // Google's row is matched by its own internal SKU, so the item must take that one; the
        // others get a made-up value. Without any, the import would generate one and so mark the
        // item Modified even when nothing else changed.
        mug->setInternalSku(keyed.row.internalSku.value_or(u"QB-"_s + provider));
        mug->setSalePrice(Decimal(14));
        mug->setServerId(serverId);
        mug->setSyncStatusRaw(u"synced"_s);
        save();
        // Looks the item up by server id because the items of earlier turns stay in the store.
        // Each call reopens the store, so a pointer from an earlier call must not be used again.
        const auto stored = [&] {
            store.reopen();
            service().setModelContainer(&store.container());
            return context()
                .fetch(FetchDescriptor<QBInventoryItem>::where(
                    {FieldCondition::equal(QBInventoryItem::ServerId, serverId)}))
                .value()
                .constFirst();
        };

        // The same figures change nothing, and nothing is sent.
        ImportPreviewItem same = keyed.row;
        // The row's count of 8 differs from the item's 5 and would be a change for Google, which
        // sets counts directly. Without it the row brings only the price of 14 the item already
        // has.
        same.quantity.reset();
        ASSERT_TRUE(import({same}, provider).success) << keyed.provider;
        EXPECT_EQ(stored()->syncStatus(), SyncStatus::Synced) << keyed.provider;

        ImportPreviewItem cheaper = keyed.row;
        cheaper.price = Decimal(12);
        ASSERT_TRUE(import({cheaper}, provider).success) << keyed.provider;
        EXPECT_EQ(stored()->syncStatus(), SyncStatus::Modified) << keyed.provider;

        const Result<QList<CloudSyncChange>> changes = backend.sync.collectLocalChanges(context());
        ASSERT_TRUE(changes.ok()) << keyed.provider;
        const auto sent = std::find_if(changes.value().cbegin(), changes.value().cend(),
                                       [&](const CloudSyncChange& change) { return change.serverId == serverId; });
        // Items changed in earlier turns are still waiting to be sent, so the change is picked out
        // by server id and not by position.
        ASSERT_NE(sent, changes.value().cend()) << keyed.provider << " is not sent";
        EXPECT_EQ(sent->entity, u"inventory_items"_s) << keyed.provider;
        EXPECT_EQ(sent->action, u"update"_s) << keyed.provider;
        EXPECT_EQ(std::get<QString>(sent->data.value(u"sale_price"_s)), u"12"_s) << keyed.provider;
    }
}

// A shop whose products carry the SKUs of items it keeps here: each row
// takes the one unlinked item with its SKU, a SKU two items share comes in
// as a new item, and importing again makes nothing more.
TEST_F(IntegrationImport, ARowTakesTheOneUnlinkedItemOfItsSkuAndASharedSkuComesInNew)
{
    for (const QString& provider : {u"shopify"_s, u"square"_s}) {
        const bool shopify = provider == u"shopify";
        item(u"Mug"_s, u"M-1"_s, 15);
        item(u"Bowl A"_s, u"B-2"_s, 1);
        item(u"Bowl B"_s, u"B-2"_s, 2);
        // The cup already belongs to another variant, so its SKU may not link it again, although
        // it is the only item with that SKU.
        QBInventoryItem* elsewhere = item(u"Cup"_s, u"C-3"_s, 4);
        if (shopify)
            elsewhere->setShopifyVariantId(900);
        else
            elsewhere->setSquareVariationId(u"V-900"_s);
        save();
        QList<ImportPreviewItem> rows;
        for (const auto& [id, sku] : {std::pair{u"501"_s, u"M-1"_s}, {u"502"_s, u"B-2"_s}, {u"503"_s, u"C-3"_s}}) {
            ImportPreviewItem row = importRow(id, provider, 12);
            row.sku = sku;
            if (shopify) {
                row.shopifyProductId = 77;
                // Ids are offset by 1000, so row 501 carries inventory id 1501 and a mix-up of the
                // two ids would show.
                row.shopifyInventoryItemId = id.toLongLong() + 1000;
            } else {
                row.id = u"V-"_s + id;
                row.squareVariationId = row.id;
                row.squareCatalogItemId = u"ITEM-"_s + id;
            }
            rows.append(row);
        }

        for (int round = 1; round <= 2; ++round) {
            const SyncResult result = import(rows, provider);
            ASSERT_TRUE(result.success) << provider.toStdString();
            EXPECT_EQ(result.itemsPulled, 3);
            const QList<QBInventoryItem*> items = storedItems();
            // Four local items plus one new item each for B-2 and C-3. In the second round the
            // rows are found by the ids stored in the first, so the number stays at six.
            ASSERT_EQ(items.size(), 6) << provider.toStdString() << ", round " << round;
            const QBInventoryItem* mug = items[0];
            EXPECT_EQ(mug->quantity(), 15) << "a first link takes the count as its baseline";
            if (shopify) {
                EXPECT_EQ(mug->shopifyVariantId(), 501);
                EXPECT_EQ(mug->shopifyProductId(), 77);
                EXPECT_EQ(mug->shopifyInventoryItemId(), 1501);
                EXPECT_EQ(mug->lastShopifySyncedQty(), 12);
                EXPECT_FALSE(items[1]->shopifyVariantId() || items[2]->shopifyVariantId());
                EXPECT_EQ(items[4]->shopifyVariantId(), 502);
                EXPECT_EQ(items[5]->shopifyVariantId(), 503) << "C-3's one item stands for another variant";
            } else {
                EXPECT_EQ(mug->squareVariationId(), u"V-501"_s);
                EXPECT_EQ(mug->squareCatalogItemId(), u"ITEM-501"_s);
                EXPECT_EQ(mug->lastSquareSyncedQty(), 12);
                EXPECT_FALSE(items[1]->squareVariationId() || items[2]->squareVariationId());
                EXPECT_EQ(items[4]->squareVariationId(), u"V-502"_s);
                EXPECT_EQ(items[5]->squareVariationId(), u"V-503"_s);
            }
            EXPECT_EQ(items[4]->sku(), u"B-2"_s);
            EXPECT_EQ(items[5]->sku(), u"C-3"_s);
        }
        // The second provider checks items by position and expects six in all, so nothing of the
        // first may remain.
        for (QBInventoryItem* made : storedItems())
            context().remove(made);
        save();
    }
}

// A SKU made of "SHPFY-" and the row's own variant id is not used for linking, even though Odd is
// the one unlinked item that has it. The row comes in as a second item.
TEST_F(IntegrationImport, AShopifyRowsStandInSkuLinksNoItem)
{
    item(u"Odd"_s, u"SHPFY-42"_s, 3);
    save();
    ImportPreviewItem row = shopifyRow(42, 5);
    row.sku = u"SHPFY-42"_s;
    ASSERT_TRUE(import({row}, u"shopify"_s).success);
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items[0]->shopifyVariantId());
    EXPECT_EQ(items[1]->shopifyVariantId(), 42);
}
