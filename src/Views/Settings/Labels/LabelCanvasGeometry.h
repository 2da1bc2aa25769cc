#pragma once

#include "Models/LabelElement.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QBLabelTemplate;

// Where the label designer draws a design. One point is one
// device-independent pixel, fonts included. An element's box is in fractions
// of the label (LabelElement); the canvas shows the label at `scale` screen
// points per label point.
namespace LabelCanvasGeometry {

// A design without a label size is drawn at this size, in points.
inline constexpr double kDefaultLabelWidth = 252;
inline constexpr double kDefaultLabelHeight = 81;
// The canvas fits this area and never shows a label larger than twice its size.
inline constexpr double kMaxCanvasWidth = 500;
inline constexpr double kMaxCanvasHeight = 350;
inline constexpr double kMaxScale = 2;
// A box too small to hit or see is drawn at least this large, on the same centre.
inline constexpr double kMinimumBoxWidth = 20;
inline constexpr double kMinimumBoxHeight = 14;
// A pointer that moves less than this from where it was pressed makes no drag.
inline constexpr double kDragThreshold = 10;

struct Canvas {
    // The label in points.
    double labelWidth = kDefaultLabelWidth;
    double labelHeight = kDefaultLabelHeight;
    double scale = 1;

    QSizeF size() const { return {labelWidth * scale, labelHeight * scale}; }
};

Canvas canvasFor(const QBLabelTemplate* labelSize);
Canvas canvasForLabel(double widthPoints, double heightPoints);
// "252pt x 81pt": the whole points of the label, cut toward zero. A side
// too long for whole digits reads in exponent form ("7.2e+20pt"), and one
// past every double as the largest double: always a finite number.
QString sizeText(const Canvas& canvas);

// The element's own box on the canvas.
QRectF elementFrame(const LabelElement& element, const Canvas& canvas);
// The box its content is drawn in and hit in: the element's box grown to the
// minimum size about its centre.
QRectF drawnBox(const LabelElement& element, const Canvas& canvas);

struct Position {
    double x = 0;
    double y = 0;
};
// Where a drag moves an element that was at `start` when the drag began:
// the translation in canvas points turned into fractions, kept on the label
// (at most 1 − width or 1 − height, then at least 0). Along an axis whose
// canvas length is zero or not finite the element does not move.
Position dragged(Position start, QPointF translation, const LabelElement& element, const Canvas& canvas);

// The font size a text element is drawn at on the canvas, in points.
double textSize(std::optional<double> fontSize, double scale);
// A fraction as a whole percentage cut toward zero: 0.125 reads "12%".
QString percentText(double fraction);
// The two-up label stock of 1 × 0.5 inches.
bool isDualLabelSize(const QBLabelTemplate* labelSize);

}
