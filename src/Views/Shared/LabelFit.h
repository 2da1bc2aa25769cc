#pragma once

#include <QRectF>
#include <QSizeF>

struct LabelElement;

// How every on-screen picture of a label fits the label into its room and
// places an element's drawing on it. Each picture brings its own measures
// (largest scale, smallest box); these are only the rules they share.
namespace LabelFit {

// The largest scale at which a label of `label` points fits `maxWidth` ×
// `maxHeight`, never above `maxScale`. A side of the label that is zero or
// less, or not finite, sets no bound and room of zero or less fits nothing,
// so the result is always finite: between 0 and `maxScale`.
double scale(const QSizeF& label, double maxWidth, double maxHeight, double maxScale);

// The box an element's drawing is centred in on a label drawn `drawn`
// points large: the element's own box, grown to at least `minimum` about
// the element's true centre, so a hairline keeps its place.
QRectF elementBox(const LabelElement& element, const QSizeF& drawn, const QSizeF& minimum);

}
