#include "Views/Production/ProductionOrderFormMode.h"

#include "Models/QBProductionOrder.h"

QString ProductionOrderFormMode::id() const
{
    return m_order ? m_order->orderNumber() : QStringLiteral("add");
}
