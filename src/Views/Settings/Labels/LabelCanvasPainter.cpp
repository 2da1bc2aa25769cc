#include "Views/Settings/Labels/LabelCanvasPainter.h"

#include "Services/Labels/LabelRenderService.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Labels/LabelDesignerSamples.h"
#include "Views/Settings/Labels/LabelPictureCache.h"
#include "Views/Shared/LabelStandIns.h"

#include <QPaintDevice>
#include <QPainter>

#include <array>

namespace {

using LabelCanvasGeometry::Canvas;

// The stand-in of a barcode: twelve bars a point apart, every third one wide.
constexpr std::array<double, 12> kStandInBarWidths{2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1};
constexpr double kStandInBarGap = 1;

// Lines wrap at the box's width; the block of lines sits in the middle of the
// box and its lines follow the element's alignment.
void drawCanvasText(QPainter& painter, const LabelElement& element, const QRectF& box, double scale)
{
    QString text = LabelDesignerSamples::resolvePlaceholders(element.content.value_or(QString()));
    if (text.isEmpty())
        text = QStringLiteral("Text");
    LabelStandIns::drawText(painter, text, LabelCanvasPainter::textFont(element, scale, *painter.device()),
                            element.horizontalAlignment(), box);
}

void drawCanvasBarcodeStandIn(QPainter& painter, const QRectF& box)
{
    double width = kStandInBarGap * (kStandInBarWidths.size() - 1);
    for (double bar : kStandInBarWidths)
        width += bar;
    double x = box.center().x() - width / 2;
    for (double bar : kStandInBarWidths) {
        painter.fillRect(QRectF(x, box.top(), bar, box.height()), Qt::black);
        x += bar + kStandInBarGap;
    }
}

void drawCanvasImage(QPainter& painter, const LabelElement& element, const QRectF& box, LabelPictureCache& pictures)
{
    const QPixmap picture = pictures.fitted(element.imageId, box.size(), painter.device()->devicePixelRatioF());
    if (picture.isNull())
        LabelStandIns::drawSymbol(painter, QStringLiteral("photo"), Qt::gray, box);
    else
        LabelStandIns::drawCentred(painter, picture, box);
}

void drawCanvasContent(QPainter& painter, const LabelElement& element, const QRectF& box, const Canvas& canvas,
                 LabelPictureCache& pictures)
{
    switch (element.type) {
    case LabelElementType::Text:
        drawCanvasText(painter, element, box, canvas.scale);
        break;
    case LabelElementType::Barcode:
        drawCanvasBarcodeStandIn(painter, box);
        break;
    case LabelElementType::QrCode:
        LabelStandIns::drawSymbol(painter, QStringLiteral("qrcode"), Qt::black, box);
        break;
    case LabelElementType::Image:
        drawCanvasImage(painter, element, box, pictures);
        break;
    case LabelElementType::Line:
        LabelStandIns::drawLine(painter, box);
        break;
    case LabelElementType::Rectangle:
        LabelStandIns::drawOutline(painter, box);
        break;
    }
}

}

namespace LabelCanvasPainter {

QColor selectionColor()
{
    return QColor(0, 122, 255);
}

bool printsFine(const LabelElement& element, const Canvas& canvas)
{
    return LabelRenderService::symbolPrint(element, {canvas.labelWidth, canvas.labelHeight},
                                           LabelDesignerSamples::fields())
        == LabelRenderService::SymbolPrint::FineSymbol;
}

QFont textFont(const LabelElement& element, double scale, const QPaintDevice& device)
{
    return LabelStandIns::textFont(element, LabelCanvasGeometry::textSize(element.fontSize, scale), device);
}

void paint(QPainter& painter, const QList<LabelElement>& elements, const Canvas& canvas, std::optional<QUuid> selected,
           LabelPictureCache& pictures)
{
    const QRectF label(QPointF(), canvas.size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(label);
    painter.fillRect(label, Qt::white);
    const QColor blue = selectionColor();
    for (const LabelElement& element : elements) {
        const QRectF box = LabelCanvasGeometry::drawnBox(element, canvas);
        const bool isSelected = selected == element.id;
        if (isSelected) {
            QColor wash = blue;
            wash.setAlphaF(0.1f);
            painter.fillRect(box, wash);
        }
        painter.save();
        drawCanvasContent(painter, element, box, canvas, pictures);
        painter.restore();
        if (printsFine(element, canvas))
            LabelStandIns::drawFineSymbolMark(painter, box);
        if (isSelected) {
            painter.setPen(QPen(blue, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    painter.setPen(QPen(AppTheme::border().current(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(label.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

}
