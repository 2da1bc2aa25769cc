#include "Views/Shared/RoundedBox.h"

#include <QPainter>

#include <utility>

RoundedBox::RoundedBox(Fill fill, qreal radius, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)), m_radius(radius)
{
}

void RoundedBox::setOutline(Fill outline)
{
    m_outline = std::move(outline);
    update();
}

void RoundedBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_fill(*this));
    if (!m_outline) {
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
        return;
    }
    // A 1-pixel pen is centred on its path: half a pixel in keeps it whole.
    painter.setPen(QPen(m_outline(*this), 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}
