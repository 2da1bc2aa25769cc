#include "BenchStores.h"
#include "HeapProbe.h"
#include "ShopFixture.h"

#include "Models/AppSchema.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QDateTime>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kBills = 1'000;
constexpr int kLinesPerBill = 20;
constexpr int kComponents = 500;

using ShopFixture::itemName;
using ShopFixture::money;

// The inventory list's question, in a fresh context each time so nothing
// is found already loaded.
void BM_StoreInventoryFetchSorted(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const HeapProbe probe;
        state.ResumeTiming();
        ModelContext context(*container);
        FetchDescriptor<QBInventoryItem> byName;
        byName.sortFields = {SortField::ascendingBy(QBInventoryItem::Name)};
        auto live = context.fetchLive(byName);
        benchmark::DoNotOptimize(live.value().size());
        state.PauseTiming();
        peak = std::max(peak, probe.peakGrowthMB());
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
}

struct RawItem {
    qint64 id = 0;
    std::optional<QString> serverId;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> syncSnapshot;
    QString name;
    QString sku;
    std::optional<QString> internalSku, barcode, itemDescription, location, type;
    qint64 quantity = 0;
    Decimal unitCost;
    std::optional<Decimal> salePrice;
    qint64 reorderPoint = 0, reorderQuantity = 0;
    QString unitOfMeasure;
    qint64 unitsPerPackage = 1;
    bool isSerialized = false, isWholesale = false, isManufactured = false, isComponent = false;
    bool syncToSquare = false, syncToGoogle = false;
    std::optional<QByteArray> componentData;
    std::optional<QString> squareCatalogItemId, squareVariationId;
    bool isSquareImport = false;
    std::optional<QString> linkedToLocalItemId;
    bool syncToShopify = false;
    std::optional<qint64> shopifyProductId, shopifyVariantId, shopifyInventoryItemId;
    bool isShopifyImport = false;
    std::optional<qint64> lastSquareSyncedQty, lastShopifySyncedQty;
    // Pictures load when shown: the list reads only whether there is one.
    bool hasImage = false;
    QDateTime createdAt, updatedAt;
    std::optional<qint64> category, subcategory, wholesaleLinkedItem;
};

class Row {
public:
    explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

    bool isNull() const { return sqlite3_column_type(m_statement, m_column) == SQLITE_NULL; }
    qint64 integer() { return sqlite3_column_int64(m_statement, m_column++); }
    bool flag() { return integer() != 0; }
    QString text()
    {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, m_column));
        return QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, m_column++));
    }
    QDateTime time() { return QDateTime::fromMSecsSinceEpoch(integer(), Qt::UTC); }
    Decimal decimal() { return Decimal::fromString(text()).value_or(Decimal()); }
    QByteArray bytes()
    {
        const void* data = sqlite3_column_blob(m_statement, m_column);
        return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, m_column++));
    }

    template <typename Read>
    auto optional(Read read) -> std::optional<decltype((this->*read)())>
    {
        if (isNull()) {
            ++m_column;
            return std::nullopt;
        }
        return (this->*read)();
    }

private:
    sqlite3_stmt* m_statement;
    int m_column = 0;
};

