#include "Services/AppLanguage.h"

#include "Platform/RawEnum.h"

namespace {

constexpr auto kLanguages = makeRawEnum<AppLanguage>({
    {AppLanguage::System, u"system"},
    {AppLanguage::English, u"en"},
    {AppLanguage::Spanish, u"es"},
    {AppLanguage::French, u"fr"},
    {AppLanguage::German, u"de"},
    {AppLanguage::Japanese, u"ja"},
    {AppLanguage::Italian, u"it"},
});

}

namespace AppLanguages {

std::optional<AppLanguage> fromRaw(QStringView raw)
{
    return kLanguages.fromRaw(raw);
}

QString raw(AppLanguage language)
{
    return kLanguages.raw(language);
}

QList<AppLanguage> allCases()
{
    return kLanguages.allCases();
}

QLocale activeLocale(QStringView appLanguage)
{
    const auto language = fromRaw(appLanguage);
    if (language && *language != AppLanguage::System)
        return QLocale(raw(*language));
    // "C" and "POSIX" (a bare machine, a service's environment) name no
    // language, and ICU formats them in its POSIX form ("$ 76226.50") while
    // the interface speaks English: they read as US English instead.
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

const Setting<QString>& setting()
{
    static const Setting<QString> appLanguage(QStringLiteral("appLanguage"), QStringLiteral("system"));
    return appLanguage;
}

}
