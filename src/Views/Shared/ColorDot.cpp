/*
 * Paints one filled, borderless circle in a given colour, either live as a widget or once into a
 * pixmap that becomes an icon.
 */
#include "Views/Shared/ColorDot.h"

#include <QPainter>
#include <QPixmap>

ColorDot::ColorDot(const QColor& color, int diameter, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    setFixedSize(diameter, diameter);
}

void ColorDot::setColor(const QColor& color)
{
    // An equal colour returns early, so no repaint is scheduled.
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QIcon ColorDot::icon(const QColor& color, int diameter)
{
    // Drawn at twice the size so it stays round on high-density screens.
    QPixmap pixmap(diameter * 2, diameter * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(pixmap.rect());
    painter.end();
    // A diameter of 10 gives 20 by 20 pixels, which this ratio lays out as 10 by 10.
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

void ColorDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(rect());
}
