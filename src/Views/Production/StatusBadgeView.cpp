/*
 * Draws a unit status as a coloured capsule, either as a widget of its own or straight into a
 * painter that another view supplies. Both ways end in the static paint(), which takes its size
 * from badgeSize(), so a widget and a table cell look alike for the same status. The name is
 * translated at each use; only the accessible name is a stored string, which has to be set again
 * when the status or the language changes.
 */
#include "Views/Production/StatusBadgeView.h"

#include "Theme/AppTheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// The display names of SerializedUnitStatuses as translation keys, in case order.
constexpr const char* kTranslationContext = "SerializedUnitStatus";
// displayName() looks the name up from a run-time string, which the translation tool cannot see;
// spelling the names out here puts them in the catalogue under the same context.
[[maybe_unused]] constexpr const char* kDisplayNameKeys[] = {
    QT_TRANSLATE_NOOP("SerializedUnitStatus", "Available"), QT_TRANSLATE_NOOP("SerializedUnitStatus", "Reserved"),
    QT_TRANSLATE_NOOP("SerializedUnitStatus", "Consigned"), QT_TRANSLATE_NOOP("SerializedUnitStatus", "Sold"),
    QT_TRANSLATE_NOOP("SerializedUnitStatus", "In Repair"), QT_TRANSLATE_NOOP("SerializedUnitStatus", "Defective"),
};

}

StatusBadgeView::StatusBadgeView(SerializedUnitStatus status, QWidget* parent)
    : QWidget(parent)
    , m_status(status)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(displayName(status));
}

void StatusBadgeView::setStatus(SerializedUnitStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    setAccessibleName(displayName(status));
    updateGeometry();
    update();
}

QString StatusBadgeView::displayName(SerializedUnitStatus status)
{
    return QCoreApplication::translate(kTranslationContext,
                                       SerializedUnitStatuses::displayName(status).toUtf8().constData());
}

QFont StatusBadgeView::font()
{
    QFont font = AppTheme::caption2Adaptive();
    font.setWeight(QFont::Medium);
    return font;
}

QSize StatusBadgeView::badgeSize(SerializedUnitStatus status)
{
    const QFontMetrics metrics(font());
    // A name 40 pixels wide in a font 14 high gives 40 + 16 by 14 + 6, a badge of 56 by 20.
    return {metrics.horizontalAdvance(displayName(status)) + 2 * kHorizontalInset,
            metrics.height() + 2 * kVerticalInset};
}

void StatusBadgeView::paint(QPainter& painter, const QRect& area, SerializedUnitStatus status,
                            Qt::LayoutDirection direction)
{
    const QSize size = badgeSize(status);
    // The size is not cut down to the area, so a narrow cell lets the badge run past its edge.
    // With a right-to-left direction the leading edge is the right one.
    const QRect badge = QStyle::alignedRect(direction, Qt::AlignLeading | Qt::AlignVCenter, size, area);
    const QColor color = SerializedUnitStatuses::color(status);
    QColor fill = color;
    fill.setAlphaF(float(kFillOpacity));

    // The painter may belong to the caller, as in the table cells, so its pen, font and hints are
    // put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    const qreal radius = badge.height() / 2.0;
    capsule.addRoundedRect(QRectF(badge), radius, radius);
    painter.fillPath(capsule, fill);
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(badge, Qt::AlignCenter, displayName(status));
    painter.restore();
}

QSize StatusBadgeView::sizeHint() const
{
    return badgeSize(m_status);
}

void StatusBadgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), m_status, layoutDirection());
}

void StatusBadgeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(displayName(m_status));
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
