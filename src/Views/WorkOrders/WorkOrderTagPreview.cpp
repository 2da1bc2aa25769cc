#include "Views/WorkOrders/WorkOrderTagPreview.h"

#include "Models/QBWorkOrder.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Views/WorkOrders/StatusBadge.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kTagInset = 5;
constexpr qreal kTagSpacing = 3;
constexpr qreal kTagCornerRadius = 3;

// Draws one line at `top` within `width`, cut with an ellipsis when longer; returns the next line's top.
qreal drawLine(QPainter& painter, const QString& text, const QFont& font, const QColor& color, qreal left,
               qreal top, qreal width)
{
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetricsF metrics(font);
    painter.drawText(QPointF(left, top + metrics.ascent()), metrics.elidedText(text, Qt::ElideRight, width));
    return top + metrics.height() + kTagSpacing;
}

}

WorkOrderTagPreview::WorkOrderTagPreview(const QBWorkOrder& workOrder, QWidget* parent)
    : QWidget(parent), m_title(workOrder.title()), m_displayId(workOrder.displayId()),
      m_customerName(workOrder.customerName()), m_dueDate(workOrder.dueDate()), m_status(workOrder.status())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void WorkOrderTagPreview::setLabelSize(QSizeF points)
{
    m_labelSize = points;
    updateGeometry();
    update();
}

QSizeF WorkOrderTagPreview::boxSize(QSizeF points)
{
    if (points.width() <= 0 || points.height() <= 0)
        return {};
    const qreal scale = std::min({300.0 / points.width(), 150.0 / points.height(), 1.5});
    return points * scale;
}

QSize WorkOrderTagPreview::sizeHint() const
{
    const QSizeF box = boxSize();
    return {int(std::ceil(box.width())) + 2, int(std::ceil(box.height())) + 2};
}

void WorkOrderTagPreview::paintEvent(QPaintEvent*)
{
    const QSizeF size = boxSize();
    if (size.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF((width() - size.width()) / 2, 1), size);
    QPainterPath shape;
    shape.addRoundedRect(box, kTagCornerRadius, kTagCornerRadius);
    painter.fillPath(shape, Qt::white);
    painter.save();
    painter.setClipPath(shape);

    const QRectF content = box.adjusted(kTagInset, kTagInset, -kTagInset, -kTagInset);
    const qreal left = content.left();
    const qreal width = content.width();
    qreal top = content.top();
    top = drawLine(painter, m_title, AppTheme::fontOfSize(10, QFont::Bold), Qt::black, left, top, width);
    top = drawLine(painter, m_displayId, AppTheme::fontOfSize(7, QFont::Normal, true), Qt::gray, left, top, width);
    if (m_customerName) {
        QColor faded(Qt::black);
        faded.setAlphaF(0.7);
        drawLine(painter, *m_customerName, AppTheme::fontOfSize(8), faded, left, top, width);
    }

    // The bottom row sits on the box's lower edge whatever the lines above take.
    const QFont statusFont = AppTheme::fontOfSize(6, QFont::DemiBold);
    const QFont dueFont = AppTheme::fontOfSize(6);
    const qreal rowHeight = std::max(QFontMetricsF(statusFont).height(), QFontMetricsF(dueFont).height());
    const QRectF row(left, content.bottom() - rowHeight, width, rowHeight);
    painter.setFont(statusFont);
    painter.setPen(WorkOrderStatuses::color(m_status));
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, StatusBadge::localizedName(m_status).toUpper());
    if (m_dueDate) {
        painter.setFont(dueFont);
        painter.setPen(Qt::gray);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                         tr("Due: ") + LocaleFormatter::shared().abbreviatedDate(*m_dueDate));
    }
    painter.restore();
    painter.setPen(QPen(AppTheme::border().current(), 1));
    painter.drawPath(shape);
}
