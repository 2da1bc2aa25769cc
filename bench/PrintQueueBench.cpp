#include "BenchStores.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Decimal.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Production/PrintQueueView.h"
#include "Views/Shared/ToastManager.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kQueueEntries = 5'000;
constexpr int kQueuePrinters = 10;

// A long queue after a big production run: every unit's two production
// labels waiting, spread over ten printers, with serials and values.
const QString& printQueueStorePath()
{
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        auto* size = context.create<QBLabelTemplate>(QStringLiteral("2.25x1.25"), *Decimal::fromString(u"2.25"),
                                                     *Decimal::fromString(u"1.25"), false);
        auto* item = context.create<QBInventoryItem>(QStringLiteral("Studio Amplifier"), QStringLiteral("SER-AMP"), 0,
                                                     Decimal(), 0, 0);
        QList<QBLabelDesign*> designs;
        for (const char* name : {"Serial Tag", "Box Label"}) {
            auto* design = context.create<QBLabelDesign>(QString::fromLatin1(name));
            design->setLabelTemplate(size);
            design->setIsProductionLabel(true);
            designs.append(design);
        }
        for (int i = 0; i < kQueueEntries; ++i) {
            const QString serial = QStringLiteral("SN-%1").arg(i / 2, 5, 10, QLatin1Char('0'));
            auto* unit = i % 2 == 0 ? context.create<QBSerializedUnit>(serial, item) : nullptr;
            auto* entry = context.create<QBPrintQueueEntry>();
            entry->setLabelDesign(designs[i % 2]);
            entry->setSerializedUnit(unit);
            entry->setPrinterName(QStringLiteral("server:shop:Printer %1").arg(i % kQueuePrinters));
            entry->setResolvedFields({{QStringLiteral("{{serial_number}}"), serial},
                                      {QStringLiteral("{{product_name}}"), QStringLiteral("Studio Amplifier")}});
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

// From opening the print queue on a freshly opened store to its first
// paint at the default window size. The target is under 300 ms.
void BM_PrintQueueFirstPaint(benchmark::State& state)
{
    const QString& path = printQueueStorePath();
    ToastManager toasts;
    QImage frame(1200, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(path);
        state.ResumeTiming();
        {
            PrintQueueView view(container->mainContext(), PrintQueueService::shared(), toasts);
            view.resize(1200, 800);
            view.render(&frame);
            benchmark::DoNotOptimize(frame.constBits());
            state.PauseTiming();
        }
        container.reset();
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_PrintQueueFirstPaint)->Unit(benchmark::kMillisecond);