RawItem readItem(sqlite3_stmt* statement)
{
    Row row(statement);
    RawItem item;
    item.id = row.integer();
    item.serverId = row.optional(&Row::text);
    item.syncStatusRaw = row.text();
    item.lastModifiedLocally = row.time();
    item.lastSyncedAt = row.optional(&Row::time);
    item.syncVersion = row.integer();
    item.syncSnapshot = row.optional(&Row::text);
    item.name = row.text();
    item.sku = row.text();
    item.internalSku = row.optional(&Row::text);
    item.barcode = row.optional(&Row::text);
    item.itemDescription = row.optional(&Row::text);
    item.location = row.optional(&Row::text);
    item.type = row.optional(&Row::text);
    item.quantity = row.integer();
    item.unitCost = row.decimal();
    item.salePrice = row.optional(&Row::decimal);
    item.reorderPoint = row.integer();
    item.reorderQuantity = row.integer();
    item.unitOfMeasure = row.text();
    item.unitsPerPackage = row.integer();
    item.isSerialized = row.flag();
    item.isWholesale = row.flag();
    item.isManufactured = row.flag();
    item.isComponent = row.flag();
    item.syncToSquare = row.flag();
    item.syncToGoogle = row.flag();
    item.componentData = row.optional(&Row::bytes);
    item.squareCatalogItemId = row.optional(&Row::text);
    item.squareVariationId = row.optional(&Row::text);
    item.isSquareImport = row.flag();
    item.linkedToLocalItemId = row.optional(&Row::text);
    item.syncToShopify = row.flag();
    item.shopifyProductId = row.optional(&Row::integer);
    item.shopifyVariantId = row.optional(&Row::integer);
    item.shopifyInventoryItemId = row.optional(&Row::integer);
    item.isShopifyImport = row.flag();
    item.lastSquareSyncedQty = row.optional(&Row::integer);
    item.lastShopifySyncedQty = row.optional(&Row::integer);
    item.hasImage = row.flag();
    item.createdAt = row.time();
    item.updatedAt = row.time();
    item.category = row.optional(&Row::integer);
    item.subcategory = row.optional(&Row::integer);
    item.wholesaleLinkedItem = row.optional(&Row::integer);
    return item;
}

void BM_RawSqliteInventoryFetchSorted(benchmark::State& state)
{
    sqlite3* db = BenchStores::openRaw(ShopFixture::path());
    for (auto _ : state) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT _pk, serverId, syncStatusRaw, lastModifiedLocally, lastSyncedAt, syncVersion, "
                           "syncSnapshot, name, sku, internalSku, barcode, itemDescription, location, type, "
                           "quantity, unitCost, salePrice, reorderPoint, reorderQuantity, unitOfMeasure, "
                           "unitsPerPackage, isSerialized, isWholesale, isManufactured, isComponent, "
                           "syncToSquare, syncToGoogle, componentData, squareCatalogItemId, squareVariationId, "
                           "isSquareImport, linkedToLocalItemId, syncToShopify, shopifyProductId, "
                           "shopifyVariantId, shopifyInventoryItemId, isShopifyImport, lastSquareSyncedQty, "
                           "lastShopifySyncedQty, imageData IS NOT NULL, createdAt, updatedAt, category, subcategory, "
                           "wholesaleLinkedItem FROM QBInventoryItem WHERE syncStatusRaw IS NOT 'deleted'",
                           -1, &select, nullptr);
        std::vector<RawItem> rows;
        while (sqlite3_step(select) == SQLITE_ROW)
            rows.push_back(readItem(select));
        std::sort(rows.begin(), rows.end(), [](const RawItem& a, const RawItem& b) { return a.name < b.name; });
        benchmark::DoNotOptimize(rows.size());
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
}

const QString& billStorePath()
{
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        std::vector<QBInventoryItem*> components;
        for (int i = 0; i < kComponents; ++i) {
            auto* part = context.create<QBInventoryItem>(itemName(i), QStringLiteral("P-%1").arg(i), 100,
                                                         money(i), 0, 0);
            part->setUnitsPerPackage(1 + i % 7);
            components.push_back(part);
        }
        for (int b = 0; b < kBills; ++b) {
            auto* bill = context.create<QBBOM>(QStringLiteral("Bill %1").arg(b), 1);
            for (int l = 0; l < kLinesPerBill; ++l) {
                auto* line = context.create<QBBOMItem>(money(b + l));
                line->setBom(bill);
                line->setItem(components[size_t((b * kLinesPerBill + l) % kComponents)]);
                if (l == 0)
                    line->markDeleted();
            }
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

void BM_StoreBomEstimatedCost(benchmark::State& state)
{
    auto container = BenchStores::openStore(billStorePath());
    const QList<QBBOM*> bills = container->mainContext().fetchLive<QBBOM>().value();
    for (auto _ : state) {
        Decimal total;
        for (const QBBOM* bill : bills)
            total += bill->estimatedCost();
        benchmark::DoNotOptimize(total);
    }
}

}

BENCHMARK(BM_StoreInventoryFetchSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteInventoryFetchSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreBomEstimatedCost)->Unit(benchmark::kMillisecond);
