/*
 * Draws an image into a transparent pixmap through a rounded clip path, sized for the screen's
 * pixel ratio.
 */
#include "Views/Inventory/RoundedPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace RoundedPicture {

QPixmap fitted(const QImage& image, QSize bound, qreal devicePixelRatio)
{
    // For a 400 by 200 image and a bound of 100 by 0 the box is 100 by 200 and the result 100 by
    // 50.
    const QSize box(bound.width() > 0 ? bound.width() : image.width(),
                    bound.height() > 0 ? bound.height() : image.height());
    const QSize size = image.size().scaled(box, Qt::KeepAspectRatio).boundedTo(image.size());
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), size), kCornerRadius, kCornerRadius);
    painter.setClipPath(corners);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return pixmap;
}

}
