#pragma once

#include <string_view>

// Checks on raw JSON text that the streaming reader does not make itself.
namespace BackupJsonText {

inline bool isWhitespace(char character)
{
    return character == ' ' || character == '\n' || character == '\r' || character == '\t';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isNumber(std::string_view token);
// Digits of a JSON number without leading and trailing zeros: "0.250" has 2.
int significantDigits(std::string_view token);
// Whether the text stops inside a string, an object or an array, or holds
// no value at all: a file cut short, whatever else then went wrong.
bool endsEarly(std::string_view text);

// endsEarly() of a text fed a piece at a time.
class EndsEarlyScan {
public:
    void feed(std::string_view text);
    bool endsEarly() const { return !m_broken && (!m_sawValue || m_inString || m_depth > 0); }

private:
    long long m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_sawValue = false;
    bool m_closed = false;
    // Broken rather than cut: extra text after the value, or more closed than opened.
    bool m_broken = false;
};

}
