#include "Platform/Graphemes.h"

#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

namespace {

qsizetype endOfLeading(const QString& text, int count)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < count; ++taken) {
        const qsizetype next = boundaries.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return end;
}

}

namespace Graphemes {

QString leading(const QString& text, int count)
{
    return text.left(endOfLeading(text, count));
}

QString afterFirst(const QString& text)
{
    return text.mid(endOfLeading(text, 1));
}

int count(const QString& text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    while (boundaries.toNextBoundary() > 0)
        ++characters;
    return characters;
}

bool extendsPrevious(char32_t codePoint)
{
    // Nothing below the combining diacritical marks extends a character.
    if (codePoint < 0x300)
        return false;
    const auto kind = u_getIntPropertyValue(UChar32(codePoint), UCHAR_GRAPHEME_CLUSTER_BREAK);
    return kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK;
}

char32_t codePointAt(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    const QChar first = text.at(at);
    if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(at + 1));
    return first.unicode();
}

}
