#pragma once

#include "Services/Sync/Wire/SyncLogEntryDTO.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

// The sync log's entries as rows for a list view, in the order received,
// and after them, while the server holds more, one row for "Load More".
// Pages go in by inserting rows, so a view never measures the rows it
// already had; an entry whose id is listed already is not listed again.
// The texts that repeat from entry to entry (devices, integrations,
// directions) are kept once, so a long list holds few allocations and
// lets go of them at once.
class SyncLogRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SyncLogRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The device as an entry's row names it; nothing for the footer.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<SyncLogEntryDTO>& entries() const { return m_entries; }
    // Null for the footer or a row out of range.
    const SyncLogEntryDTO* entryAt(int row) const;
    bool isFooter(int row) const { return m_footerShown && row == m_entries.size(); }
    bool footerShown() const { return m_footerShown; }
    // -1 when no listed entry has the id.
    int rowOf(const QUuid& id) const { return m_rowOfId.value(id, -1); }

    void clear();
    // Appends the entries not listed yet; how many were new.
    qsizetype append(const QList<SyncLogEntryDTO>& entries);
    void setFooterShown(bool shown);

private:
    void share(QString& text);

    QList<SyncLogEntryDTO> m_entries;
    QSet<QString> m_texts;
    QHash<QUuid, int> m_rowOfId;
    bool m_footerShown = false;
};
