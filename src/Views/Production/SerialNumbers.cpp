/*
 * Reads an item's serials and works out new ones. Soft-deleted units are dropped in liveUnits, on
 * which both usedSerials and nextSerialNumber build, so a deleted unit neither occupies a serial
 * nor raises the next one.
 */
#include "Views/Production/SerialNumbers.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/UserInput.h"

#include <limits>

namespace SerialNumbers {

QList<QBSerializedUnit*> liveUnits(const QBInventoryItem& item)
{
    // This list is a copy, so removing entries leaves the item's own list whole.
    QList<QBSerializedUnit*> live = item.serializedUnits();
    live.removeIf([](const QBSerializedUnit* unit) { return unit->syncStatus() == SyncStatus::Deleted; });
    return live;
}

QSet<QString> usedSerials(const QBInventoryItem& item)
{
    QSet<QString> used;
    for (const QBSerializedUnit* unit : liveUnits(item))
        used.insert(unit->serialNumber());
    return used;
}

std::optional<QString> nextSerialNumber(const QBInventoryItem& item)
{
    std::optional<qint64> largest;
    for (const QBSerializedUnit* unit : liveUnits(item)) {
        const std::optional<qint64> value = UserInput::wholeNumber(unit->serialNumber());
        // Compared as numbers: with "9", "012" and "A5" the largest is 12 and the result "13".
        if (value && (!largest || *value > *largest))
            largest = value;
    }
    if (!largest)
        return QStringLiteral("1");
    // Checked before the addition, because signed overflow is undefined.
    if (*largest == std::numeric_limits<qint64>::max())
        return std::nullopt;
    return QString::number(*largest + 1);
}

QString rangeText(qint64 value, qsizetype width)
{
    // Adding 1 before negating keeps even the smallest 64-bit value in range. For -5 at width 4:
    // -(-4) + 1 gives "5", padding is 4 - 1 - 1 = 2, and the text is "-005".
    const QString digits = QString::number(value < 0 ? -(value + 1) + quint64(1) : quint64(value));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const qsizetype padding = width - sign.size() - digits.size();
    return sign + QString(std::max<qsizetype>(padding, 0), u'0') + digits;
}

QString normalizedKey(const QString& serial)
{
    const std::optional<qint64> value = UserInput::wholeNumber(serial);
    return value ? QString::number(*value) : serial;
}

}
