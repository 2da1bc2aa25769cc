#include "Views/Production/OrderStatusBadge.h"

#include "Models/QBProgressTag.h"
#include "Platform/Color.h"
#include "Theme/AppTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kOrderBadgeHorizontalInset = 8;
constexpr int kOrderBadgeVerticalInset = 3;
constexpr float kBackgroundOpacity = 0.15f;

QFont orderBadgeFont()
{
    QFont font = AppTheme::caption2Adaptive();
    font.setWeight(QFont::Medium);
    return font;
}

}

OrderStatusBadge::OrderStatusBadge(const QString& name, const QBProgressTag* tag, QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStatus(name, tag);
}

QColor OrderStatusBadge::badgeColor(const QBProgressTag* tag)
{
    return Color::fromHex(tag ? tag->colorHex() : QStringLiteral("6B7280"));
}

void OrderStatusBadge::setStatus(const QString& name, const QBProgressTag* tag)
{
    m_name = name;
    m_color = badgeColor(tag);
    setAccessibleName(name);
    updateGeometry();
    update();
}

QSize OrderStatusBadge::sizeHint() const
{
    const QFontMetrics metrics(orderBadgeFont());
    return {metrics.horizontalAdvance(m_name) + 2 * kOrderBadgeHorizontalInset, metrics.height() + 2 * kOrderBadgeVerticalInset};
}

void OrderStatusBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = m_color;
    background.setAlphaF(kBackgroundOpacity);
    const QRectF area = rect();
    QPainterPath capsule;
    capsule.addRoundedRect(area, area.height() / 2, area.height() / 2);
    painter.fillPath(capsule, background);
    painter.setFont(orderBadgeFont());
    painter.setPen(m_color);
    painter.drawText(area, Qt::AlignCenter, m_name);
}
