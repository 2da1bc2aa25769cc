#include "Services/Integrations/Square/SquareStockCount.h"

#include "Services/Integrations/Shared/ProviderStockChange.h"

#include <QCoreApplication>

#include <limits>

namespace SquareStockCount {

Decimal parsed(const QString& quantity)
{
    const std::optional<Decimal> count = Decimal::fromString(quantity);
    return count && count->fitsArithmetic() ? *count : Decimal();
}

std::optional<qint64> whole(const Decimal& count)
{
    static const Decimal lowest(std::numeric_limits<qint64>::min());
    static const Decimal highest(std::numeric_limits<qint64>::max());
    if (count < lowest)
        return std::numeric_limits<qint64>::min();
    if (count > highest)
        return std::numeric_limits<qint64>::max();
    const Decimal units = count.rounded(0);
    if ((units <=> count) != 0)
        return std::nullopt;
    return units.toString().toLongLong();
}

QString leftAlone(const QString& itemName, const Decimal& count)
{
    return QCoreApplication::translate("IntegrationService",
                                       "“%1”: Square counts %2 there, a figure with a fraction: its stock was left "
                                       "as it stands on both sides")
        .arg(itemName, count.toString());
}

ToSet countToSet(const QString& itemName, const std::optional<Decimal>& held, qint64 quantity,
                 std::optional<qint64> baseline)
{
    const Decimal count = held.value_or(Decimal());
    const std::optional<qint64> units = whole(count);
    if (!units)
        return {std::nullopt, leftAlone(itemName, count)};
    return {providerCountToSet(*units, quantity, baseline), std::nullopt};
}

QString noLocation()
{
    return QCoreApplication::translate("IntegrationService", "No Square location is chosen: no stock counts were sent");
}

}
