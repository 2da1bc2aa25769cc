#pragma once

#include "Models/LabelElement.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where a label preview draws a design: the label fitted into a box of the
// caller's, never beyond twice its printed size, and each element's content
// in a box at least large enough to see. One point is one device-independent
// pixel. These are the preview's own measures, not the designer's.
namespace LabelPreviewGeometry {

inline constexpr double kMaxScale = 2;
inline constexpr double kMinimumBoxWidth = 10;
inline constexpr double kMinimumBoxHeight = 8;
// Texts are drawn a little smaller than printed, and never unreadably small.
inline constexpr double kFontFactor = 0.8;
inline constexpr double kDefaultFontSize = 12;
inline constexpr double kMinimumFontSize = 5;
// The stand-in of a barcode: 12 bars a point apart, every third one 2 points
// wide, 27 points in all at any scale.
inline constexpr int kBarCount = 12;
inline constexpr double kBarGap = 1;

// The scale at which a label of `label` points fits `maxWidth` × `maxHeight`.
// A side of zero or less (or not a number) sets no bound, so the result is
// always finite: at most kMaxScale, never below zero.
double scale(const QSizeF& label, double maxWidth, double maxHeight);
// The label as drawn; a side of zero or less draws as zero.
QSizeF drawnSize(const QSizeF& label, double scale);
// The box an element's content is centred in: its own box, grown to the
// minimum size about the element's own centre.
QRectF elementBox(const LabelElement& element, const QSizeF& label, double scale);
// The font size a text element is drawn at, in points.
double fontSize(std::optional<double> fontSize, double scale);
// The bars of the barcode stand-in, centred on the box and as tall as it.
QList<QRectF> barcodeBars(const QRectF& box);

}
