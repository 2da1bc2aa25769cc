#include "Theme/StyleProperty.h"

#include <QStyle>
#include <QWidget>

void StyleProperty::set(QWidget* widget, const char* name, const QVariant& value)
{
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QString StyleProperty::colorText(const QColor& color)
{
    return color.name(QColor::HexArgb);
}
