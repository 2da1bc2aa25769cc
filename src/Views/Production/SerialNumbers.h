#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class QBInventoryItem;
class QBSerializedUnit;

// How serial numbers are read and written. A serial is numeric when the
// whole text is an optional sign and ASCII digits within 64 bits
// (UserInput::wholeNumber): no trimming, so " 12" is not a number.
namespace SerialNumbers {

// The item's units that are not soft-deleted, in the store's order.
QList<QBSerializedUnit*> liveUnits(const QBInventoryItem& item);
// Their serials, compared exactly: "007" and "7" differ.
QSet<QString> usedSerials(const QBInventoryItem& item);

// The largest numeric serial of the live units plus one, in plain decimal;
// "1" without one. None when the largest is the largest 64-bit value, which
// has no successor.
std::optional<QString> nextSerialNumber(const QBInventoryItem& item);

// The value padded with zeros on the left to at least `width` characters,
// the minus sign counting toward the width and standing before the zeros
// (C's "%0<width>lld"); a longer text is not cut.
QString rangeText(qint64 value, qsizetype width);

// The duplicate key: a numeric serial in canonical decimal ("007", "+7" and
// "7" share "7"; "-0" and "000" share "0"), any other serial as it stands.
QString normalizedKey(const QString& serial);

}
