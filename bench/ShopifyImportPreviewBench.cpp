#include "BenchStores.h"
#include "ShopFixture.h"
#include "ShopifyBenchService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ImportPreviewView.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kPreviewProducts = 2'500;
constexpr int kVariantsPerProduct = 4;
constexpr int kPreviewVariants = kPreviewProducts * kVariantsPerProduct;
// One variant in ten stands for an item of the shop.
constexpr int kLinkedEvery = 10;

// A store of 10,000 variants, a tenth of them linked to items of a copy of
// the shared shop, and a service previewing it in direct mode. The store's
// cost bucket is too large to pace the reads: the figure is the preview's own.
struct PreviewBenchShop {
    PreviewBenchShop() : container(BenchStores::openStore(ShopFixture::freshCopy()))
    {
        shopify.setBucket(1e7, 1e7);
        stock();
    }

    void stock()
    {
        QList<qint64> variantIds;
        for (int p = 0; p < kPreviewProducts; ++p) {
            FakeShopify::Product product{0, QStringLiteral("Product %1").arg(p), {}, {}};
            for (int v = 0; v < kVariantsPerProduct; ++v)
                product.variants.append({0, QStringLiteral("SKU-%1-%2").arg(p).arg(v), QStringLiteral("12.50"),
                                         QStringLiteral("0%1").arg(p * kVariantsPerProduct + v), 0});
            shopify.addProduct(std::move(product));
        }
        for (const FakeShopify::Product& product : shopify.products()) {
            for (const FakeShopify::Variant& variant : product.variants)
                variantIds.append(variant.id);
        }
        ModelContext& context = container->mainContext();
        FetchDescriptor<QBInventoryItem> some;
        some.limit = kPreviewVariants / kLinkedEvery;
        const auto items = context.fetch(some);
        if (!items || items.value().size() != some.limit)
            std::abort();
        for (int i = 0; i < some.limit; ++i)
            items.value()[i]->setShopifyVariantId(variantIds[i * kLinkedEvery]);
        if (!context.save().ok())
            std::abort();
    }

    FakeShopify shopify;
    std::unique_ptr<ModelContainer> container;
    ShopifyBenchService integration{shopify, *container};
};

// The Shopify import preview of 10,000 variants on the shared 100,000-item
// shop: reading the store page by page and finding each variant's item.
// The target is under 2 s.
void BM_ShopifyImportPreviewOfTheShop(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PreviewBenchShop shop;
        state.ResumeTiming();
        const QList<ImportPreviewItem> rows = QCoro::waitFor(shop.integration.service->fetchShopifyPreview());
        state.PauseTiming();
        const auto linked = std::count_if(rows.cbegin(), rows.cend(), [](const auto& row) { return !row.isNew; });
        if (rows.size() != kPreviewVariants || linked != kPreviewVariants / kLinkedEvery)
            state.SkipWithError("the preview is not whole");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopifyImportPreviewOfTheShop)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

QList<ImportPreviewItem> sheetRows()
{
    QList<ImportPreviewItem> rows;
    rows.reserve(kPreviewVariants);
    for (int i = 0; i < kPreviewVariants; ++i) {
        ImportPreviewItem row;
        row.id = QString::number(1000 + i);
        row.name = QStringLiteral("Product %1 — SKU-%2").arg(i / kVariantsPerProduct).arg(i);
        row.sku = QStringLiteral("SKU-%1").arg(i);
        row.price = Decimal(20);
        row.quantity = i % 40;
        row.barcode = QStringLiteral("0%1").arg(i);
        row.source = QStringLiteral("shopify");
        row.isNew = i % kLinkedEvery != 0;
        if (!row.isNew) {
            row.existingPrice = Decimal(18);
            row.existingQuantity = 3;
        }
        rows.append(std::move(row));
    }
    return rows;
}

// One keystroke in the search of the sheet holding 10,000 rows, until the
// list shows the rows it leaves: typing "7" into an empty search, then
// taking it away again, each a keystroke. The target is under 16 ms.
void BM_ImportSheetKeystrokeFilter(benchmark::State& state)
{
    ImportPreviewView sheet(QStringLiteral("shopify"), sheetRows(), {});
    sheet.resize(ImportPreviewView::kMinimumWidth, 640);
    sheet.show();
    QApplication::processEvents();
    QLineEdit* search = sheet.searchField();
    bool typed = false;
    for (auto _ : state) {
        // As the key's press edits the field.
        if (typed)
            search->backspace();
        else
            search->insert(QStringLiteral("7"));
        QApplication::processEvents();
        benchmark::DoNotOptimize(sheet.rowList()->model()->rowCount());
        typed = !typed;
    }
    if (sheet.rowList()->model()->rowCount() == 0)
        state.SkipWithError("the search left no row");
}
BENCHMARK(BM_ImportSheetKeystrokeFilter)->Unit(benchmark::kMillisecond)->Iterations(40);

}
