/*
 * Draws a rounded, bordered swatch and, when clicked, waits in pick() for the picker's answer,
 * then stores a chosen colour before announcing it.
 */
#include "Views/Shared/ColorWell.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/ColorPicker.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeight = 22;
constexpr qreal kWellCornerRadius = 4;

}

ColorWell::ColorWell(const QColor& color, ColorPicker& picker, QWidget* parent)
    : QAbstractButton(parent)
    , m_color(color)
    , m_picker(picker)
{
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Color"));
    connect(this, &QAbstractButton::clicked, this, &ColorWell::pick);
}

void ColorWell::setColor(const QColor& color)
{
    // Setting a colour from code emits nothing; only pick() emits colorPicked.
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSize ColorWell::sizeHint() const
{
    return {kWidth, kHeight};
}

void ColorWell::pick()
{
    if (const auto chosen = m_picker.chooseColor(this, m_color, tr("Color"))) {
        setColor(*chosen);
        // Sent even when the same colour is chosen again, although setColor() then returns early.
        Q_EMIT colorPicked(*chosen);
    }
}

void ColorWell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset keeps the 1-pixel border inside the widget: 30 by 22 leaves a path of
    // 29 by 21.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kWellCornerRadius, kWellCornerRadius);
    painter.fillPath(shape, m_color);
    painter.setPen(QPen(AppTheme::border().resolved(*this), 1));
    painter.drawPath(shape);
}
