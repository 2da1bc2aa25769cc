/*
 * Times work done through the store beside the same work in hand-written SQLite: counting
 * movements, reading the latest hundred, loading them all and inserting the shop's items. The
 * reading benchmarks open the shared shop file once, outside the loop; the inserting ones make a
 * new store for each iteration with the clock stopped. On the raw side rows are decoded into
 * RawTransaction, so that it too pays for strings, dates and decimals. Memory figures are gathered
 * on the store side only.
 */
#include "BenchStores.h"
#include "HeapProbe.h"
#include "ShopFixture.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QDateTime>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Peak and held memory of the timed work, measured outside the timing.
class MemoryCounters {
public:
    explicit MemoryCounters(benchmark::State& state) : m_state(state) {}
    ~MemoryCounters()
    {
        // Published on destruction, so the object has to be a local of the benchmark function,
        // where the state outlives it.
        m_state.counters["peak_MB"] = m_peak;
        m_state.counters["held_MB"] = m_held;
    }

    // Starts a new probe for this iteration. Call it with the clock running, as PauseTiming
    // expects; the clock runs again on return.
    void begin()
    {
        m_state.PauseTiming();
        m_probe.emplace();
        m_state.ResumeTiming();
    }
    // Needs a begin() before it, since the probe is dereferenced unchecked. The counters keep the
    // largest value over the iterations, not the last or the average.
    void end()
    {
        m_state.PauseTiming();
        m_peak = std::max(m_peak, m_probe->peakGrowthMB());
        m_held = std::max(m_held, m_probe->heapGrowthMB());
        m_state.ResumeTiming();
    }

private:
    benchmark::State& m_state;
    std::optional<HeapProbe> m_probe;
    double m_peak = 0;
    double m_held = 0;
};

// Opened as the store opens the file: the store's opening reads the whole
// file once for its damage check, and reads right after such a pass run
// measurably slower (a count of the transactions 3.5 ms without it, 6 ms
// with it, on either side), so the raw twin reads after the same pass.
sqlite3* openShopRaw()
{
    sqlite3* db = BenchStores::openRaw(ShopFixture::path());
    BenchStores::execRaw(db, "PRAGMA quick_check");
    return db;
}

// Both sides count once before the timed part: the first count after
// opening reads the table's pages into the connection's cache, which
// either side then has, so the ratio compares counting alone.
// What one count holds and peaks at is measured in that first count: the
// probe hands freed memory back to the system, which a timed count after it
// would pay for again, on this side only.
void BM_StoreTransactionCount(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    {
        const HeapProbe probe;
        benchmark::DoNotOptimize(container->mainContext().fetchCount<QBInventoryTransaction>().value());
        state.counters["peak_MB"] = probe.peakGrowthMB();
        state.counters["held_MB"] = probe.heapGrowthMB();
    }
    // Another untimed count, now that the probe is gone, so that the cost of taking memory back
    // from the system falls here and not in the first timed pass.
    benchmark::DoNotOptimize(container->mainContext().fetchCount<QBInventoryTransaction>().value());
    for (auto _ : state) {
        auto counted = container->mainContext().fetchCount<QBInventoryTransaction>();
        benchmark::DoNotOptimize(counted.value());
    }
}

qint64 rawTransactionCount(sqlite3* db)
{
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM QBInventoryTransaction", -1, &count, nullptr);
    // A count without GROUP BY gives exactly one row, so a single step is enough.
    sqlite3_step(count);
    const qint64 counted = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    return counted;
}

void BM_RawSqliteTransactionCount(benchmark::State& state)
{
    sqlite3* db = openShopRaw();
    benchmark::DoNotOptimize(rawTransactionCount(db));
    for (auto _ : state)
        benchmark::DoNotOptimize(rawTransactionCount(db));
    sqlite3_close(db);
}

// The screen's question "the latest hundred movements", in a fresh working
// context each time, so nothing is found already loaded.
void BM_StoreLatestTransactions(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    for (auto _ : state) {
        ModelContext context(*container);
        FetchDescriptor<QBInventoryTransaction> latest;
        latest.sortFields = {SortField::descendingBy(QBInventoryTransaction::TransactionDate)};
        latest.limit = 100;
        auto found = context.fetch(latest);
        benchmark::DoNotOptimize(found.value().size());
    }
}

