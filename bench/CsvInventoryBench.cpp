#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/CSVService.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kRows = 100'000;
constexpr int kNewCategories = 200;
constexpr int kNewSubcategories = 20;
constexpr int kNewTypes = 10;

// A spreadsheet's inventory file of 19 columns, two of them under headers
// the import must be told about ("Product", "Qty"), with quoted commas and
// line feeds inside fields. Written once per run.
const QString& importFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QString text = QStringLiteral(
            "Product,SKU,Internal SKU,Barcode,Category,Subcategory,Type,Qty,Unit of Measure,Units Per Package,"
            "Unit Cost,Sale Price,Reorder Point,Reorder Quantity,Location,Description,Is Serialized,Is Wholesale,"
            "Is Component\n");
        for (int i = 0; i < kRows; ++i) {
            const int category = i % kNewCategories;
            const QString subcategory = category < kNewSubcategories ? QStringLiteral("Sub %1").arg(category) : QString();
            text += QStringLiteral("\"Part %1, rev B\",CSV-%1,INT-%1,%2,Import Cat %3,%4,Import Type %5,%6,ea,1,%7,%8,"
                                   "5,20,Shelf %9,\"Fits model %1, all years\nSecond line\",false,%10,false\n")
                        .arg(i)
                        .arg(400000000000LL + i)
                        .arg(category)
                        .arg(subcategory)
                        .arg(i % kNewTypes)
                        .arg(i % 50)
                        .arg(ShopFixture::money(i).toString(), ShopFixture::money(i * 3).toString())
                        .arg(i % 30)
                        .arg(i % 7 == 0 ? QStringLiteral("true") : QStringLiteral("false"));
        }
        const QString file = dir.filePath(QStringLiteral("inventory_import.csv"));
        if (!CSVService::writeCSVFile(file, text))
            std::abort();
        return file;
    }();
    return path;
}

QSet<QString> keysOf(const QSet<CSVHierarchyAnalysis::NewSubcategory>& subcategories)
{
    QSet<QString> keys;
    for (const auto& subcategory : subcategories)
        keys.insert(subcategory.key());
    return keys;
}

QSet<QString> keysOf(const QSet<CSVHierarchyAnalysis::NewType>& types)
{
    QSet<QString> keys;
    for (const auto& type : types)
        keys.insert(type.key());
    return keys;
}

// The whole path of a user's import: read, parse, map, analyse, approve
// everything new, import in a working context and save, into a fresh store.
void BM_StoreCsvInventoryImport(benchmark::State& state)
{
    const QString file = importFile();
    const CSVService::ColumnMapping mapping{{QStringLiteral("Product"), QStringLiteral("name")},
                                            {QStringLiteral("Qty"), QStringLiteral("quantity")}};
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshPath());
        state.ResumeTiming();
        const auto table = CSVService::readCSVTable(file).value();
        const auto analysis = CSVService::analyzeCSVHierarchy(table, container->mainContext(), mapping).value();
        if (analysis.newCategories.size() != kNewCategories || analysis.newSubcategories.size() != kNewSubcategories ||
            keysOf(analysis.newTypes).size() != kNewTypes) {
            std::fprintf(stderr, "Unexpected analysis: %lld rows, %lld categories, %lld subcategories, %lld types\n",
                         qint64(analysis.parsedRows.size()), qint64(analysis.newCategories.size()),
                         qint64(analysis.newSubcategories.size()), qint64(keysOf(analysis.newTypes).size()));
            std::abort();
        }
        auto working = std::make_unique<ModelContext>(*container);
        const auto imported = CSVService::importInventoryFromParsedRows(
            analysis.parsedRows, *working, analysis.newCategories, keysOf(analysis.newSubcategories),
            keysOf(analysis.newTypes));
        if (!imported || imported.value() != kRows) {
            std::fprintf(stderr, "Import failed: %s\n",
                         qUtf8Printable(imported ? QString::number(imported.value()) : imported.error().message));
            std::abort();
        }
        working.reset();
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
}

// The sqlite3 shell's own CSV import of the same file into one table of a fresh database.
void BM_RawSqliteCsvInventoryImport(benchmark::State& state)
{
    const QString file = importFile();
    for (auto _ : state) {
        state.PauseTiming();
        const QString database = BenchStores::freshPath();
        state.ResumeTiming();
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"),
                    {database, QStringLiteral(".import --csv %1 items").arg(file)});
        if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
            std::abort();
    }
}

// The list's export: 100,000 fetched items with their category and
// subcategory names, written to a file.
void BM_StoreCsvInventoryExport(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("inventory_export.csv"));
    for (auto _ : state) {
        state.PauseTiming();
        auto context = std::make_unique<ModelContext>(*container);
        const auto items = context->fetch<QBInventoryItem>().value();
        if (items.size() != ShopFixture::kItems)
            std::abort();
        state.ResumeTiming();
        if (!CSVService::writeCSVFile(file, CSVService::exportInventory(items)))
            std::abort();
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_StoreCsvInventoryImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteCsvInventoryImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreCsvInventoryExport)->Unit(benchmark::kMillisecond)->Iterations(3);
