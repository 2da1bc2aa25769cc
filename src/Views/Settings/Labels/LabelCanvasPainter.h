#pragma once

#include "Models/LabelElement.h"
#include "Views/Settings/Labels/LabelCanvasGeometry.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QUuid>

#include <optional>

class LabelPictureCache;
class QPaintDevice;
class QPainter;

// How the designer's canvas draws a label: a white card with every element
// in list order (later ones over earlier ones), texts with sample values,
// stand-in patterns for barcodes and QR codes (marked when they would print
// finer than a 203-dpi printer's dots), and the selection in blue.
namespace LabelCanvasPainter {

// The platform's blue of a selection.
QColor selectionColor();

// Whether the element, with the sample values, prints as a barcode or QR
// code of modules finer than a 203-dpi printer's dots.
bool printsFine(const LabelElement& element, const LabelCanvasGeometry::Canvas& canvas);

// The system font of a text element, its size in points taken as device-
// independent pixels on `device`.
QFont textFont(const LabelElement& element, double scale, const QPaintDevice& device);

// Paints the label with its top-left corner at the painter's origin.
void paint(QPainter& painter, const QList<LabelElement>& elements, const LabelCanvasGeometry::Canvas& canvas,
           std::optional<QUuid> selected, LabelPictureCache& pictures);

}
