#pragma once

#include <QString>

// Texts cut by user-perceived characters (grapheme clusters), so a surrogate
// pair, a combining mark or an emoji sequence is never cut in half.
namespace Graphemes {

// The first `count` characters; the whole text when it is shorter.
QString leading(const QString& text, int count);
// The text after its first character; empty for an empty text.
QString afterFirst(const QString& text);

}
