#include "Views/Inventory/InventoryFormState.h"

const QStringList& InventoryFormState::standardUnits()
{
    static const QStringList units{
        QStringLiteral("ea"), QStringLiteral("box"),  QStringLiteral("bag"),  QStringLiteral("case"),
        QStringLiteral("roll"), QStringLiteral("spool"), QStringLiteral("pack"), QStringLiteral("pair"),
        QStringLiteral("set"), QStringLiteral("ft"),   QStringLiteral("m"),    QStringLiteral("lb"),
        QStringLiteral("kg"),  QStringLiteral("oz"),
    };
    return units;
}

QString InventoryFormState::effectiveUOM() const
{
    return unitOfMeasure == QLatin1String(kCustomUnit) ? customUOM : unitOfMeasure;
}
