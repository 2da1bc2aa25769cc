#include "Models/InventoryTransactionType.h"

#include "Platform/Color.h"

namespace InventoryTransactionTypes {

QString displayName(InventoryTransactionType type)
{
    switch (type) {
    case InventoryTransactionType::Purchase:
        return QStringLiteral("Purchase");
    case InventoryTransactionType::Sale:
        return QStringLiteral("Sale");
    case InventoryTransactionType::WorkOrderUsage:
        return QStringLiteral("Work Order Usage");
    case InventoryTransactionType::Adjustment:
        return QStringLiteral("Adjustment");
    }
    return {};
}

QString icon(InventoryTransactionType type)
{
    switch (type) {
    case InventoryTransactionType::Purchase:
        return QStringLiteral("arrow.down.circle.fill");
    case InventoryTransactionType::Sale:
        return QStringLiteral("arrow.up.circle.fill");
    case InventoryTransactionType::WorkOrderUsage:
        return QStringLiteral("wrench.and.screwdriver");
    case InventoryTransactionType::Adjustment:
        return QStringLiteral("arrow.left.arrow.right");
    }
    return {};
}

QString colorHex(InventoryTransactionType type)
{
    switch (type) {
    case InventoryTransactionType::Purchase:
        return QStringLiteral("3B82F6");
    case InventoryTransactionType::Sale:
        return QStringLiteral("22C55E");
    case InventoryTransactionType::WorkOrderUsage:
        return QStringLiteral("F59E0B");
    case InventoryTransactionType::Adjustment:
        return QStringLiteral("6B7280");
    }
    return {};
}

QColor color(InventoryTransactionType type)
{
    return Color::fromHex(colorHex(type));
}

}
