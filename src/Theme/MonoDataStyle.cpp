/*
 * Sets the monospaced body font and ThemedText's primary level on a widget.
 */
#include "Theme/MonoDataStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"

#include <QWidget>

void MonoDataStyle::apply(QWidget* widget)
{
    widget->setFont(AppTheme::monoBody());
    ThemedText::apply(widget, ThemedText::Level::Primary);
}
