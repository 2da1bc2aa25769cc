#pragma once

#include "Platform/RawEnum.h"

// The kind of value a template's custom field takes.
enum class CustomFieldType { Text, Number, Select };

inline constexpr auto kCustomFieldTypes = makeRawEnum<CustomFieldType>({
    {CustomFieldType::Text, u"text"},
    {CustomFieldType::Number, u"number"},
    {CustomFieldType::Select, u"select"},
});
