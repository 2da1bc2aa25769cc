#include "Services/SKUGenerator.h"

#include "Platform/Graphemes.h"
#include "Platform/SecureRandom.h"

#include <QStringList>

namespace {

QString upperPrefix(const QString& text, int count)
{
    return Graphemes::leading(text, count).toUpper();
}

// The category's prefix, or the item's when no category is given at all: an
// empty category name gives an empty prefix.
QString generateAuto(const QString& itemName, const std::optional<QString>& categoryName)
{
    return upperPrefix(categoryName.value_or(itemName), 3) + u'-' + SecureRandom::digits(6);
}

QString generateCategoryTypeProduct(const QString& itemName, const std::optional<QString>& categoryName,
                                    const std::optional<QString>& typeName)
{
    return upperPrefix(categoryName.value_or(QString()), 1) + upperPrefix(typeName.value_or(QString()), 1)
        + upperPrefix(itemName, 4);
}

// Words are split at the space character only; tabs and line breaks belong
// to the words.
QString generateProductCamelCase(const QString& itemName)
{
    QString sku;
    const QStringList words = itemName.split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words)
        sku += upperPrefix(word, 1) + Graphemes::afterFirst(word).toLower();
    return sku;
}

QString generateCustom(const QString& pattern, const QString& itemName, const std::optional<QString>& categoryName,
                       const std::optional<QString>& typeName)
{
    const QString num6 = SecureRandom::digits(6);
    const QString num4 = SecureRandom::digits(4);
    QString sku = pattern;
    sku.replace(QStringLiteral("{CAT}"), categoryName ? upperPrefix(*categoryName, 3) : QStringLiteral("GEN"));
    sku.replace(QStringLiteral("{TYPE}"), typeName ? upperPrefix(*typeName, 2) : QStringLiteral("GN"));
    sku.replace(QStringLiteral("{PROD4}"), upperPrefix(itemName, 4));
    sku.replace(QStringLiteral("{NUM6}"), num6);
    sku.replace(QStringLiteral("{NUM4}"), num4);
    return sku;
}

}

namespace SKUGenerator {

QString generate(SKUFormat format, const QString& itemName, const std::optional<QString>& categoryName,
                 const std::optional<QString>& typeName, const QString& customPattern)
{
    switch (format) {
    case SKUFormat::Auto:
        return generateAuto(itemName, categoryName);
    case SKUFormat::CategoryTypeProduct:
        return generateCategoryTypeProduct(itemName, categoryName, typeName);
    case SKUFormat::ProductCamelCase:
        return generateProductCamelCase(itemName);
    case SKUFormat::Custom:
        return generateCustom(customPattern, itemName, categoryName, typeName);
    }
    return generateAuto(itemName, categoryName);
}

}
