#pragma once

#include "Platform/Decimal.h"

#include <QLocale>
#include <QStringView>

#include <optional>

// Reads a number the way the user writes it in their language, straight from
// its digits into a Decimal: "7.48" in English, "7,48" in German and French,
// with the language's grouping ("1,234.5", "1.234,5", "1 234,5"). ICU's
// strict parsing checks where grouping separators stand, so a German "7.48"
// is refused rather than read as 748. Spaces and tabs around the number are
// ignored; anything else that is not part of the number (a unit, a percent
// sign, an exponent, a second number, infinity) refuses the whole text.
// LocaleFormatter::decimal() writes a value so that this reads it back as it
// was. Holds no state: any thread may call it.
namespace LocaleDecimalReader {

std::optional<Decimal> read(QStringView text, const QLocale& locale = QLocale());

}
