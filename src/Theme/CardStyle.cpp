/*
 * Marks a widget as a card with a dynamic property and supplies the style sheet rule that matches
 * the property.
 */
#include "Theme/CardStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"

#include <QLayout>
#include <QWidget>

namespace {

const char* const kCardProperty = "qbCard";

}

void CardStyle::apply(QWidget* widget)
{
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    widget->setAttribute(Qt::WA_StyledBackground, true);
    // Without a layout the inset is skipped, and the widget is still marked.
    if (QLayout* layout = widget->layout())
        layout->setContentsMargins(kInset, kInset, kInset, kInset);
    StyleProperty::set(widget, kCardProperty, true);
}

QString CardStyle::styleRules(ColorScheme scheme)
{
    return QStringLiteral("*[%1=\"true\"] { background-color: %2; border: 1px solid %3; border-radius: %4px; }\n")
        .arg(QLatin1String(kCardProperty), StyleProperty::colorText(AppTheme::surface().resolved(scheme)),
             StyleProperty::colorText(AppTheme::border().resolved(scheme)), QString::number(kCornerRadius));
}
