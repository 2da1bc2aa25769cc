/*
 * Works out the scheme to show from the stored choice and the desktop's scheme, and tells
 * listeners about it. A new choice and a change on the desktop both end in
 * announceSchemeIfChanged(), which signals only when the result differs from the scheme last
 * announced.
 */
#include "Theme/AppThemeManager.h"

#include "Theme/PortalColorScheme.h"

AppThemeManager& AppThemeManager::shared()
{
    static AppThemeManager instance(PortalColorScheme::shared());
    return instance;
}

// m_announcedScheme is initialised through effectiveScheme(), which reads m_system and
// m_preference, so it must stay declared after both of them.
AppThemeManager::AppThemeManager(SystemColorScheme& system, QObject* parent)
    : QObject(parent)
    , m_system(system)
    , m_preference(AppearancePreferences::fromRaw(setting().value()).value_or(AppearancePreference::Dark))
    , m_announcedScheme(effectiveScheme())
{
    connect(&m_system, &SystemColorScheme::schemeChanged, this, &AppThemeManager::announceSchemeIfChanged);
}

void AppThemeManager::setPreference(AppearancePreference preference)
{
    const bool changed = preference != m_preference;
    m_preference = preference;
    setting().setValue(AppearancePreferences::raw(preference));
    if (!changed)
        return;
    Q_EMIT preferenceChanged(preference);
    // Going from Dark to System on a dark desktop changes the preference but announces no scheme.
    announceSchemeIfChanged();
}

std::optional<ColorScheme> AppThemeManager::resolvedScheme() const
{
    return AppearancePreferences::resolvedScheme(m_preference);
}

ColorScheme AppThemeManager::effectiveScheme() const
{
    return resolvedScheme().value_or(m_system.scheme());
}

const Setting<QString>& AppThemeManager::setting()
{
    static const Setting<QString> appTheme(QStringLiteral("appTheme"), QStringLiteral("dark"));
    return appTheme;
}

void AppThemeManager::announceSchemeIfChanged()
{
    const ColorScheme scheme = effectiveScheme();
    if (scheme == m_announcedScheme)
        return;
    m_announcedScheme = scheme;
    Q_EMIT effectiveSchemeChanged(scheme);
}
