#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

struct LabelElement;
class QPaintDevice;
class QPainter;
class QPixmap;

// How the on-screen pictures of a label draw the parts every one of them
// shares: symbols standing in for QR codes and pictures, lines and
// rectangles, each in the box the element is drawn in.
namespace LabelStandIns {

// The system font of a text element at `size` points, taken as
// device-independent pixels on `device`, bold only for the weight "bold".
QFont textFont(const LabelElement& element, double size, const QPaintDevice& device);
// The text in black, its lines wrapped at the box's width and aligned as
// `lines` says, the block of lines centred on the box.
void drawText(QPainter& painter, const QString& text, const QFont& font, Qt::Alignment lines, const QRectF& box);
// The pixmap at its own size, centred on the box.
void drawCentred(QPainter& painter, const QPixmap& pixmap, const QRectF& box);
// The named symbol as large as fits the box, centred; nothing in a box
// smaller than a point.
void drawSymbol(QPainter& painter, const QString& name, const QColor& color, const QRectF& box);
// A black bar a point high across the box, at its middle.
void drawLine(QPainter& painter, const QRectF& box);
// The box's outline in black, a point wide, inside the box.
void drawOutline(QPainter& painter, const QRectF& box);

// What the mark on a barcode or QR code drawn finer than a 203-dpi
// printer's dots says.
QString fineSymbolWarning();
// That mark: the warning symbol in a corner of the box's top right.
void drawFineSymbolMark(QPainter& painter, const QRectF& box);

}
