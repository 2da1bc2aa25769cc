#include "Views/Dashboard/DashboardSettings.h"

namespace DashboardSettings {

const Setting<bool>& comfortableView()
{
    static const Setting<bool> setting(QStringLiteral("dashboard.comfortableView"), false);
    return setting;
}

const Setting<bool>& reorderExpanded()
{
    static const Setting<bool> setting(QStringLiteral("dashboard.reorderExpanded"), true);
    return setting;
}

const Setting<bool>& productionExpanded()
{
    static const Setting<bool> setting(QStringLiteral("dashboard.productionExpanded"), true);
    return setting;
}

const Setting<bool>& workOrdersExpanded()
{
    static const Setting<bool> setting(QStringLiteral("dashboard.workOrdersExpanded"), true);
    return setting;
}

}
