#pragma once

#include "Theme/ColorScheme.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The user's appearance choice, in the order the settings offer it.
enum class AppearancePreference { System, Light, Dark };

namespace AppearancePreferences {

std::optional<AppearancePreference> fromRaw(QStringView raw);
QString raw(AppearancePreference preference);
QList<AppearancePreference> allCases();
// Symbol name shown beside the choice.
QString icon(AppearancePreference preference);
// The choice's name in the interface language.
QString label(AppearancePreference preference);
// The scheme the windows are forced to; none for System, which follows the desktop.
std::optional<ColorScheme> resolvedScheme(AppearancePreference preference);

}
