/*
 * Paints a fixed-size round swatch from a hex colour and repaints when its outline is switched.
 */
#include "Views/Production/ColorSwatchButton.h"

#include "Platform/Color.h"

#include <QPainter>

ColorSwatchButton::ColorSwatchButton(const QString& hex, QWidget* parent)
    : QAbstractButton(parent)
    , m_hex(hex)
{
    setFixedSize(kDiameter, kDiameter);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatchButton::setOutlined(bool outlined)
{
    if (outlined == m_outlined)
        return;
    m_outlined = outlined;
    update();
}

void ColorSwatchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color::fromHex(m_hex));
    painter.drawEllipse(rect());
    if (!m_outlined)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, kRingWidth));
    // A pen is centred on the line it draws. With a ring of 2 the ellipse moves in by 1 on each
    // side, so the ring's outer edge meets the 24 wide button instead of being cut off.
    const qreal half = kRingWidth / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}
