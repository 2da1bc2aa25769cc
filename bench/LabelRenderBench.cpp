#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Services/Labels/LabelRenderService.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLabels = 1'000;

// A print run of serialized-unit labels, each with its own Code 128 and QR
// code (no image is shared between labels); the target is 500 labels a
// second, so one run of 1,000 should take under two seconds.
void BM_RenderLabelBatch(benchmark::State& state)
{
    QBLabelTemplate size(QStringLiteral("2.25 x 1.25"), *Decimal::fromString(u"2.25"),
                         *Decimal::fromString(u"1.25"), false);
    QBLabelDesign design(QStringLiteral("Unit"));
    design.setLabelTemplate(&size);
    design.setElements({
        LabelElement{.type = LabelElementType::Text, .x = 0.04, .y = 0.04, .width = 0.6, .height = 0.2,
                     .content = QStringLiteral("{{item_name}}")},
        LabelElement{.type = LabelElementType::Barcode, .x = 0.04, .y = 0.3, .width = 0.6, .height = 0.4,
                     .content = QStringLiteral("{{serial_number}}")},
        LabelElement{.type = LabelElementType::QrCode, .x = 0.7, .y = 0.3, .width = 0.26, .height = 0.5,
                     .content = QStringLiteral("https://example.com/u/{{serial_number}}")},
    });
    QList<LabelRenderService::BatchEntry> entries;
    for (int i = 0; i < kLabels; ++i) {
        entries.append({&design,
                        {{QStringLiteral("{{item_name}}"), QStringLiteral("Widget Pro")},
                         {QStringLiteral("{{serial_number}}"), QStringLiteral("SN-%1").arg(i, 6, 10, QChar(u'0'))}}});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LabelRenderService::renderBatchHTML(entries, {}));
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_RenderLabelBatch)->Unit(benchmark::kMillisecond);

}
