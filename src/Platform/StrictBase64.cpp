#include "Platform/StrictBase64.h"

#include <array>

namespace {

constexpr int kBase64InvalidDigit = -1;

constexpr std::array<int, 256> makeBase64Values()
{
    std::array<int, 256> values{};
    values.fill(kBase64InvalidDigit);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t at = 0; at < alphabet.size(); ++at)
        values[static_cast<unsigned char>(alphabet[at])] = int(at);
    return values;
}

constexpr std::array<int, 256> kBase64Values = makeBase64Values();

int base64Value(char character)
{
    return kBase64Values[static_cast<unsigned char>(character)];
}

}

namespace StrictBase64 {

std::optional<QByteArray> decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    QByteArray bytes(qsizetype(text.size() / 4 * 3 - padding), Qt::Uninitialized);
    char* out = bytes.data();
    const size_t dataCharacters = text.size() - padding;
    quint32 group = 0;
    for (size_t at = 0; at < dataCharacters; ++at) {
        const int value = base64Value(text[at]);
        if (value == kBase64InvalidDigit)
            return std::nullopt;
        group = (group << 6) | quint32(value);
        if (at % 4 == 3) {
            *out++ = char(group >> 16);
            *out++ = char(group >> 8);
            *out++ = char(group);
            group = 0;
        }
    }
    // The last group lacks one or two characters, each "=" standing for one.
    if (padding == 1) {
        group <<= 6;
        *out++ = char(group >> 16);
        *out++ = char(group >> 8);
    } else if (padding == 2) {
        group <<= 12;
        *out++ = char(group >> 16);
    }
    return bytes;
}

}
