/*
 * Chooses between the two stored colours. The widget, palette and application forms each find a
 * palette or scheme and pass it on, so the choice itself is made only in the ColorScheme overload.
 */
#include "Theme/DynamicColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

DynamicColor::DynamicColor(QColor light, QColor dark)
    : m_light(std::move(light))
    , m_dark(std::move(dark))
{
}

QColor DynamicColor::resolved(ColorScheme scheme) const
{
    return scheme == ColorScheme::Dark ? m_dark : m_light;
}

QColor DynamicColor::resolved(const QPalette& palette) const
{
    return resolved(colorSchemeOf(palette));
}

QColor DynamicColor::resolved(const QWidget& widget) const
{
    return resolved(widget.palette());
}

QColor DynamicColor::current() const
{
    return resolved(QGuiApplication::palette());
}
