#pragma once

#include "Services/SKUFormat.h"

#include <QString>

#include <optional>

// Makes the SKU of a new item from its name, category and type. Pure: it
// never looks at the SKUs already stored, so a generated code may collide with
// an existing one by chance. Characters are counted as the user sees them
// (grapheme clusters) and upper-casing is full and locale-free, so "ß"
// becomes "SS" and a three-character prefix can grow to four.
namespace SKUGenerator {

// Arguments the chosen format does not use are ignored. The custom pattern
// replaces, in this order, "{CAT}", "{TYPE}", "{PROD4}", "{NUM6}" and
// "{NUM4}", each over the previous result; one six-digit and one four-digit
// number are drawn per call and every occurrence of a token gets the same one.
QString generate(SKUFormat format, const QString& itemName, const std::optional<QString>& categoryName,
                 const std::optional<QString>& typeName, const QString& customPattern = {});

}
