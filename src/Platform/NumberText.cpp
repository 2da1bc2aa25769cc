#include "Platform/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace NumberText {

QString shortest(double value)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return QStringLiteral("0.0");
    const std::string_view text(buffer.data(), size_t(end - buffer.data()));
    if (text.find('.') != std::string_view::npos || !std::isfinite(value))
        return QString::fromLatin1(text);
    // An exponent form such as "1e+16" takes the point before its exponent.
    const size_t exponent = text.find('e');
    if (exponent != std::string_view::npos) {
        return QString::fromLatin1(text.substr(0, exponent)) + u".0"
            + QString::fromLatin1(text.substr(exponent));
    }
    return QString::fromLatin1(text) + u".0";
}

}
