#include "Views/Settings/Labels/LabelCanvasGeometry.h"

#include "Models/QBLabelTemplate.h"
#include "Views/Shared/LabelFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whole points, cut toward zero, or six digits with an exponent.
QString wholePoints(double points)
{
    constexpr double kLargestWhole = 1e15;
    if (std::isfinite(points) && std::abs(points) < kLargestWhole)
        return QString::number(qint64(std::trunc(points)));
    const double shown = std::isfinite(points) ? points : std::copysign(std::numeric_limits<double>::max(), points);
    return QString::number(shown, 'g', 6);
}

double canvasMovedAlong(double start, double translation, double canvasLength, double extent)
{
    if (!(canvasLength > 0) || !std::isfinite(canvasLength))
        return start;
    double moved = start + translation / canvasLength;
    if (moved > 1 - extent)
        moved = 1 - extent;
    if (moved < 0)
        moved = 0;
    return moved;
}

}

namespace LabelCanvasGeometry {

Canvas canvasFor(const QBLabelTemplate* labelSize)
{
    if (!labelSize)
        return canvasForLabel(kDefaultLabelWidth, kDefaultLabelHeight);
    return canvasForLabel(labelSize->widthPoints(), labelSize->heightPoints());
}

Canvas canvasForLabel(double widthPoints, double heightPoints)
{
    return {widthPoints, heightPoints,
            LabelFit::scale({widthPoints, heightPoints}, kMaxCanvasWidth, kMaxCanvasHeight, kMaxScale)};
}

QString sizeText(const Canvas& canvas)
{
    return wholePoints(canvas.labelWidth) + u"pt x " + wholePoints(canvas.labelHeight) + u"pt";
}

QRectF elementFrame(const LabelElement& element, const Canvas& canvas)
{
    return element.rectIn(canvas.size());
}

QRectF drawnBox(const LabelElement& element, const Canvas& canvas)
{
    return LabelFit::elementBox(element, canvas.size(), {kMinimumBoxWidth, kMinimumBoxHeight});
}

Position dragged(Position start, QPointF translation, const LabelElement& element, const Canvas& canvas)
{
    const QSizeF size = canvas.size();
    return {canvasMovedAlong(start.x, translation.x(), size.width(), element.width),
            canvasMovedAlong(start.y, translation.y(), size.height(), element.height)};
}

double textSize(std::optional<double> fontSize, double scale)
{
    return std::max(6.0, fontSize.value_or(12) * scale * 0.8);
}

QString percentText(double fraction)
{
    // A hair's allowance, so a slider's 0.29 (28.999… in binary) reads 29%.
    const double percent = fraction * 100;
    const double allowance = percent < 0 ? -1e-9 : 1e-9;
    return QString::number(qint64(std::trunc(percent + allowance))) + u'%';
}

bool isDualLabelSize(const QBLabelTemplate* labelSize)
{
    static const Decimal width(1);
    static const Decimal height = *Decimal::fromString(u"0.5");
    return labelSize && labelSize->widthInches() == width && labelSize->heightInches() == height;
}

}