// One member for each selected column, each owning its value, because SQLite's column pointers
// last only until the next step. Item and work order stay plain keys; no related record is loaded.
struct RawTransaction {
    qint64 id = 0;
    std::optional<QString> serverId;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    QString transactionTypeRaw;
    qint64 quantity = 0;
    Decimal unitCost, totalCost;
    std::optional<QString> reference, notes;
    QDateTime transactionDate, createdAt, updatedAt;
    std::optional<qint64> item, workOrder;
};

// Copies the text out of the row. A NULL column would come back as an empty string, so columns
// that may be NULL go through optionalText.
QString shopColumnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

std::optional<QString> optionalText(sqlite3_stmt* statement, int column)
{
    // The type is asked for before the value is read, as SQLite leaves it undefined after a
    // conversion. NULL becomes nullopt, while an empty text stays a present, empty string.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return std::nullopt;
    return shopColumnText(statement, column);
}

// Times are stored as milliseconds since 1970 in UTC. A NULL would read as 0, the start of 1970,
// which is why readTransaction checks lastSyncedAt first.
QDateTime columnTime(sqlite3_stmt* statement, int column)
{
    return QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(statement, column), Qt::UTC);
}

std::optional<qint64> optionalInteger(sqlite3_stmt* statement, int column)
{
    // Without this check a NULL link would read as key 0.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(statement, column);
}

// The column numbers 0 to 16 follow the order of kTransactionColumns; a column added or moved
// there has to be moved here as well.
RawTransaction readTransaction(sqlite3_stmt* row)
{
    RawTransaction t;
    t.id = sqlite3_column_int64(row, 0);
    t.serverId = optionalText(row, 1);
    t.syncStatusRaw = shopColumnText(row, 2);
    t.lastModifiedLocally = columnTime(row, 3);
    if (sqlite3_column_type(row, 4) != SQLITE_NULL)
        t.lastSyncedAt = columnTime(row, 4);
    t.syncVersion = sqlite3_column_int64(row, 5);
    t.transactionTypeRaw = shopColumnText(row, 6);
    t.quantity = sqlite3_column_int64(row, 7);
    // Text that does not parse gives a default Decimal, so one odd amount does not stop the read.
    t.unitCost = Decimal::fromString(shopColumnText(row, 8)).value_or(Decimal());
    t.totalCost = Decimal::fromString(shopColumnText(row, 9)).value_or(Decimal());
    t.reference = optionalText(row, 10);
    t.notes = optionalText(row, 11);
    t.transactionDate = columnTime(row, 12);
    t.createdAt = columnTime(row, 13);
    t.updatedAt = columnTime(row, 14);
    t.item = optionalInteger(row, 15);
    t.workOrder = optionalInteger(row, 16);
    return t;
}

const char* const kTransactionColumns =
    "SELECT _pk, serverId, syncStatusRaw, lastModifiedLocally, lastSyncedAt, syncVersion, "
    "transactionTypeRaw, quantity, unitCost, totalCost, reference, notes, transactionDate, createdAt, "
    "updatedAt, item, workOrder FROM QBInventoryTransaction";

// Appends `tail` straight to the SELECT, so a tail that is not empty must begin with a space. The
// loop ends at the first step that yields no row, whether from the end of the data or an error.
std::vector<RawTransaction> readTransactions(sqlite3* db, const QByteArray& tail)
{
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, QByteArray(kTransactionColumns + tail).constData(), -1, &select, nullptr);
    std::vector<RawTransaction> rows;
    while (sqlite3_step(select) == SQLITE_ROW)
        rows.push_back(readTransaction(select));
    sqlite3_finalize(select);
    return rows;
}

