#pragma once

#include "Platform/RawEnum.h"

// The kind of value a production field holds; the value itself is always text.
enum class ProductionFieldType { Text, Number, Date };

inline constexpr auto kProductionFieldTypes = makeRawEnum<ProductionFieldType>({
    {ProductionFieldType::Text, u"text"},
    {ProductionFieldType::Number, u"number"},
    {ProductionFieldType::Date, u"date"},
});
