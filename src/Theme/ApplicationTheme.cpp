/*
 * Builds the palette and the style sheet for one scheme and sets both on the application. The
 * theme's colours are resolved to plain ones on the way, so neither result follows a change by
 * itself: follow() has both rebuilt on each effectiveSchemeChanged signal. The style sheet joins
 * the rules of the separate style pieces with those for the menu bar.
 */
#include "Theme/ApplicationTheme.h"

#include "Theme/AppTheme.h"
#include "Theme/AppThemeManager.h"
#include "Theme/CardStyle.h"
#include "Theme/DarkFieldStyle.h"
#include "Theme/SegmentedStyle.h"
#include "Theme/SettingsListStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/ThemedText.h"

#include <QApplication>

namespace {

void setForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    palette.setColor(QPalette::All, role, color);
}

// The menu bar stands where a toolbar would, on the toolbar's colour.
QString menuBarRules(ColorScheme scheme)
{
    return QStringLiteral("QMenuBar { background-color: %1; border-bottom: 1px solid %2; }\n")
        .arg(StyleProperty::colorText(AppTheme::toolbarBackground().resolved(scheme)),
             StyleProperty::colorText(AppTheme::border().resolved(scheme)));
}

} // namespace

QPalette ApplicationTheme::palette(ColorScheme scheme)
{
    const QColor background = AppTheme::background().resolved(scheme);
    const QColor surface = AppTheme::surface().resolved(scheme);
    const QColor elevated = AppTheme::surfaceElevated().resolved(scheme);
    const QColor border = AppTheme::border().resolved(scheme);
    const QColor text = AppTheme::textPrimary().resolved(scheme);
    const QColor tertiary = AppTheme::textTertiary().resolved(scheme);

    QPalette palette;
    // colorSchemeOf() reads this role back to tell the appearance, so the dark background must
    // have a lightness below 0.5 and the light one 0.5 or more. Otherwise a DynamicColor resolved
    // from a widget's palette would give the wrong value.
    setForAllGroups(palette, QPalette::Window, background);
    setForAllGroups(palette, QPalette::WindowText, text);
    setForAllGroups(palette, QPalette::Base, surface);
    setForAllGroups(palette, QPalette::AlternateBase, elevated);
    setForAllGroups(palette, QPalette::Text, text);
    setForAllGroups(palette, QPalette::Button, elevated);
    setForAllGroups(palette, QPalette::ButtonText, text);
    setForAllGroups(palette, QPalette::BrightText, AppTheme::danger());
    setForAllGroups(palette, QPalette::PlaceholderText, tertiary);
    setForAllGroups(palette, QPalette::ToolTipBase, elevated);
    setForAllGroups(palette, QPalette::ToolTipText, text);
    setForAllGroups(palette, QPalette::Highlight, AppTheme::accent());
    // Black in both schemes, as the accent behind it is the same in both.
    setForAllGroups(palette, QPalette::HighlightedText, QColor(Qt::black));
    setForAllGroups(palette, QPalette::Link, AppTheme::info());
    setForAllGroups(palette, QPalette::LinkVisited, AppTheme::info());
    // The bevel shades of the style: borders in the theme's border colour.
    setForAllGroups(palette, QPalette::Light, elevated);
    setForAllGroups(palette, QPalette::Midlight, elevated);
    // LiteralAmpersandStyle draws the outline of check boxes and radio buttons in this role, so it
    // has to stand out from the page.
    setForAllGroups(palette, QPalette::Mid, border);
    setForAllGroups(palette, QPalette::Dark, border);
    setForAllGroups(palette, QPalette::Shadow, scheme == ColorScheme::Dark ? QColor(Qt::black) : border);
    // Has to follow the calls above: they write to all groups, the disabled one included, and
    // would overwrite the dimmer text.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, tertiary);
    return palette;
}

QString ApplicationTheme::styleSheet(ColorScheme scheme)
{
    return CardStyle::styleRules(scheme) + DarkFieldStyle::styleRules(scheme) + ThemedText::styleRules(scheme)
        + menuBarRules(scheme) + SettingsListStyle::styleRules(scheme) + SegmentedStyle::styleRules(scheme);
}

void ApplicationTheme::apply(ColorScheme scheme)
{
    QApplication::setPalette(palette(scheme));
    qApp->setStyleSheet(styleSheet(scheme));
}

void ApplicationTheme::follow(AppThemeManager& manager)
{
    // The signal reports only later changes, so the present scheme is applied directly.
    apply(manager.effectiveScheme());
    // With qApp as context, the connection ends with the application object, even if the manager
    // lives longer.
    QObject::connect(&manager, &AppThemeManager::effectiveSchemeChanged, qApp, &ApplicationTheme::apply);
}
