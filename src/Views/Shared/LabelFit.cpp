#include "Views/Shared/LabelFit.h"

#include "Models/LabelElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How many times a length fits into the room for it.
double labelFitAlong(double room, double length)
{
    if (!(length > 0) || !std::isfinite(length))
        return std::numeric_limits<double>::infinity();
    return room > 0 ? room / length : 0;
}

}

namespace LabelFit {

double scale(const QSizeF& label, double maxWidth, double maxHeight, double maxScale)
{
    return std::min({labelFitAlong(maxWidth, label.width()), labelFitAlong(maxHeight, label.height()), maxScale});
}

QRectF elementBox(const LabelElement& element, const QSizeF& drawn, const QSizeF& minimum)
{
    const QRectF frame = element.rectIn(drawn);
    QRectF box(QPointF(), QSizeF(std::max(frame.width(), minimum.width()), std::max(frame.height(), minimum.height())));
    box.moveCenter(frame.center());
    return box;
}

}
