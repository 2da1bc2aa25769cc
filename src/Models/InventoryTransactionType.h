#pragma once

#include "Platform/RawEnum.h"

#include <QColor>

// The kind of a stock movement, in the order the transaction sheet offers them.
enum class InventoryTransactionType { Purchase, Sale, WorkOrderUsage, Adjustment };

inline constexpr auto kInventoryTransactionTypes = makeRawEnum<InventoryTransactionType>({
    {InventoryTransactionType::Purchase, u"purchase"},
    {InventoryTransactionType::Sale, u"sale"},
    {InventoryTransactionType::WorkOrderUsage, u"work_order_usage"},
    {InventoryTransactionType::Adjustment, u"adjustment"},
});

namespace InventoryTransactionTypes {

QString displayName(InventoryTransactionType type);
// A name in the platform's symbol image set.
QString icon(InventoryTransactionType type);
// Six hex digits, red-green-blue, without "#".
QString colorHex(InventoryTransactionType type);
QColor color(InventoryTransactionType type);

}
