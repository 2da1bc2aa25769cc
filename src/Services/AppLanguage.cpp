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
    if (!language || *language == AppLanguage::System)
        return QLocale::system();
    return QLocale(raw(*language));
}

const Setting<QString>& setting()
{
    static const Setting<QString> appLanguage(QStringLiteral("appLanguage"), QStringLiteral("system"));
    return appLanguage;
}

}
