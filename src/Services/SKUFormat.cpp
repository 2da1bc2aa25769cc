#include "Services/SKUFormat.h"

#include "Platform/RawEnum.h"

#include <QCoreApplication>

namespace {

constexpr auto kFormats = makeRawEnum<SKUFormat>({
    {SKUFormat::Auto, u"auto"},
    {SKUFormat::CategoryTypeProduct, u"category_type_product"},
    {SKUFormat::ProductCamelCase, u"product_camelcase"},
    {SKUFormat::Custom, u"custom"},
});

const char* displayNameSource(SKUFormat format)
{
    switch (format) {
    case SKUFormat::Auto:
        return QT_TRANSLATE_NOOP("SKUFormat", "Auto");
    case SKUFormat::CategoryTypeProduct:
        return QT_TRANSLATE_NOOP("SKUFormat", "Category-Type-Product");
    case SKUFormat::ProductCamelCase:
        return QT_TRANSLATE_NOOP("SKUFormat", "Product CamelCase");
    case SKUFormat::Custom:
        return QT_TRANSLATE_NOOP("SKUFormat", "Custom Pattern");
    }
    return "";
}

}

namespace SKUFormats {

std::optional<SKUFormat> fromRaw(QStringView raw)
{
    return kFormats.fromRaw(raw);
}

QString raw(SKUFormat format)
{
    return kFormats.raw(format);
}

QList<SKUFormat> allCases()
{
    return kFormats.allCases();
}

QString displayName(SKUFormat format)
{
    return QCoreApplication::translate("SKUFormat", displayNameSource(format));
}

}
