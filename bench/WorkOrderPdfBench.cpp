#include "Models/ChecklistItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBWorkOrder.h"
#include "Services/Printing/PrintService.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

QByteArray pngPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return png.data();
}

void convertWorkOrders(benchmark::State& state, const QBWorkOrder& order, const QBBusinessSettings& business)
{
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

void describeShop(QBBusinessSettings& business)
{
    business.setBusinessName(QStringLiteral("Marrow Repair"));
    business.setAddress(QStringLiteral("12 Bench Street"));
    business.setEmail(QStringLiteral("shop@example.com"));
}

void describeRepair(QBWorkOrder& order)
{
    order.setServerId(QStringLiteral("1a2b3c4d-0000-4000-8000-000000000000"));
    order.setCustomerName(QStringLiteral("Ann Lee"));
    order.setNotes(QStringLiteral("Squeal from the front left when braking."));
    QList<ChecklistItem> checklist;
    for (int i = 0; i < 12; ++i)
        checklist.append(ChecklistItem(QStringLiteral("Step %1").arg(i + 1), i % 3 == 0));
    order.setChecklistStatus(checklist);
}

// The branded work-order sheet (one Letter page) to a PDF through the web
// engine, printed as soon as its fonts and pictures are in; the target is
// under 150 ms once the engine is warm (the first conversion starts Chromium).
void BM_WorkOrderPdf(benchmark::State& state)
{
    QBBusinessSettings business;
    describeShop(business);
    QBWorkOrder order(QStringLiteral("Brake repair"));
    describeRepair(order);
    convertWorkOrders(state, order, business);
}
BENCHMARK(BM_WorkOrderPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same sheet with the shop's logo and the customer's signature, raster
// pictures the page waits for; the same target.
void BM_WorkOrderPdfWithLogoAndSignature(benchmark::State& state)
{
    QBBusinessSettings business;
    describeShop(business);
    business.setLogoData(pngPicture(600, 240));
    QBWorkOrder order(QStringLiteral("Brake repair"));
    describeRepair(order);
    order.setSignatureData(pngPicture(800, 200));
    convertWorkOrders(state, order, business);
}
BENCHMARK(BM_WorkOrderPdfWithLogoAndSignature)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}
