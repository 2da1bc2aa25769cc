#include "Theme/ThemedText.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"

namespace {

const char* const kTextLevelProperty = "qbTextLevel";

QString levelName(ThemedText::Level level)
{
    switch (level) {
    case ThemedText::Level::Primary:
        return QStringLiteral("primary");
    case ThemedText::Level::Secondary:
        return QStringLiteral("secondary");
    case ThemedText::Level::Tertiary:
        return QStringLiteral("tertiary");
    }
    return QStringLiteral("primary");
}

QString rule(ThemedText::Level level, const QColor& color)
{
    return QStringLiteral("*[%1=\"%2\"] { color: %3; }\n")
        .arg(QLatin1String(kTextLevelProperty), levelName(level), StyleProperty::colorText(color));
}

} // namespace

void ThemedText::apply(QWidget* widget, Level level)
{
    StyleProperty::set(widget, kTextLevelProperty, levelName(level));
}

QString ThemedText::styleRules(ColorScheme scheme)
{
    return rule(Level::Primary, AppTheme::textPrimary().resolved(scheme))
        + rule(Level::Secondary, AppTheme::textSecondary().resolved(scheme))
        + rule(Level::Tertiary, AppTheme::textTertiary().resolved(scheme));
}
