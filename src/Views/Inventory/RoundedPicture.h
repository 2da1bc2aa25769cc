#pragma once

#include <QImage>
#include <QPixmap>

// An item's picture as the item form shows it: scaled to fit a box, never
// up, aspect kept, corners rounded by 8.
namespace RoundedPicture {

inline constexpr qreal kCornerRadius = 8;

// `bound` in device-independent pixels; a zero dimension leaves that side free.
QPixmap fitted(const QImage& image, QSize bound, qreal devicePixelRatio);

}
