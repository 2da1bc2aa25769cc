/*
 * Moves one side's stock count by what the other side's count changed since a baseline, clamping
 * each step to the 64-bit range instead of letting it overflow.
 */
#include "Services/Integrations/Shared/ProviderStockChange.h"

#include <algorithm>
#include <limits>

namespace {

qint64 saturatedSum(qint64 left, qint64 right)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    // A sum overflows only when both operands share a sign, so the sign of one picks the end.
    return right > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 saturatedDifference(qint64 left, qint64 right)
{
    qint64 difference = 0;
    if (!__builtin_sub_overflow(left, right, &difference))
        return difference;
    return left > right ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

}

qint64 providerCountToSet(qint64 held, qint64 quantity, std::optional<qint64> baseline)
{
    if (!baseline)
        return quantity;
    return saturatedSum(held, saturatedDifference(quantity, *baseline));
}

qint64 importedQuantity(qint64 quantity, qint64 baseline, qint64 remote)
{
    const qint64 moved = saturatedSum(quantity, saturatedDifference(remote, baseline));
    // Quantity 3, baseline 10, remote 5: moved is -2, the floor 0, the result 0. With remote -4
    // the floor wins at -4.
    return std::max(moved, std::min<qint64>(remote, 0));
}
