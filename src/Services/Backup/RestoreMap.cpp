#include "Services/Backup/RestoreMap.h"

#include <array>

namespace {

constexpr qsizetype kRestoreMapUuidLength = 36;
constexpr quint8 kNotAnUpperHexDigit = 0xFF;

// The value of each upper-case hex digit by its code; lower-case digits are
// left out, as the writer never gives them and their text is another id.
constexpr std::array<quint8, 128> kRestoreMapHexDigits = [] {
    std::array<quint8, 128> digits{};
    digits.fill(kNotAnUpperHexDigit);
    for (int digit = 0; digit < 10; ++digit)
        digits[size_t('0' + digit)] = quint8(digit);
    for (int digit = 0; digit < 6; ++digit)
        digits[size_t('A' + digit)] = quint8(10 + digit);
    return digits;
}();

constexpr bool isRestoreMapUuidHyphen(qsizetype at)
{
    return at == 8 || at == 13 || at == 18 || at == 23;
}

}

std::optional<RestoreMapUuidKey> RestoreMapUuidKey::of(QStringView id)
{
    if (id.size() != kRestoreMapUuidLength)
        return std::nullopt;
    // The 32 digits in order, the first 16 into `high`.
    quint64 halves[2] = {0, 0};
    int digitsRead = 0;
    for (qsizetype at = 0; at < kRestoreMapUuidLength; ++at) {
        const char16_t code = id[at].unicode();
        if (isRestoreMapUuidHyphen(at)) {
            if (code != u'-')
                return std::nullopt;
            continue;
        }
        const quint8 digit = code < kRestoreMapHexDigits.size() ? kRestoreMapHexDigits[code] : kNotAnUpperHexDigit;
        if (digit == kNotAnUpperHexDigit)
            return std::nullopt;
        quint64& half = halves[digitsRead / 16];
        half = half << 4 | digit;
        ++digitsRead;
    }
    return RestoreMapUuidKey{halves[0], halves[1]};
}
