/*
 * Supplies how each kind of stock movement is presented: a name, a symbol and a colour, each
 * looked up in its own table. These tables are separate from the raw values in the header, so
 * presentation can change without affecting those keys. A new kind needs a row in all three.
 */
#include "Models/InventoryTransactionType.h"

#include "Platform/Color.h"

namespace {

constexpr auto kTransactionTypeNames = makeRawEnum<InventoryTransactionType>({
    {InventoryTransactionType::Purchase, u"Purchase"},
    {InventoryTransactionType::Sale, u"Sale"},
    {InventoryTransactionType::WorkOrderUsage, u"Work Order Usage"},
    {InventoryTransactionType::Adjustment, u"Adjustment"},
});

constexpr auto kTransactionTypeIcons = makeRawEnum<InventoryTransactionType>({
    {InventoryTransactionType::Purchase, u"arrow.down.circle.fill"},
    {InventoryTransactionType::Sale, u"arrow.up.circle.fill"},
    {InventoryTransactionType::WorkOrderUsage, u"wrench.and.screwdriver"},
    {InventoryTransactionType::Adjustment, u"arrow.left.arrow.right"},
});

// Written without "#", the form colorHex() promises its callers.
constexpr auto kTransactionTypeColors = makeRawEnum<InventoryTransactionType>({
    {InventoryTransactionType::Purchase, u"3B82F6"},
    {InventoryTransactionType::Sale, u"22C55E"},
    {InventoryTransactionType::WorkOrderUsage, u"F59E0B"},
    {InventoryTransactionType::Adjustment, u"6B7280"},
});

}

namespace InventoryTransactionTypes {

QString displayName(InventoryTransactionType type)
{
    return kTransactionTypeNames.raw(type);
}

QString icon(InventoryTransactionType type)
{
    return kTransactionTypeIcons.raw(type);
}

QString colorHex(InventoryTransactionType type)
{
    return kTransactionTypeColors.raw(type);
}

QColor color(InventoryTransactionType type)
{
    // Derived from colorHex(), so the two cannot disagree. Purchase, "3B82F6", is red 59, green
    // 130, blue 246.
    return Color::fromHex(colorHex(type));
}

}
