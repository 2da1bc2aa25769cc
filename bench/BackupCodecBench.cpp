/*
 * Measures how fast the JSON codec turns an inventory backup into text and back, with no store or
 * file involved. Both benchmarks share one in-memory backup, built on first use and read-only
 * afterwards. The encoding run times the forms becoming text; the decoding run encodes them once
 * before its timed loop, then times that text becoming forms again. Either one aborts the process
 * if the codec fails, so a broken run yields no figures.
 */
#include "ShopFixture.h"

#include "Platform/UuidText.h"
#include "Services/Backup/Format/InventoryBackupFile.h"
#include "Services/Backup/Format/Json/BackupJson.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kBackupBenchTransactions = 400'000;

// Fills the sync fields that item and movement forms have in common; `auto&` takes both types, by
// field name alone. The ids are random and differ between runs of the program, while the other
// values follow from `when` and `i`.
void fillBackupBenchSync(auto& form, const QDateTime& when, int i)
{
    form.id = UuidText::format(UuidText::random());
    form.serverId = QStringLiteral("srv-%1").arg(i);
    form.syncStatusRaw = QStringLiteral("synced");
    form.lastModifiedLocally = when;
    form.lastSyncedAt = when.addSecs(60);
    form.syncVersion = i % 7;
    form.createdAt = when;
}

// An inventory backup of the shop: its 100,000 items and stock movements,
// held as the forms the writer fills. Kept in memory rather than read from
// the shared store, so the codec alone is measured.
const InventoryBackupFile& backupBenchFile()
{
    // Built once per process. The library may call a benchmark several times while settling its
    // iteration count, and each call would otherwise build every form again.
    static const InventoryBackupFile file = [] {
        InventoryBackupFile made;
        const QDateTime start(QDate(2023, 1, 1), QTime(8, 0), Qt::UTC);
        made.inventoryItems.resize(ShopFixture::kItems);
        for (int i = 0; i < ShopFixture::kItems; ++i) {
            InventoryItemDTO& item = made.inventoryItems[i];
            fillBackupBenchSync(item, start.addSecs(i * 37), i);
            item.name = ShopFixture::itemName(i);
            item.sku = QStringLiteral("SKU-%1").arg(i, 6, 10, QLatin1Char('0'));
            item.quantity = i % 500;
            item.unitCost = ShopFixture::money(i);
            item.salePrice = ShopFixture::money(i * 3);
            item.unitOfMeasure = QStringLiteral("pcs");
            item.unitsPerPackage = 1;
            if (i % ShopFixture::kPictureEvery == 0)
                item.imageData = ShopFixture::picture(i);
            // Starts at 2^53 + 1, the first whole number a double cannot hold, so these ids
            // survive exactly only as 64-bit integers.
            item.shopifyProductId = 9'007'199'254'740'993LL + i;
            item.updatedAt = item.createdAt.addDays(3);
        }
        made.inventoryTransactions.resize(kBackupBenchTransactions);
        for (int i = 0; i < kBackupBenchTransactions; ++i) {
            InventoryTransactionDTO& transaction = made.inventoryTransactions[i];
            fillBackupBenchSync(transaction, start.addSecs(i * 240), i);
            transaction.transactionTypeRaw = QStringLiteral("sale");
            transaction.quantity = 1 + i % 9;
            transaction.unitCost = ShopFixture::money(i);
            transaction.totalCost = ShopFixture::money(i * 2);
            transaction.transactionDate = transaction.createdAt;
            // Needs the items filled already, since their random ids are read here. With 100,000
            // items, movement 250,000 belongs to item 50,000, and each item gets four movements.
            transaction.itemId = made.inventoryItems[i % ShopFixture::kItems].id;
        }
        // Set last, because the counts are taken from the lists as they stand at this point.
        made.metadata = BackupMetadata{QStringLiteral("1.0"), start, made.modelCounts()};
        return made;
    }();
    return file;
}

// Every form carries this many times; the counter reports them per second.
qint64 backupBenchTimes(const InventoryBackupFile& file)
{
    return qint64(file.inventoryItems.size()) * 5 + qint64(file.inventoryTransactions.size()) * 4;
}

void BM_BackupEncodeInventory(benchmark::State& state)
{
    const InventoryBackupFile& file = backupBenchFile();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const Result<QByteArray> text = BackupJson::encode(file);
        if (!text)
            std::abort();
        bytes = text.value().size();
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    // The library multiplies this per-pass figure by the iterations and divides by the time.
    // 100,000 items and 400,000 movements make 2,100,000 a pass.
    state.counters["times/s"] = benchmark::Counter(double(backupBenchTimes(file)), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BackupDecodeInventory(benchmark::State& state)
{
    const InventoryBackupFile& file = backupBenchFile();
    const Result<QByteArray> text = BackupJson::encode(file);
    if (!text)
        std::abort();
    for (auto _ : state) {
        // The decoded forms are also freed within the timed pass, so the result includes their
        // destruction.
        const Result<InventoryBackupFile> read = BackupJson::decode<InventoryBackupFile>(text.value());
        if (!read || read.value().inventoryTransactions.size() != kBackupBenchTransactions)
            std::abort();
    }
    state.counters["file_MB"] = double(text.value().size()) / 1e6;
    state.counters["times/s"] = benchmark::Counter(double(backupBenchTimes(file)), benchmark::Counter::kIsIterationInvariantRate);
}

}

BENCHMARK(BM_BackupEncodeInventory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupDecodeInventory)->Unit(benchmark::kMillisecond);
