#include "Views/Shared/RoundedBox.h"

#include <QPainter>

#include <utility>

RoundedBox::RoundedBox(Fill fill, qreal radius, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)), m_radius(radius)
{
}

void RoundedBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill(*this));
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}
