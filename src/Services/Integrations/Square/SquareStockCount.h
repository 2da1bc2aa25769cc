#pragma once

#include "Platform/Decimal.h"

#include <QString>

#include <optional>

// Square keeps stock as decimal numbers (goods sold by the metre count
// 7.5); the shop keeps whole units. A count with a fraction is never
// rounded into the other side: it is left alone and said so.
namespace SquareStockCount {

// Square's count text as a number; text that is no number, or one too
// large to reckon with, counts 0.
Decimal parsed(const QString& quantity);
// The count as whole units; none when it has a fraction. A count past
// what 64 bits hold stops at their end.
std::optional<qint64> whole(const Decimal& count);
// "“Name”: Square counts 7.5 there, a figure with a fraction: its stock
// was left as it stands on both sides".
QString leftAlone(const QString& itemName, const Decimal& count);
// What a push sets for a variation Square `held` (none: no count there)
// so that it keeps what sold there and takes what changed here since
// `baseline`: a count, or none with the reason when a fraction stands in
// the way.
struct ToSet {
    std::optional<qint64> count;
    std::optional<QString> warning;
};
ToSet countToSet(const QString& itemName, const std::optional<Decimal>& held, qint64 quantity,
                 std::optional<qint64> baseline);
// "No Square location is chosen: no stock counts were sent".
QString noLocation();

}
