/*
 * Measures one drag step in the label designer without a window: a new store gets a design of 50
 * elements, a model loads it, and a canvas over that model is rendered into an image. Each timed
 * step moves an element through the model and then draws the canvas again. Store, pictures and a
 * first drawing are done before the clock starts.
 */
#include "BenchStores.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Settings/Labels/LabelCanvasView.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Seeds 0 to 4 give hues 0, 60, 120, 180 and 240, so the pictures differ.
QByteArray labelBenchPicture(int seed)
{
    QImage picture(1000, 1000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 1000, 1000);
    shade.setColorAt(0, QColor::fromHsv(seed * 60 % 360, 200, 220));
    shade.setColorAt(1, Qt::white);
    painter.fillRect(picture.rect(), shade);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A busy 6 x 4 inch label: 20 texts, 10 barcodes, 5 QR codes, 5 pictures
// of 1000 x 1000 pixels, 5 lines and 5 rectangles.
QList<LabelElement> busyBenchLabel(ModelContext& context)
{
    QList<LabelElement> elements;
    const auto place = [&](LabelElementType type, int count, double width, double height) {
        for (int i = 0; i < count; ++i) {
            // The index runs on across calls, pictures included, five to a row: element 7 lands at
            // x 0.36, y 0.09, and the first line, element 40, at y 0.72.
            const int at = int(elements.size());
            elements.append({.type = type, .x = (at % 5) * 0.18, .y = (at / 5) * 0.09, .width = width,
                             .height = height, .content = QStringLiteral("{{item_name}} %1 {{serial_number}}").arg(at),
                             .fontSize = 10 + at % 6});
        }
    };
    place(LabelElementType::Text, 20, 0.18, 0.08);
    place(LabelElementType::Barcode, 10, 0.16, 0.08);
    place(LabelElementType::QrCode, 5, 0.1, 0.15);
    for (int i = 0; i < 5; ++i) {
        auto* image = context.create<QBLabelImage>(QStringLiteral("Picture %1").arg(i), labelBenchPicture(i));
        if (!context.save())
            std::abort();
        elements.append({.type = LabelElementType::Image, .x = i * 0.18, .y = 0.8, .width = 0.15, .height = 0.18,
                         .imageId = image->idText()});
    }
    place(LabelElementType::Line, 5, 0.8, 0.02);
    place(LabelElementType::Rectangle, 5, 0.2, 0.1);
    return elements;
}

// One step of a drag on the designer's canvas: the move, then a full repaint
// at a pixel ratio of 2. The target is 4 ms a step.
void BM_LabelCanvasDragStep(benchmark::State& state)
{
    auto container = BenchStores::openStore(BenchStores::freshPath());
    ModelContext& context = container->mainContext();
    auto* size = context.create<QBLabelTemplate>(QStringLiteral("4x6 Shipping"), Decimal(6), Decimal(4), true);
    auto* design = context.create<QBLabelDesign>(QStringLiteral("Busy"));
    design->setLabelTemplate(size);
    design->setElements(busyBenchLabel(context));
    if (!context.save())
        std::abort();
    ToastManager toasts;
    LabelDesignerModel model(*design, toasts);
    model.loadElements();
    LabelCanvasView canvas(model);
    // Twice the canvas in each direction, matched by the pixel ratio set next, so the canvas still
    // fills the image.
    QImage frame(canvas.size() * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    // Drawn once untimed, so work done only on a first paint stays out of the steps.
    canvas.render(&frame);
    const QUuid dragged = model.elements().at(7).id;
    int step = 0;
    for (auto _ : state) {
        // The point changes at every step: after (39, 14) comes (0, 15), and the pattern repeats
        // after 200 steps.
        model.dragElement(dragged, QPointF(step % 40, step % 25));
        canvas.render(&frame);
        ++step;
    }
    // The drag stays open through all the steps and is ended untimed.
    model.endDrag(dragged);
    benchmark::DoNotOptimize(frame.constBits());
}

}

BENCHMARK(BM_LabelCanvasDragStep)->Unit(benchmark::kMillisecond);