void readTransactionsEachIteration(benchmark::State& state, const QByteArray& tail)
{
    sqlite3* db = openShopRaw();
    // The connection is reused, but each pass prepares the statement again and also frees its rows
    // inside the timed part, as the store side drops its context there.
    for (auto _ : state) {
        auto rows = readTransactions(db, tail);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_close(db);
}

void BM_RawSqliteLatestTransactions(benchmark::State& state)
{
    // The fixture gives each movement its own time, so the key as second sort field settles no
    // ties in this shop; it only fixes the order should times ever coincide.
    readTransactionsEachIteration(state, " ORDER BY transactionDate DESC, _pk LIMIT 100");
}

// Bulk work in a working context: everything it loaded goes with it.
void BM_StoreWorkingContextDrop(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    MemoryCounters memory(state);
    double leftAfterDrop = 0;
    for (auto _ : state) {
        memory.begin();
        const size_t before = HeapProbe::heapInUse();
        {
            ModelContext context(*container);
            auto all = context.fetch<QBInventoryTransaction>();
            benchmark::DoNotOptimize(all.value().size());
        }
        // Converted to double before subtracting, because the unsigned difference would wrap if
        // the heap had shrunk. A shrunken heap leaves the counter at its starting 0.
        leftAfterDrop = std::max(leftAfterDrop, (double(HeapProbe::heapInUse()) - double(before)) / (1024.0 * 1024.0));
        memory.end();
    }
    state.counters["left_MB"] = leftAfterDrop;
}

void BM_StoreWorkingContextMakeAndDrop(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    for (auto _ : state) {
        // Nothing is fetched, so this is the bare cost of a context, the part that
        // BM_StoreLatestTransactions also pays in each iteration. Passing the address on keeps the
        // compiler from dropping the unused object.
        ModelContext context(*container);
        benchmark::DoNotOptimize(&context);
    }
}

void BM_RawSqliteWorkingContextDrop(benchmark::State& state)
{
    // The empty tail selects all 1,000,000 movements.
    readTransactionsEachIteration(state, "");
}

void BM_StoreItemInsertSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshPath());
        state.ResumeTiming();
        // Making the names, prices and pictures is timed along with the save, and the raw twin
        // likewise builds its values inside the timed part.
        ShopFixture::insertItems(container->mainContext());
        if (!container->mainContext().save())
            std::abort();
        state.PauseTiming();
        // Closing the store is kept off the clock.
        container.reset();
        state.ResumeTiming();
    }
}

