/*
 * Turns row clicks into changes of two independent selections, and finds identifiers in the list
 * that the caller passes with each call. Nothing about that list is kept between calls, so the
 * anchor is looked up afresh for every range.
 */
#include "Views/Production/UnitSelection.h"

#include "Models/QBSerializedUnit.h"

#include <algorithm>

namespace {

qsizetype positionOf(const PersistentIdentifier& id, const QList<QBSerializedUnit*>& listed)
{
    const auto found = std::find_if(listed.cbegin(), listed.cend(),
                                    [&](const QBSerializedUnit* unit) { return unit->persistentModelID() == id; });
    return found == listed.cend() ? -1 : qsizetype(found - listed.cbegin());
}

}

void UnitSelection::clickRow(const Id& unit, bool shift, bool ctrl, const QList<QBSerializedUnit*>& listed)
{
    // A range leaves the anchor where it is, so a second Shift-click measures from the same row.
    // With no anchor yet, Shift is ignored and the click counts as Ctrl or plain.
    if (shift && m_lastClicked) {
        shiftSelect(*m_lastClicked, unit, listed);
        return;
    }
    if (ctrl)
        toggleMultiSelect(unit);
    else
        m_selectedUnit = unit;
    m_lastClicked = unit;
}

void UnitSelection::toggleMultiSelect(const Id& unit)
{
    if (!m_selectedUnits.remove(unit))
        m_selectedUnits.insert(unit);
}

void UnitSelection::shiftSelect(const Id& anchor, const Id& target, const QList<QBSerializedUnit*>& listed)
{
    const qsizetype from = positionOf(anchor, listed);
    if (from < 0)
        return;
    const qsizetype to = positionOf(target, listed);
    if (to < 0)
        return;
    // Anchor at 5 and target at 2 insert rows 2 to 5. Units already held stay, so successive
    // ranges add up.
    for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i)
        m_selectedUnits.insert(listed[i]->persistentModelID());
}

bool UnitSelection::allSelected(qsizetype selectedCount, qsizetype listedCount)
{
    return selectedCount == listedCount && listedCount != 0;
}

void UnitSelection::toggleSelectAll(const QList<QBSerializedUnit*>& listed)
{
    if (m_selectedUnits.size() == listed.size()) {
        m_selectedUnits.clear();
        return;
    }
    m_selectedUnits.clear();
    for (const QBSerializedUnit* unit : listed)
        m_selectedUnits.insert(unit->persistentModelID());
}
