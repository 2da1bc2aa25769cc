#include "Views/Shared/LabelPreviewGeometry.h"

#include "Views/Shared/LabelFit.h"

#include <algorithm>

namespace {

double previewBarWidth(int bar)
{
    return bar % 3 == 0 ? 2 : 1;
}

}

namespace LabelPreviewGeometry {

double scale(const QSizeF& label, double maxWidth, double maxHeight)
{
    return LabelFit::scale(label, maxWidth, maxHeight, kMaxScale);
}

QSizeF drawnSize(const QSizeF& label, double scale)
{
    return {std::max(label.width() * scale, 0.0), std::max(label.height() * scale, 0.0)};
}

QRectF elementBox(const LabelElement& element, const QSizeF& label, double scale)
{
    return LabelFit::elementBox(element, label * scale, {kMinimumBoxWidth, kMinimumBoxHeight});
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
