/*
 * Marks a line edit with a property and supplies the rule that matches it. The colours are only in
 * the rule, so a new scheme needs new rules but no second apply().
 */
#include "Theme/DarkFieldStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"

#include <QLineEdit>

namespace {

const char* const kDarkFieldProperty = "qbDarkField";

}

void DarkFieldStyle::apply(QLineEdit* field)
{
    // Turns off the frame the style draws, leaving the border to the rule.
    field->setFrame(false);
    StyleProperty::set(field, kDarkFieldProperty, true);
}

QString DarkFieldStyle::styleRules(ColorScheme scheme)
{
    return QStringLiteral("QLineEdit[%1=\"true\"] { color: %2; background-color: %3; border: 1px solid %4; "
                          "border-radius: %5px; padding: %6px; }\n")
        .arg(QLatin1String(kDarkFieldProperty), StyleProperty::colorText(AppTheme::textPrimary().resolved(scheme)),
             StyleProperty::colorText(AppTheme::surface().resolved(scheme)),
             StyleProperty::colorText(AppTheme::border().resolved(scheme)), QString::number(kCornerRadius),
             QString::number(kInset));
}
