#include "Views/Shared/LabelStandIns.h"

#include "Models/LabelElement.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFineMarkSize = 10;

}

namespace LabelStandIns {

QFont textFont(const LabelElement& element, double size, const QPaintDevice& device)
{
    QFont font = QApplication::font();
    font.setPointSizeF(size * 72.0 / device.logicalDpiY());
    font.setWeight(element.isBold() ? QFont::Bold : QFont::Normal);
    return font;
}

void drawText(QPainter& painter, const QString& text, const QFont& font, Qt::Alignment lines, const QRectF& box)
{
    const int flags = int(lines) | Qt::AlignTop | Qt::TextWordWrap;
    const QSizeF block =
        QFontMetricsF(font, painter.device()).boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text).size();
    QRectF blockBox(QPointF(), block);
    blockBox.moveCenter(box.center());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(blockBox, flags, text);
}

void drawCentred(QPainter& painter, const QPixmap& pixmap, const QRectF& box)
{
    QRectF target(QPointF(), pixmap.deviceIndependentSize());
    target.moveCenter(box.center());
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

void drawSymbol(QPainter& painter, const QString& name, const QColor& color, const QRectF& box)
{
    const double side = std::min(box.width(), box.height());
    if (side < 1)
        return;
    drawCentred(painter,
                SymbolImage::pixmap(name, color, int(std::floor(side)), painter.device()->devicePixelRatioF()), box);
}

void drawLine(QPainter& painter, const QRectF& box)
{
    painter.fillRect(QRectF(box.left(), box.center().y() - 0.5, box.width(), 1), Qt::black);
}

void drawOutline(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

QString fineSymbolWarning()
{
    return QCoreApplication::translate("LabelStandIns", "may not scan on 203-dpi printers");
}

void drawFineSymbolMark(QPainter& painter, const QRectF& box)
{
    // As large as the box allows, up to a readable mark.
    const double side = std::min({kFineMarkSize, box.width(), box.height()});
    const QRectF corner(box.right() - side, box.top(), side, side);
    // The warning colour is the same in both appearances.
    drawSymbol(painter, QStringLiteral("exclamationmark.triangle.fill"), AppTheme::warning(), corner);
}

}
