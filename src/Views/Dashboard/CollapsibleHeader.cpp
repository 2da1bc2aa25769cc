#include "Views/Dashboard/CollapsibleHeader.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QPainter>

namespace {

constexpr qreal kUnfoldedAngle = 90;

QFont headerCountFont()
{
    return AppTheme::monoCaptionAdaptive();
}

}

CollapsibleHeader::CollapsibleHeader(const QString& icon, const DynamicColor& iconColor, const QString& title,
                                     bool expanded, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_iconColor(iconColor)
    , m_expanded(expanded)
    , m_angle(expanded ? kUnfoldedAngle : 0)
{
    setText(title);
    setAccessibleName(title);
    setFont(AppTheme::subheading());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    m_turn.setDuration(kTurnMs);
    m_turn.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& angle) {
        m_angle = angle.toReal();
        update();
    });
}

void CollapsibleHeader::setCount(const std::optional<QString>& count)
{
    if (count == m_count)
        return;
    m_count = count;
    updateGeometry();
    update();
}

void CollapsibleHeader::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_turn.stop();
    m_turn.setStartValue(m_angle);
    m_turn.setEndValue(expanded ? kUnfoldedAngle : 0.0);
    m_turn.start();
}

int CollapsibleHeader::iconSize() const
{
    return QFontMetrics(AppTheme::font(AppTheme::TextStyle::Body)).height();
}

int CollapsibleHeader::chevronSize() const
{
    return QFontMetrics(AppTheme::fontOfSize(kChevronPoints, QFont::DemiBold)).height();
}

QSize CollapsibleHeader::sizeHint() const
{
    const int height = std::max({fontMetrics().height(), iconSize(), chevronSize()});
    int width = iconSize() + kSpacing + fontMetrics().horizontalAdvance(text()) + kSpacing + chevronSize();
    if (m_count)
        width += QFontMetrics(headerCountFont()).horizontalAdvance(*m_count) + kSpacing;
    return {width, height};
}

QSize CollapsibleHeader::minimumSizeHint() const
{
    return {iconSize() + kSpacing + chevronSize(), sizeHint().height()};
}

void CollapsibleHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect();
    const qreal ratio = devicePixelRatioF();

    const int icon = iconSize();
    painter.drawPixmap(QPoint(0, (area.height() - icon) / 2),
                       SymbolImage::pixmap(m_icon, m_iconColor.resolved(*this), icon, ratio));

    const int chevron = chevronSize();
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    const QPointF chevronCentre(area.right() + 1 - chevron / 2.0, area.center().y() + 0.5);
    painter.save();
    painter.translate(chevronCentre);
    painter.rotate(m_angle);
    painter.drawPixmap(QPointF(-chevron / 2.0, -chevron / 2.0),
                       SymbolImage::pixmap(QStringLiteral("chevron.right"), tertiary, chevron, ratio));
    painter.restore();

    int right = area.right() + 1 - chevron - kSpacing;
    if (m_count) {
        painter.setFont(headerCountFont());
        painter.setPen(tertiary);
        const int width = painter.fontMetrics().horizontalAdvance(*m_count);
        painter.drawText(QRect(right - width, 0, width, area.height()), Qt::AlignRight | Qt::AlignVCenter, *m_count);
        right -= width + kSpacing;
    }

    const int left = icon + kSpacing;
    painter.setFont(font());
    painter.setPen(AppTheme::textPrimary().resolved(*this));
    const QString title = painter.fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, right - left));
    painter.drawText(QRect(left, 0, std::max(0, right - left), area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
}
