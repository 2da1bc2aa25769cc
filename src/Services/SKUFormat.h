#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The ways a SKU can be made, in the order the settings offer them; the raw
// value is what the "skuFormat" setting stores.
enum class SKUFormat { Auto, CategoryTypeProduct, ProductCamelCase, Custom };

namespace SKUFormats {

// Exact, case-sensitive raw values only: "Auto" gives none.
std::optional<SKUFormat> fromRaw(QStringView raw);
QString raw(SKUFormat format);
QList<SKUFormat> allCases();
// The format's name in the interface language.
QString displayName(SKUFormat format);

}
