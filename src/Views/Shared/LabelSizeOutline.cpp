#include "Views/Shared/LabelSizeOutline.h"

#include "Theme/AppTheme.h"

#include <QPainter>

#include <cmath>

LabelSizeOutline::LabelSizeOutline(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LabelSizeOutline::setOutline(const QSizeF& size, const QString& text)
{
    m_size = size;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize LabelSizeOutline::sizeHint() const
{
    return {int(std::ceil(m_size.width())), int(std::ceil(m_size.height()))};
}

void LabelSizeOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(QPointF(), m_size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(AppTheme::border().current(), 1));
    painter.drawRoundedRect(outline, 2, 2);
    painter.setFont(AppTheme::fontOfSize(11, QFont::Normal, true));
    painter.setPen(AppTheme::textTertiary().current());
    painter.drawText(QRectF(QPointF(), m_size), Qt::AlignCenter, m_text);
}