// The same items, values made the same way, written with hand-made SQL into
// a store of the same schema (indexes and foreign keys included).
void BM_RawSqliteItemInsertSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = BenchStores::freshPath();
        // Opening and closing the store once creates the tables, so the raw connection finds the
        // schema in place.
        BenchStores::openStore(path).reset();
        sqlite3* db = BenchStores::openRaw(path);
        // Foreign keys are a setting of the connection, not of the file, and SQLite ignores a
        // change to it inside a transaction, so it comes before BEGIN.
        BenchStores::execRaw(db, "PRAGMA foreign_keys = ON");
        state.ResumeTiming();
        sqlite3_stmt* category = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO QBCategory (_pk, serverId, name, createdAt, updatedAt, syncStatusRaw, "
                           "lastModifiedLocally, lastSyncedAt, syncVersion) VALUES (?, NULL, ?, ?, ?, 'created', ?, NULL, 0)",
                           -1, &category, nullptr);
        sqlite3_stmt* item = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO QBInventoryItem (_pk, serverId, syncStatusRaw, lastModifiedLocally, "
                           "lastSyncedAt, syncVersion, syncSnapshot, name, sku, internalSku, barcode, "
                           "itemDescription, location, type, quantity, unitCost, salePrice, reorderPoint, "
                           "reorderQuantity, unitOfMeasure, unitsPerPackage, isSerialized, isWholesale, "
                           "isManufactured, isComponent, syncToSquare, syncToGoogle, componentData, "
                           "squareCatalogItemId, squareVariationId, isSquareImport, linkedToLocalItemId, "
                           "syncToShopify, shopifyProductId, shopifyVariantId, shopifyInventoryItemId, "
                           "isShopifyImport, lastSquareSyncedQty, lastShopifySyncedQty, imageData, createdAt, "
                           "updatedAt, category, subcategory, wholesaleLinkedItem) VALUES (?, NULL, ?, ?, NULL, 0, "
                           "NULL, ?, ?, ?, NULL, NULL, ?, NULL, ?, ?, ?, 5, 20, 'each', 1, 0, 0, 0, 0, 0, 0, "
                           "NULL, NULL, NULL, 0, NULL, 0, NULL, NULL, NULL, 0, NULL, NULL, ?, ?, ?, ?, NULL, NULL)",
                           -1, &item, nullptr);
        BenchStores::execRaw(db, "BEGIN IMMEDIATE");
        const auto bindText = [](sqlite3_stmt* statement, int index, const QString& text) {
            const QByteArray utf8 = text.toUtf8();
            // The bytes belong to this lambda and are gone when it returns, before the statement
            // is stepped, so SQLite has to take its own copy.
            sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        };
        // Categories go first with keys 1 to 200, because the items' foreign keys point at them
        // and are checked at each insert.
        for (int i = 0; i < ShopFixture::kCategories; ++i) {
            const qint64 now = Clock::now().toMSecsSinceEpoch();
            sqlite3_bind_int64(category, 1, i + 1);
            bindText(category, 2, BenchStores::categoryName(i));
            // Parameters 3 to 5 are createdAt, updatedAt and lastModifiedLocally, all given the
            // same moment.
            for (int column = 3; column <= 5; ++column)
                sqlite3_bind_int64(category, column, now);
            sqlite3_step(category);
            sqlite3_reset(category);
        }
        for (int i = 0; i < ShopFixture::kItems; ++i) {
            const qint64 now = Clock::now().toMSecsSinceEpoch();
            sqlite3_bind_int64(item, 1, i + 1);
            // Each hundredth item is written as already deleted, the counterpart of markDeleted()
            // in insertItems.
            sqlite3_bind_text(item, 2, i % 100 == 0 ? "deleted" : "created", -1, SQLITE_STATIC);
            sqlite3_bind_int64(item, 3, now);
            bindText(item, 4, ShopFixture::itemName(i));
            bindText(item, 5, QStringLiteral("SKU-%1").arg(i));
            bindText(item, 6, QStringLiteral("INT-%1").arg(i));
            bindText(item, 7, QStringLiteral("Shelf %1").arg(i % 30));
            sqlite3_bind_int64(item, 8, i % 40);
            bindText(item, 9, ShopFixture::money(i).toString());
            bindText(item, 10, ShopFixture::money(i * 3).toString());
            if (i % ShopFixture::kPictureEvery == 0) {
                const QByteArray picture = ShopFixture::picture(i);
                sqlite3_bind_blob(item, 11, picture.constData(), int(picture.size()), SQLITE_TRANSIENT);
            } else {
                // sqlite3_reset keeps the old bindings, so without this the 49 items after a
                // pictured one would store its picture again.
                sqlite3_bind_null(item, 11);
            }
            sqlite3_bind_int64(item, 12, now);
            sqlite3_bind_int64(item, 13, now);
            // Keys start at 1 while indexes start at 0: item 401 gets key 2, the category at index
            // 1, as in insertItems.
            sqlite3_bind_int64(item, 14, 1 + i % ShopFixture::kCategories);
            if (sqlite3_step(item) != SQLITE_DONE)
                std::abort();
            sqlite3_reset(item);
        }
        BenchStores::execRaw(db, "COMMIT");
        // Statements are finalized before the close, since sqlite3_close refuses to close a
        // connection that still has some.
        sqlite3_finalize(category);
        sqlite3_finalize(item);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

}

// Each store benchmark and its raw twin share a unit and an iteration setting, so their lines
// compare directly; change them in pairs.
BENCHMARK(BM_StoreTransactionCount)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawSqliteTransactionCount)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StoreLatestTransactions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteLatestTransactions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWorkingContextDrop)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StoreWorkingContextMakeAndDrop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteWorkingContextDrop)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StoreItemInsertSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteItemInsertSave)->Unit(benchmark::kMillisecond)->Iterations(3);
