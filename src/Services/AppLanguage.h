#pragma once

#include "Platform/UserDefaults.h"

#include <QLocale>
#include <QString>

#include <optional>

// The interface languages; "system" follows the desktop's locale.
enum class AppLanguage { System, English, Spanish, French, German, Japanese, Italian };

namespace AppLanguages {

std::optional<AppLanguage> fromRaw(QStringView raw);
QString raw(AppLanguage language);
QList<AppLanguage> allCases();
// The locale the interface uses for a stored "appLanguage" text: the
// language's own locale, or the system's for "system" and unknown texts.
QLocale activeLocale(QStringView appLanguage);
// The user-defaults setting "appLanguage", default "system".
const Setting<QString>& setting();

}
