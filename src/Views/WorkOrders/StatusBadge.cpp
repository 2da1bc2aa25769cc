/*
 * Measures and draws a status as an icon and translated name on a rounded tint. The static
 * badgeSize() and paint() do all the work, so the widget and outside painters get the same badge.
 * The widget itself only stores a status, centres the badge in its height and tells the layout
 * when its size may have changed. Sizes are computed from the fonts on each call, with nothing
 * cached.
 */
#include "Views/WorkOrders/StatusBadge.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kStatusBadgeHorizontalInset = 8;
constexpr int kStatusBadgeVerticalInset = 4;
constexpr int kStatusBadgeSpacing = 4;
constexpr int kStatusBadgeRadius = 4;

// Used for both measuring and drawing; if the two differed, the name would no longer fit the
// computed width.
QFont textFont()
{
    return AppTheme::font(AppTheme::TextStyle::Caption, QFont::Medium);
}

int iconSize()
{
    return QFontMetrics(AppTheme::font(AppTheme::TextStyle::Caption2)).height();
}

// The display names as the interface language shows them.
[[maybe_unused]] constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("WorkOrderStatus", "Pending"), QT_TRANSLATE_NOOP("WorkOrderStatus", "In Progress"),
    QT_TRANSLATE_NOOP("WorkOrderStatus", "Completed"), QT_TRANSLATE_NOOP("WorkOrderStatus", "Cancelled")};

QString label(WorkOrderStatus status)
{
    return StatusBadge::localizedName(status);
}

}

// The display name is the lookup key in the "WorkOrderStatus" context, so it must match the marked
// strings above letter for letter. With no translation found, the name itself is returned.
QString StatusBadge::localizedName(WorkOrderStatus status)
{
    return QCoreApplication::translate("WorkOrderStatus", qUtf8Printable(WorkOrderStatuses::displayName(status)));
}

StatusBadge::StatusBadge(WorkOrderStatus status, QWidget* parent) : QWidget(parent), m_status(status)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusBadge::setStatus(WorkOrderStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    // Names differ in width, so the layout has to ask for the size again as well as repaint.
    updateGeometry();
    update();
}

QString StatusBadge::text() const
{
    return label(m_status);
}

QSize StatusBadge::badgeSize(WorkOrderStatus status)
{
    const QFontMetrics metrics(textFont());
    // With a 12 px icon, a name 50 px wide and a text height of 15, this gives 8 * 2 + 12 + 4 + 50
    // = 82 by 4 * 2 + 15 = 23.
    return {kStatusBadgeHorizontalInset * 2 + iconSize() + kStatusBadgeSpacing + metrics.horizontalAdvance(label(status)),
            kStatusBadgeVerticalInset * 2 + std::max(metrics.height(), iconSize())};
}

QSize StatusBadge::sizeHint() const
{
    return badgeSize(m_status);
}

void StatusBadge::paint(QPainter& painter, const QPoint& origin, WorkOrderStatus status, const QColor& ground)
{
    const QColor color = WorkOrderStatuses::color(status);
    const QRect frame(origin, badgeSize(status));
    // The painter may belong to a delegate that goes on drawing, so its font, pen and hints are
    // put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = color;
    tint.setAlphaF(0.15f);
    QPainterPath rounded;
    rounded.addRoundedRect(frame, kStatusBadgeRadius, kStatusBadgeRadius);
    // The tint is only 15% opaque and lets the surface show through, so the ground has to go down
    // first.
    if (ground.isValid())
        painter.fillPath(rounded, ground);
    painter.fillPath(rounded, tint);
    const int icon = iconSize();
    const QRect inner = frame.adjusted(kStatusBadgeHorizontalInset, kStatusBadgeVerticalInset, -kStatusBadgeHorizontalInset, -kStatusBadgeVerticalInset);
    painter.drawPixmap(QRect(inner.left(), inner.center().y() - icon / 2, icon, icon),
                       SymbolImage::pixmap(WorkOrderStatuses::icon(status), color, icon,
                                           painter.device() ? painter.device()->devicePixelRatioF() : 1.0));
    painter.setFont(textFont());
    painter.setPen(color);
    painter.drawText(inner.adjusted(icon + kStatusBadgeSpacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, label(status));
    painter.restore();
}

void StatusBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // If the widget is taller than the badge, the spare height is split: 31 px for a 23 px badge
    // starts it at y = 4.
    paint(painter, QPoint(0, (height() - badgeSize(m_status).height()) / 2), m_status);
}

void StatusBadge::changeEvent(QEvent* event)
{
    // The width depends on the translated name, so a language switch must make the layout ask
    // sizeHint() again.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
