#include "Views/Settings/LabelCanvasPainter.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/LabelDesignerSamples.h"
#include "Views/Settings/LabelPictureCache.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using LabelCanvasGeometry::Canvas;

// The stand-in of a barcode: twelve bars a point apart, every third one wide.
constexpr std::array<double, 12> kStandInBarWidths{2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1};
constexpr double kStandInBarGap = 1;

// Centres the pixmap in the box at its own size without scaling it to fit. The target is in
// logical units and the source in device pixels: a pixmap 48 pixels wide at ratio 2 is drawn 24
// units wide.
void drawCanvasPixmap(QPainter& painter, const QPixmap& pixmap, const QRectF& box)
{
    const QSizeF size = pixmap.deviceIndependentSize();
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

void drawCanvasSymbol(QPainter& painter, const QString& name, const QColor& color, const QRectF& box)
{
    const double side = std::min(box.width(), box.height());
    // A smaller side would round down to a symbol of size 0. Otherwise the shorter side decides: a
    // box of 20.7 by 14.9 gets a symbol of 14.
    if (side < 1)
        return;
    const QPixmap symbol =
        SymbolImage::pixmap(name, color, int(std::floor(side)), painter.device()->devicePixelRatioF());
    drawCanvasPixmap(painter, symbol, box);
}

// Lines wrap at the box's width; the block of lines sits in the middle of the
// box and its lines follow the element's alignment.
void drawCanvasText(QPainter& painter, const LabelElement& element, const QRectF& box, double scale)
{
    QString text = LabelDesignerSamples::resolvePlaceholders(element.content.value_or(QString()));
    if (text.isEmpty())
        text = QStringLiteral("Text");
    const QFont font = LabelCanvasPainter::textFont(element, scale, *painter.device());
    const int flags = int(element.horizontalAlignment()) | Qt::AlignTop | Qt::TextWordWrap;
    // Measures with the width of the box but a practically endless height, so wrapping alone sets
    // the block's height. The block is as wide as its widest line, which means a single line ends
    // up centred whatever its alignment. Font, flags and device must match the drawing below, or
    // the lines could break elsewhere.
    const QSizeF block =
        QFontMetricsF(font, painter.device()).boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text).size();
    QRectF blockBox(QPointF(), block);
    blockBox.moveCenter(box.center());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(blockBox, flags, text);
}

void drawCanvasBarcodeStandIn(QPainter& painter, const QRectF& box)
{
    // The bars add up to 16 and the 11 gaps between them to 11, so the pattern is 27 wide whatever
    // the box's width. In a box centred at x = 50 the first bar starts at 36.5.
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
    // A null picture means there is nothing to show for this image id, and a grey photo symbol
    // takes its place.
    const QPixmap picture = pictures.fitted(element.imageId, box.size(), painter.device()->devicePixelRatioF());
    if (picture.isNull())
        drawCanvasSymbol(painter, QStringLiteral("photo"), Qt::gray, box);
    else
        drawCanvasPixmap(painter, picture, box);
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
        drawCanvasSymbol(painter, QStringLiteral("qrcode"), Qt::black, box);
        break;
    case LabelElementType::Image:
        drawCanvasImage(painter, element, box, pictures);
        break;
    case LabelElementType::Line:
        // The line spans the box's width but stays 1 unit thick, centred vertically; the box's
        // height affects just its position.
        painter.fillRect(QRectF(box.left(), box.center().y() - 0.5, box.width(), 1), Qt::black);
        break;
    case LabelElementType::Rectangle:
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
}

}

namespace LabelCanvasPainter {

QColor selectionColor()
{
    return QColor(0, 122, 255);
}

QFont textFont(const LabelElement& element, double scale, const QPaintDevice& device)
{
    QFont font = QApplication::font();
    const double pixels = LabelCanvasGeometry::textSize(element.fontSize, scale);
    // Turns a size in pixels into points for this device: 16 pixels at 96 dpi become 16 * 72 / 96
    // = 12 points.
    font.setPointSizeF(pixels * 72.0 / device.logicalDpiY());
    font.setWeight(element.isBold() ? QFont::Bold : QFont::Normal);
    return font;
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
        // An empty optional equals no id, so without a selection no element is marked.
        const bool isSelected = selected == element.id;
        if (isSelected) {
            QColor wash = blue;
            wash.setAlphaF(0.1f);
            painter.fillRect(box, wash);
        }
        // Content drawing changes pen, brush and font; saving around it keeps those changes from
        // the next element.
        painter.save();
        drawCanvasContent(painter, element, box, canvas, pictures);
        painter.restore();
        if (isSelected) {
            // The selection outline comes after the content so that the element cannot cover it,
            // whereas the wash lies beneath. The half-unit inset puts the 1-wide pen wholly inside
            // the box.
            painter.setPen(QPen(blue, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // Drawn last so that no element hides the border. Without the inset, half of the pen's width
    // would fall outside the clip and be lost.
    painter.setPen(QPen(AppTheme::border().current(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(label.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

}
