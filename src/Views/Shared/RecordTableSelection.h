#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <QAbstractItemModel>
#include <QItemSelection>
#include <QList>
#include <QSet>

// The list models keep a table's selection as record ids, so that it
// survives searching and filtering; these translate between those ids and
// the rows a table shows.
namespace RecordTableSelection {

// The whole rows of `rows` whose records are chosen.
template <typename Record>
QItemSelection rowsOf(const QList<Record*>& rows, const QSet<PersistentIdentifier>& chosen,
                      const QAbstractItemModel& table)
{
    QItemSelection selection;
    if (chosen.isEmpty())
        return selection;
    const int lastColumn = table.columnCount() - 1;
    for (int row = 0; row < rows.size(); ++row) {
        if (chosen.contains(rows.at(row)->persistentModelID()))
            selection.select(table.index(row, 0), table.index(row, lastColumn));
    }
    return selection;
}

// `chosen` with the shown rows' part replaced by the rows selected now;
// rows hidden by a search or filter keep their place in it.
template <typename Record, typename RecordAtRow>
QSet<PersistentIdentifier> withShownRows(QSet<PersistentIdentifier> chosen, const QList<Record*>& shown,
                                         const QModelIndexList& selectedRows, RecordAtRow recordAt)
{
    for (const Record* record : shown)
        chosen.remove(record->persistentModelID());
    for (const QModelIndex& row : selectedRows) {
        if (const Record* record = recordAt(row.row()))
            chosen.insert(record->persistentModelID());
    }
    return chosen;
}

}
