/*
 * Judges raw JSON text by walking its characters, without building any values. Two of the
 * functions look at a single number token, for its grammar and its significant digits. The third
 * tells whether a text was cut short, by feeding it whole to the scan that also accepts text in
 * pieces and keeps its state between them.
 */
#include "Services/Backup/Format/Json/BackupJsonText.h"

namespace {

bool isJsonDigit(char character)
{
    return character >= '0' && character <= '9';
}

// Moves past one or more digits; false when there is none.
bool skipJsonDigits(std::string_view token, size_t& at)
{
    const size_t start = at;
    while (at < token.size() && isJsonDigit(token[at]))
        ++at;
    return at > start;
}

}

namespace BackupJsonText {

bool isNumber(std::string_view token)
{
    size_t at = 0;
    if (at < token.size() && token[at] == '-')
        ++at;
    // A leading 0 ends the integer part, so "01" stops before the 1 and fails the length check at
    // the end.
    if (at < token.size() && token[at] == '0')
        ++at;
    else if (!skipJsonDigits(token, at))
        return false;
    if (at < token.size() && token[at] == '.') {
        ++at;
        if (!skipJsonDigits(token, at))
            return false;
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (!skipJsonDigits(token, at))
            return false;
    }
    return at == token.size();
}

int significantDigits(std::string_view token)
{
    int digits = 0;
    int trailingZeros = 0;
    bool leading = true;
    for (const char character : token) {
        // The exponent only scales the number, so its digits do not count.
        if (character == 'e' || character == 'E')
            break;
        if (!isJsonDigit(character))
            continue;
        if (leading && character == '0')
            continue;
        leading = false;
        ++digits;
        // Only the zeros at the very end are taken off, and a later nonzero digit resets the run:
        // "1200" gives 4 - 2 = 2, "1002" gives 4, and zero itself gives 0.
        trailingZeros = character == '0' ? trailingZeros + 1 : 0;
    }
    return digits - trailingZeros;
}

bool endsEarly(std::string_view text)
{
    EndsEarlyScan scan;
    scan.feed(text);
    return scan.endsEarly();
}

void EndsEarlyScan::feed(std::string_view text)
{
    if (m_broken)
        return;
    for (const char character : text) {
        if (m_inString) {
            // The character after a backslash is passed over whatever it is, so an escaped quote
            // does not close the string, even when the backslash ended the piece before.
            if (m_escaped)
                m_escaped = false;
            else if (character == '\\')
                m_escaped = true;
            else if (character == '"')
                m_inString = false;
            continue;
        }
        if (isWhitespace(character))
            continue;
        // Text after the top-level value is extra, not missing.
        if (m_closed) {
            m_broken = true;
            return;
        }
        m_sawValue = true;
        if (character == '"')
            m_inString = true;
        else if (character == '{' || character == '[')
            ++m_depth;
        else if (character == '}' || character == ']')
            --m_depth;
        // A value that closes more than it opened is broken, not cut.
        if (m_depth < 0) {
            m_broken = true;
            return;
        }
        m_closed = m_depth == 0 && !m_inString;
    }
}

}
