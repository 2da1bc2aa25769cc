#include "Views/Shared/LabelPreviewGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How many times a length fits into the room for it. A length that is not
// positive fits any scale; room that is not positive fits none.
double previewFitScale(double room, double length)
{
    if (!(length > 0) || !std::isfinite(length))
        return std::numeric_limits<double>::infinity();
    return room > 0 ? room / length : 0;
}

double previewBarWidth(int bar)
{
    return bar % 3 == 0 ? 2 : 1;
}

}

namespace LabelPreviewGeometry {

double scale(const QSizeF& label, double maxWidth, double maxHeight)
{
    return std::min({previewFitScale(maxWidth, label.width()), previewFitScale(maxHeight, label.height()), kMaxScale});
}

QSizeF drawnSize(const QSizeF& label, double scale)
{
    return {std::max(label.width() * scale, 0.0), std::max(label.height() * scale, 0.0)};
}

QRectF elementBox(const LabelElement& element, const QSizeF& label, double scale)
{
    const double width = element.width * label.width() * scale;
    const double height = element.height * label.height() * scale;
    const QPointF centre(element.x * label.width() * scale + width / 2, element.y * label.height() * scale + height / 2);
    QRectF box(0, 0, width <= kMinimumBoxWidth ? kMinimumBoxWidth : width,
               height <= kMinimumBoxHeight ? kMinimumBoxHeight : height);
    box.moveCenter(centre);
    return box;
}

double fontSize(std::optional<double> fontSize, double scale)
{
    const double size = fontSize.value_or(kDefaultFontSize) * scale * kFontFactor;
    return size <= kMinimumFontSize ? kMinimumFontSize : size;
}

QList<QRectF> barcodeBars(const QRectF& box)
{
    double total = kBarGap * (kBarCount - 1);
    for (int bar = 0; bar < kBarCount; ++bar)
        total += previewBarWidth(bar);
    QList<QRectF> bars;
    double x = box.center().x() - total / 2;
    for (int bar = 0; bar < kBarCount; ++bar) {
        bars.append(QRectF(x, box.top(), previewBarWidth(bar), box.height()));
        x += previewBarWidth(bar) + kBarGap;
    }
    return bars;
}

}
