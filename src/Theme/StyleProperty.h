#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

class QWidget;

// The dynamic properties through which the application style sheet styles
// marked widgets.
class StyleProperty {
public:
    StyleProperty() = delete;

    // Sets the property and has the style read the widget's rules again, as
    // a style sheet matches properties only when a widget is polished.
    static void set(QWidget* widget, const char* name, const QVariant& value);
    // A colour as style sheets take it, opacity included ("#AARRGGBB").
    static QString colorText(const QColor& color);
};
