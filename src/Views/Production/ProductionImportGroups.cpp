#include "Views/Production/ProductionImportGroups.h"

void ProductionImportGroups::replace(QList<Group> groups)
{
    m_groups = std::move(groups);
    Q_EMIT replaced();
    Q_EMIT changed();
}

bool ProductionImportGroups::editGroup(int groupIdx, const std::function<void(Group&)>& write)
{
    if (groupIdx < 0 || groupIdx >= m_groups.size())
        return false;
    write(m_groups[groupIdx]);
    Q_EMIT changed();
    return true;
}

bool ProductionImportGroups::editUnit(int groupIdx, int unitIdx, const std::function<void(Unit&)>& write)
{
    if (groupIdx < 0 || groupIdx >= m_groups.size())
        return false;
    QList<Unit>& units = m_groups[groupIdx].units;
    if (unitIdx < 0 || unitIdx >= units.size())
        return false;
    write(units[unitIdx]);
    Q_EMIT changed();
    return true;
}
