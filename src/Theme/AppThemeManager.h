#pragma once

#include "Platform/UserDefaults.h"
#include "Theme/AppearancePreference.h"
#include "Theme/ColorScheme.h"

#include <QObject>

#include <optional>

class SystemColorScheme;

// Holds the appearance preference, kept under "appTheme" in the user
// defaults, and the scheme the windows show for it. A new installation, and a
// stored text that is none of the choices, starts dark. The stored text is
// read once, at creation.
class AppThemeManager : public QObject {
    Q_OBJECT

public:
    static AppThemeManager& shared();

    explicit AppThemeManager(SystemColorScheme& system, QObject* parent = nullptr);

    AppearancePreference preference() const { return m_preference; }
    // Persists on every call, also when the value is unchanged.
    void setPreference(AppearancePreference preference);

    // The scheme the preference forces; none when it follows the desktop.
    std::optional<ColorScheme> resolvedScheme() const;
    // What the windows show: the forced scheme, else the desktop's.
    ColorScheme effectiveScheme() const;

    static const Setting<QString>& setting();

Q_SIGNALS:
    void preferenceChanged(AppearancePreference preference);
    void effectiveSchemeChanged(ColorScheme scheme);

private:
    void announceSchemeIfChanged();

    SystemColorScheme& m_system;
    AppearancePreference m_preference;
    ColorScheme m_announcedScheme;
};
