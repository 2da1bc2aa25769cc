/*
 * Keeps the sync log's entries in a flat list and tells attached views about each change. The
 * entries, the map from id to row and the footer flag change together between Qt's begin and end
 * calls, so a view never sees them disagree. Rows are only added at the end of the entries or
 * cleared as a whole, which is why a row number stored in the map stays right.
 */
#include "Views/SyncLog/SyncLogRows.h"

#include <QThreadPool>

#include <utility>

SyncLogRows::SyncLogRows(QObject* parent) : QAbstractListModel(parent) {}

int SyncLogRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size()) + (m_footerShown ? 1 : 0);
}

QVariant SyncLogRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (const SyncLogEntryDTO* entry = entryAt(index.row()))
        return entry->deviceName.value_or(entry->deviceType);
    return {};
}

const SyncLogEntryDTO* SyncLogRows::entryAt(int row) const
{
    // The range check also takes the -1 that rowOf gives for an unknown id, so the two can be
    // chained.
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

void SyncLogRows::clear()
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    // A reset, not a removal: a view lets go of a long list at once, row by row it would not.
    beginResetModel();
    // A long list's memory goes back on a pool thread: freeing 100,000
    // entries here would hold up the frame that shows the list emptied.
    QThreadPool::globalInstance()->start(
        [entries = std::exchange(m_entries, {}), ids = std::exchange(m_rowOfId, {}),
         texts = std::exchange(m_texts, {})]() mutable {
            entries = {};
            ids = {};
            texts = {};
        });
    m_footerShown = false;
    endResetModel();
}

qsizetype SyncLogRows::append(const QList<SyncLogEntryDTO>& entries)
{
    QList<SyncLogEntryDTO> fresh;
    QHash<QUuid, int> freshRows;
    const int first = int(m_entries.size());
    for (const SyncLogEntryDTO& entry : entries) {
        // The second check catches an id that comes twice within the same page.
        if (m_rowOfId.contains(entry.id) || freshRows.contains(entry.id))
            continue;
        freshRows.insert(entry.id, first + int(fresh.size()));
        SyncLogEntryDTO& listed = fresh.emplace_back(entry);
        for (QString* text : {&listed.deviceId, &listed.deviceType, &listed.integration, &listed.direction})
            share(*text);
        if (listed.deviceName)
            share(*listed.deviceName);
    }
    if (fresh.isEmpty())
        return 0;
    // With 50 entries listed and 48 new ones, rows 50 to 97 are inserted; a footer at row 50 moves
    // down to 98.
    beginInsertRows({}, first, first + int(fresh.size()) - 1);
    m_entries.append(fresh);
    m_rowOfId.insert(freshRows);
    endInsertRows();
    return fresh.size();
}

// QString shares its buffer between copies, so taking the known copy lets the duplicate's own
// buffer go.
void SyncLogRows::share(QString& text)
{
    const auto known = m_texts.constFind(text);
    if (known != m_texts.cend())
        text = *known;
    else
        m_texts.insert(text);
}

void SyncLogRows::setFooterShown(bool shown)
{
    // Without this check a repeated call would announce a row that does not come or go.
    if (shown == m_footerShown)
        return;
    const int row = int(m_entries.size());
    if (shown) {
        beginInsertRows({}, row, row);
        m_footerShown = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, row, row);
        m_footerShown = false;
        endRemoveRows();
    }
}
