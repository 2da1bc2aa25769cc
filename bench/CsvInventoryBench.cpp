#include "BenchStores.h"
#include "HeapProbe.h"
#include "RawCsvInventoryImport.h"
#include "ShopFixture.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ContextWork.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/CSV/CSVService.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr int kRows = 100'000;
constexpr int kMillionRows = 1'000'000;
constexpr int kNewCategories = 200;
constexpr int kNewSubcategories = 20;
constexpr int kNewTypes = 10;

// A spreadsheet's inventory file of 19 columns, two of them under headers
// the import must be told about ("Product", "Qty"), with quoted commas and
// line feeds inside fields. Written once per run and size, a mebibyte at a
// time.
QString importFile(int rows)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inventory_import_%1.csv").arg(rows));
    if (QFile::exists(path))
        return path;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray piece(
        "Product,SKU,Internal SKU,Barcode,Category,Subcategory,Type,Qty,Unit of Measure,Units Per Package,"
        "Unit Cost,Sale Price,Reorder Point,Reorder Quantity,Location,Description,Is Serialized,Is Wholesale,"
        "Is Component\n");
    for (int i = 0; i < rows; ++i) {
        const int category = i % kNewCategories;
        const QString subcategory = category < kNewSubcategories ? QStringLiteral("Sub %1").arg(category) : QString();
        piece += QStringLiteral("\"Part %1, rev B\",CSV-%1,INT-%1,%2,Import Cat %3,%4,Import Type %5,%6,ea,1,%7,%8,"
                                "5,20,Shelf %9,\"Fits model %1, all years\nSecond line\",false,%10,false\n")
                     .arg(i)
                     .arg(400000000000LL + i)
                     .arg(category)
                     .arg(subcategory)
                     .arg(i % kNewTypes)
                     .arg(i % 50)
                     .arg(ShopFixture::money(i).toString(), ShopFixture::money(i * 3).toString())
                     .arg(i % 30)
                     .arg(i % 7 == 0 ? QStringLiteral("true") : QStringLiteral("false"))
                     .toUtf8();
        if (piece.size() >= (1 << 20) || i + 1 == rows) {
            if (file.write(piece) != piece.size())
                std::abort();
            piece.clear();
        }
    }
    if (!file.commit())
        std::abort();
    return path;
}

// The file's two headers the import does not know, as the mapping sheet maps them.
CSVService::ColumnMapping importMapping()
{
    return {{QStringLiteral("Product"), QStringLiteral("name")}, {QStringLiteral("Qty"), QStringLiteral("quantity")}};
}

// The whole path of a user's import of the file: read, parse, map,
// analyse, approve everything new, import in a working context and save.
void importWholeFile(const QString& file, int rows, ModelContainer& container)
{
    const auto mapping = importMapping();
    const auto table = CSVService::readCSVTable(file).value();
    const auto analysis = CSVService::analyzeCSVHierarchy(table, container.mainContext(), mapping).value();
    if (analysis.newCategories.size() != kNewCategories || analysis.newSubcategories.size() != kNewSubcategories ||
        analysis.newTypeKeys().size() != kNewTypes) {
        std::fprintf(stderr, "Unexpected analysis: %lld rows, %lld categories, %lld subcategories, %lld types\n",
                     qint64(analysis.parsedRows.size()), qint64(analysis.newCategories.size()),
                     qint64(analysis.newSubcategories.size()), qint64(analysis.newTypeKeys().size()));
        std::abort();
    }
    // As the screen's import runner runs it.
    const auto imported = ContextWork::run<int>(
        container,
        [&](ModelContext& working) {
            return CSVService::importInventoryFromParsedRows(analysis.parsedRows, working, analysis.newCategories,
                                                             analysis.newSubcategoryKeys(), analysis.newTypeKeys());
        },
        ContextWork::Writes::Appending);
    if (!imported || imported.value() != rows) {
        std::fprintf(stderr, "Import failed: %s\n",
                     qUtf8Printable(imported ? QString::number(imported.value()) : imported.error().message));
        std::abort();
    }
}

// Into a fresh store, whose opening and closing are not timed. With
// `peakMB`, the most the process's peak resident memory grew in one import.
void importIntoFreshStores(benchmark::State& state, const QString& file, int rows, double* peakMB = nullptr)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshPath());
        std::optional<HeapProbe> probe;
        if (peakMB)
            probe.emplace();
        state.ResumeTiming();
        importWholeFile(file, rows, *container);
        state.PauseTiming();
        if (probe)
            *peakMB = std::max(*peakMB, probe->peakGrowthMB());
        container.reset();
        state.ResumeTiming();
    }
}

void BM_StoreCsvInventoryImport(benchmark::State& state)
{
    importIntoFreshStores(state, importFile(kRows), kRows);
    state.counters["rows_per_s"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
}

// The same for a file of a million rows (about 190 MB), with the memory it
// takes beyond what the process held before: the table once, and the
// records of one part at a time.
void BM_StoreCsvInventoryImportMillionRows(benchmark::State& state)
{
    double peakMB = 0;
    importIntoFreshStores(state, importFile(kMillionRows), kMillionRows, &peakMB);
    state.counters["rows_per_s"] =
        benchmark::Counter(double(kMillionRows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMB;
}

// The same import written by hand against SQLite into a fresh store of the
// same schema, made (and its file's check done) before the timed part.
void BM_RawSqliteCsvInventoryImport(benchmark::State& state)
{
    const QString file = importFile(kRows);
    for (auto _ : state) {
        state.PauseTiming();
        const QString database = BenchStores::freshPath();
        BenchStores::openStore(database).reset();
        sqlite3* db = BenchStores::openRaw(database);
        // Links are checked as the store checks them.
        BenchStores::execRaw(db, "PRAGMA foreign_keys = ON");
        state.ResumeTiming();
        if (RawCsvInventoryImport::importFile(db, file, importMapping()) != kRows)
            std::abort();
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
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
// One pass: it takes some fifteen seconds with the file's writing.
BENCHMARK(BM_StoreCsvInventoryImportMillionRows)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawSqliteCsvInventoryImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreCsvInventoryExport)->Unit(benchmark::kMillisecond)->Iterations(3);
