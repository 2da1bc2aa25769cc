#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <QList>
#include <QSet>

#include <optional>

class QBSerializedUnit;

// The two selections of the unit table. The single selection is the unit
// the foot panel edits; the multi-selection is what labels, deletion and
// bulk edits act on. Both hold identifiers only, so they may name units the
// list does not show now (hidden by the search or filter, of another item,
// or deleted since).
//
// Clicks are classified by the modifiers held during that click: Shift with
// an anchor extends a range (taking precedence over Ctrl), Ctrl toggles and
// moves the anchor, anything else selects the single unit and moves the
// anchor. A plain click never changes the multi-selection, and Ctrl and
// Shift clicks never change the single selection.
class UnitSelection {
public:
    using Id = PersistentIdentifier;

    const std::optional<Id>& selectedUnit() const { return m_selectedUnit; }
    void setSelectedUnit(std::optional<Id> unit) { m_selectedUnit = unit; }
    const QSet<Id>& selectedUnits() const { return m_selectedUnits; }
    void clearSelectedUnits() { m_selectedUnits.clear(); }
    const std::optional<Id>& lastClickedUnitID() const { return m_lastClicked; }

    // A click on a row outside its selection box, over the listed units.
    void clickRow(const Id& unit, bool shift, bool ctrl, const QList<QBSerializedUnit*>& listed);
    // The selection box and Ctrl-click: in or out of the multi-selection.
    void toggleMultiSelect(const Id& unit);
    // Adds every listed unit from the anchor to the target, both included,
    // in either direction; nothing when either is not listed.
    void shiftSelect(const Id& anchor, const Id& target, const QList<QBSerializedUnit*>& listed);

    // Decided by count alone: as many identifiers held as units listed, and some.
    static bool allSelected(qsizetype selectedCount, qsizetype listedCount);
    // Empties the multi-selection when allSelected by count, else makes it
    // exactly the listed units.
    void toggleSelectAll(const QList<QBSerializedUnit*>& listed);

private:
    std::optional<Id> m_selectedUnit;
    QSet<Id> m_selectedUnits;
    std::optional<Id> m_lastClicked;
};
