#include "BenchStores.h"

#include "Models/AppSchema.h"
#include "Models/QBCategory.h"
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

constexpr int kRecords = 100'000;

const char* const kRawTable =
    "CREATE TABLE QBCategory (_pk INTEGER PRIMARY KEY AUTOINCREMENT, serverId TEXT, name TEXT, "
    "createdAt INTEGER, updatedAt INTEGER, syncStatusRaw TEXT, lastModifiedLocally INTEGER, "
    "lastSyncedAt INTEGER, syncVersion INTEGER)";
// The store's own indexes on the table, which every insert also writes: a
// twin without them would time less work than the store does.
const char* const kRawIndexes =
    "CREATE INDEX QBCategory_serverId ON QBCategory(serverId); "
    "CREATE INDEX QBCategory_syncStatusRaw ON QBCategory(syncStatusRaw) WHERE syncStatusRaw IS NOT 'synced'";

void fillStore(ModelContext& context)
{
    for (int i = 0; i < kRecords; ++i)
        context.create<QBCategory>(BenchStores::categoryName(i));
    if (!context.save())
        std::abort();
}

const QString& populatedStorePath()
{
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        auto container = BenchStores::openStore(p);
        fillStore(container->mainContext());
        return p;
    }();
    return path;
}

void BM_StoreInsertSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshPath());
        state.ResumeTiming();
        fillStore(container->mainContext());
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
}

void BM_RawSqliteInsertSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = BenchStores::openRaw(BenchStores::freshPath());
        BenchStores::execRaw(db, kRawTable);
        BenchStores::execRaw(db, kRawIndexes);
        state.ResumeTiming();
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO QBCategory (_pk, serverId, name, createdAt, updatedAt, "
                           "syncStatusRaw, lastModifiedLocally, lastSyncedAt, syncVersion) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        BenchStores::execRaw(db, "BEGIN");
        for (int i = 0; i < kRecords; ++i) {
            const QByteArray name = BenchStores::categoryName(i).toUtf8();
            const qint64 now = Clock::now().toMSecsSinceEpoch();
            sqlite3_bind_int64(insert, 1, i + 1);
            sqlite3_bind_null(insert, 2);
            sqlite3_bind_text(insert, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, now);
            sqlite3_bind_int64(insert, 5, now);
            sqlite3_bind_text(insert, 6, "created", -1, SQLITE_STATIC);
            sqlite3_bind_int64(insert, 7, now);
            sqlite3_bind_null(insert, 8);
            sqlite3_bind_int64(insert, 9, 0);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        BenchStores::execRaw(db, "COMMIT");
        sqlite3_finalize(insert);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

// Both sides open the file before the timed part and close it after, so
// that the ratio compares reading and sorting alone: the store's opening
// checks the file for damage, which raw SQLite does not.
void BM_StoreFetchSorted(benchmark::State& state)
{
    const QString path = populatedStorePath();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(path);
        state.ResumeTiming();
        FetchDescriptor<QBCategory> byName;
        byName.sortByKey([](const QBCategory& category) { return category.name(); });
        auto live = container->mainContext().fetchLive(byName);
        benchmark::DoNotOptimize(live.value().size());
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
}

struct RawCategory {
    qint64 id;
    std::optional<QString> serverId;
    QString name;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion;
};

QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

void BM_RawSqliteFetchSorted(benchmark::State& state)
{
    const QString path = populatedStorePath();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = BenchStores::openRaw(path);
        state.ResumeTiming();
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT _pk, serverId, name, createdAt, updatedAt, syncStatusRaw, "
                           "lastModifiedLocally, lastSyncedAt, syncVersion FROM QBCategory "
                           "WHERE syncStatusRaw IS NOT 'deleted'",
                           -1, &select, nullptr);
        std::vector<RawCategory> rows;
        while (sqlite3_step(select) == SQLITE_ROW) {
            RawCategory row;
            row.id = sqlite3_column_int64(select, 0);
            if (sqlite3_column_type(select, 1) != SQLITE_NULL)
                row.serverId = columnText(select, 1);
            row.name = columnText(select, 2);
            row.createdAt = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(select, 3), Qt::UTC);
            row.updatedAt = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(select, 4), Qt::UTC);
            row.syncStatusRaw = columnText(select, 5);
            row.lastModifiedLocally = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(select, 6), Qt::UTC);
            if (sqlite3_column_type(select, 7) != SQLITE_NULL)
                row.lastSyncedAt = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(select, 7), Qt::UTC);
            row.syncVersion = sqlite3_column_int64(select, 8);
            rows.push_back(std::move(row));
        }
        std::sort(rows.begin(), rows.end(),
                  [](const RawCategory& a, const RawCategory& b) { return a.name < b.name; });
        benchmark::DoNotOptimize(rows.size());
        sqlite3_finalize(select);
        state.PauseTiming();
        // Freed outside the timing, as the store's records are with their container.
        rows = {};
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void BM_StorePredicateFetch(benchmark::State& state)
{
    auto container = BenchStores::openStore(populatedStorePath());
    int i = 0;
    for (auto _ : state) {
        FetchDescriptor<QBCategory> named;
        named.conditions = {FieldCondition::equal(TaxonomyFields::Name, BenchStores::categoryName(++i % kRecords))};
        named.predicate = [](const QBCategory& category) { return category.syncVersion() == 0; };
        named.liveOnly = true;
        auto found = container->mainContext().fetch(named);
        benchmark::DoNotOptimize(found.value().size());
    }
}

}

BENCHMARK(BM_StoreInsertSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteInsertSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreFetchSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteFetchSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StorePredicateFetch)->Unit(benchmark::kMillisecond);
