#include "PrintedLabels.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Services/Labels/LabelRenderService.h"
#include "Services/Printing/PdfPartsConversion.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kLabels = 1'000;

// A print run of serialized-unit labels on 2.25 x 1.25 in stock, each with
// its own Code 128 and QR code (no picture is shared between labels).
struct LabelSheet {
    LabelSheet()
        : size(QStringLiteral("2.25 x 1.25"), *Decimal::fromString(u"2.25"), *Decimal::fromString(u"1.25"), false),
          design(QStringLiteral("Unit"))
    {
        design.setLabelTemplate(&size);
        design.setElements({
            LabelElement{.type = LabelElementType::Text, .x = 0.04, .y = 0.04, .width = 0.6, .height = 0.2,
                         .content = QStringLiteral("{{item_name}}")},
            LabelElement{.type = LabelElementType::Barcode, .x = 0.04, .y = 0.3, .width = 0.6, .height = 0.4,
                         .content = QStringLiteral("{{serial_number}}")},
            LabelElement{.type = LabelElementType::QrCode, .x = 0.7, .y = 0.3, .width = 0.26, .height = 0.5,
                         .content = QStringLiteral("https://example.com/u/{{serial_number}}")},
        });
        for (int i = 0; i < kLabels; ++i) {
            entries.append({&design,
                            {{QStringLiteral("{{item_name}}"), QStringLiteral("Widget Pro")},
                             {QStringLiteral("{{serial_number}}"), serial(i)}}});
        }
    }

    static QString serial(int label) { return QStringLiteral("SN-%1").arg(label, 6, 10, QChar(u'0')); }

    QBLabelTemplate size;
    QBLabelDesign design;
    QList<LabelRenderService::BatchEntry> entries;
};

// The sheet's HTML; the target is 2,000 labels a second or more.
void BM_RenderLabelBatch(benchmark::State& state)
{
    const LabelSheet sheet;
    for (auto _ : state)
        benchmark::DoNotOptimize(LabelRenderService::renderBatchHTML(sheet.entries, {}));
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_RenderLabelBatch)->Unit(benchmark::kMillisecond);

// The sheet printed: laid out by the web engine into a PDF on the label's
// paper, in parts at once that are joined (300 labels a second or more),
// drawn at 203 and at 300 dpi as a printer without smoothing draws it, and
// read by zbarimg. It must come to one page a label and every
// Code 128 and QR code must read back: pages and read_203 and read_300
// all 1,000 (symbols 2,000 counts both kinds).
void BM_PrintLabelSheet(benchmark::State& state)
{
    const LabelSheet sheet;
    QTemporaryDir folder;
    int pages = 0;
    int read203 = 0;
    int read300 = 0;
    for (auto _ : state) {
        const std::optional<QString> pdf = PrintedLabels::pdf(
            LabelRenderService::renderBatchHTMLParts(sheet.entries, {}, PdfPartsConversion::partsAtOnce()),
            sheet.size.sizeInPoints(), folder.path());
        if (!pdf) {
            state.SkipWithError("No PDF was made");
            return;
        }
        pages = PrintedLabels::pageCount(*pdf);
        state.PauseTiming();
        // A label reads when both its codes do: the serial and the address.
        const auto readLabels = [&](int dpi) {
            const QList<QStringList> scanned = PrintedLabels::symbolsPerPage(*pdf, dpi, folder.path());
            int read = 0;
            for (qsizetype page = 0; page < scanned.size() && page < kLabels; ++page) {
                const QString serial = LabelSheet::serial(int(page));
                read += scanned[page] == QStringList{serial, u"https://example.com/u/" + serial};
            }
            return read;
        };
        read203 = readLabels(203);
        read300 = readLabels(300);
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["symbols"] = 2 * kLabels;
    state.counters["read_203"] = read203;
    state.counters["read_300"] = read300;
}
BENCHMARK(BM_PrintLabelSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}
