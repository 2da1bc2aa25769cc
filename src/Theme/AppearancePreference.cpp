/*
 * Gives each appearance choice its stored text, its icon and label, and the scheme it forces. One
 * table serves both directions between choice and stored text, while icon() and label() share one
 * switch.
 */
#include "Theme/AppearancePreference.h"

#include "Platform/RawEnum.h"

#include <QCoreApplication>

namespace {

// These texts are what the settings hold: after a rename, a choice stored earlier is no longer
// recognised and AppThemeManager falls back to dark.
constexpr auto kPreferences = makeRawEnum<AppearancePreference>({
    {AppearancePreference::System, u"system"},
    {AppearancePreference::Light, u"light"},
    {AppearancePreference::Dark, u"dark"},
});

struct Presentation {
    const char* icon;
    const char* label;
};

// The labels are only marked for translation here. label() looks them up on each call, under the
// same context name, which must match for a translation to be found.
Presentation presentationOf(AppearancePreference preference)
{
    switch (preference) {
    case AppearancePreference::System:
        return {"gearshape.fill", QT_TRANSLATE_NOOP("AppearancePreference", "System")};
    case AppearancePreference::Light:
        return {"sun.max.fill", QT_TRANSLATE_NOOP("AppearancePreference", "Light")};
    case AppearancePreference::Dark:
        return {"moon.fill", QT_TRANSLATE_NOOP("AppearancePreference", "Dark")};
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return {"gearshape.fill", ""};
}

} // namespace

namespace AppearancePreferences {

std::optional<AppearancePreference> fromRaw(QStringView raw)
{
    return kPreferences.fromRaw(raw);
}

QString raw(AppearancePreference preference)
{
    return kPreferences.raw(preference);
}

QList<AppearancePreference> allCases()
{
    return kPreferences.allCases();
}

QString icon(AppearancePreference preference)
{
    return QString::fromLatin1(presentationOf(preference).icon);
}

QString label(AppearancePreference preference)
{
    return QCoreApplication::translate("AppearancePreference", presentationOf(preference).label);
}

std::optional<ColorScheme> resolvedScheme(AppearancePreference preference)
{
    switch (preference) {
    case AppearancePreference::Light:
        return ColorScheme::Light;
    case AppearancePreference::Dark:
        return ColorScheme::Dark;
    case AppearancePreference::System:
        break;
    }
    return std::nullopt;
}

}
