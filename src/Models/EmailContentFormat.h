#pragma once

#include "Platform/RawEnum.h"

// The form of a rendered e-mail body.
enum class EmailContentFormat { Html, Plain };

inline constexpr auto kEmailContentFormats = makeRawEnum<EmailContentFormat>({
    {EmailContentFormat::Html, u"html"},
    {EmailContentFormat::Plain, u"plain"},
});
