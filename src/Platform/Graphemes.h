#pragma once

#include <QString>
#include <QStringView>

// Texts cut by user-perceived characters (grapheme clusters), so a surrogate
// pair, a combining mark or an emoji sequence is never cut in half.
namespace Graphemes {

// The first `count` characters; the whole text when it is shorter.
QString leading(const QString& text, int count);
// The text after its first character; empty for an empty text.
QString afterFirst(const QString& text);
// How many characters the text has: "Cafe" and a combining acute accent are four.
int count(const QString& text);

// Whether the code point joins the character before it into one
// user-perceived character (a combining mark, a joiner, a spacing mark).
// Asking this of the one code point after a character is far cheaper than
// walking every boundary of a long text.
bool extendsPrevious(char32_t codePoint);
// The code point that starts at `at`, a surrogate pair read whole; 0 past the end.
char32_t codePointAt(QStringView text, qsizetype at);

}
