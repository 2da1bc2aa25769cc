#include "Platform/LocaleDecimalReader.h"

#include "Platform/UserInput.h"

#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include <memory>

namespace LocaleDecimalReader {

std::optional<Decimal> read(QStringView text, const QLocale& locale)
{
    const QString number = UserInput::trimmed(text);
    if (number.isEmpty())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(
        icu::Locale(locale.name().toUtf8().constData()), UNUM_DECIMAL, status));
    if (U_FAILURE(status) || !format)
        return std::nullopt;
    format->setLenient(false);
    if (auto* decimalFormat = dynamic_cast<icu::DecimalFormat*>(format.get()))
        decimalFormat->setAttribute(UNUM_PARSE_NO_EXPONENT, 1, status);
    const icu::UnicodeString source(reinterpret_cast<const char16_t*>(number.utf16()), int32_t(number.size()));
    icu::Formattable parsed;
    icu::ParsePosition position(0);
    format->parse(source, parsed, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    // ICU keeps the digits it read as decimal text: no binary fraction on the way.
    const icu::StringPiece digits = parsed.getDecimalNumber(status);
    if (U_FAILURE(status))
        return std::nullopt;
    // "Infinity" and "NaN" are no Decimal and read as none here.
    std::optional<Decimal> value = Decimal::fromString(QString::fromLatin1(digits.data(), digits.size()));
    if (!value || !value->fitsArithmetic())
        return std::nullopt;
    return value;
}

}
