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
    return badgeSize(m_name);
}

QSize OrderStatusBadge::badgeSize(const QString& name)
{
    const QFontMetrics metrics(orderBadgeFont());
    return {metrics.horizontalAdvance(name) + 2 * kOrderBadgeHorizontalInset,
            metrics.height() + 2 * kOrderBadgeVerticalInset};
}

void OrderStatusBadge::paint(QPainter& painter, const QRect& area, const QString& name, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = color;
    background.setAlphaF(kBackgroundOpacity);
    const QRectF capsuleArea = area;
    QPainterPath capsule;
    capsule.addRoundedRect(capsuleArea, capsuleArea.height() / 2, capsuleArea.height() / 2);
    painter.fillPath(capsule, background);
    painter.setFont(orderBadgeFont());
    painter.setPen(color);
    painter.drawText(capsuleArea, Qt::AlignCenter, name);
    painter.restore();
}

void OrderStatusBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), m_name, m_color);
}
