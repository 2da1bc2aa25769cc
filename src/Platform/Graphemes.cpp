#include "Platform/Graphemes.h"

#include <QTextBoundaryFinder>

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

}
