#include "Models/ChecklistItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBWorkOrder.h"
#include "Services/Printing/PrintService.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

// The branded work-order sheet (one Letter page) to a PDF through the web
// engine, printed as soon as its fonts and pictures are in; the target is
// under 150 ms once the engine is warm (the first conversion starts Chromium).
void BM_WorkOrderPdf(benchmark::State& state)
{
    QBBusinessSettings business;
    business.setBusinessName(QStringLiteral("Marrow Repair"));
    business.setAddress(QStringLiteral("12 Bench Street"));
    business.setEmail(QStringLiteral("shop@example.com"));
    QBWorkOrder order(QStringLiteral("Brake repair"));
    order.setServerId(QStringLiteral("1a2b3c4d-0000-4000-8000-000000000000"));
    order.setCustomerName(QStringLiteral("Ann Lee"));
    order.setNotes(QStringLiteral("Squeal from the front left when braking."));
    QList<ChecklistItem> checklist;
    for (int i = 0; i < 12; ++i)
        checklist.append(ChecklistItem(QStringLiteral("Step %1").arg(i + 1), i % 3 == 0));
    order.setChecklistStatus(checklist);

    if (!QCoro::waitFor(PrintService::generateWorkOrderPDF(order, &business))) {
        state.SkipWithError("No PDF was made");
        return;
    }
    for (auto _ : state) {
        const std::optional<QString> pdf = QCoro::waitFor(PrintService::generateWorkOrderPDF(order, &business));
        if (!pdf) {
            state.SkipWithError("No PDF was made");
            break;
        }
        benchmark::DoNotOptimize(QFile(*pdf).size());
    }
}
BENCHMARK(BM_WorkOrderPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}
