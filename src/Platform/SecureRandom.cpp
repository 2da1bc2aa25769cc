#include "Platform/SecureRandom.h"

#include <QRandomGenerator>

namespace SecureRandom {

quint32 below(quint32 count)
{
    Q_ASSERT(count > 0);
    // 2^32 mod count: draws under this value would make the low results more
    // likely, so they are drawn again.
    const quint32 rejectBelow = (0u - count) % count;
    quint32 draw = 0;
    do {
        draw = QRandomGenerator::system()->generate();
    } while (draw < rejectBelow);
    return draw % count;
}

QString digits(int width)
{
    Q_ASSERT(width >= 1 && width <= 9);
    quint32 count = 1;
    for (int digit = 0; digit < width; ++digit)
        count *= 10;
    return QStringLiteral("%1").arg(below(count), width, 10, QLatin1Char('0'));
}

}
