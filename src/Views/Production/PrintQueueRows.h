#pragma once

#include <QAbstractListModel>
#include <QList>

class PrintQueueModel;
class QBPrintQueueEntry;

// The print queue's groups as one flat list for a view to draw with a
// delegate: per printer a header row, then a row per entry. The display text
// is the printer of a header and the design name of an entry.
class PrintQueueRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum class Kind { Header, Entry };
    struct Row {
        Kind kind = Kind::Header;
        int group = 0;
        // Within its group; -1 for a header.
        int entry = -1;
        bool lastOfGroup = false;
    };

    explicit PrintQueueRows(PrintQueueModel& screen, QObject* parent = nullptr);

    PrintQueueModel& screen() const { return m_screen; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    Row rowAt(int row) const { return m_rows.value(row); }
    // Null for a header row or a row out of range.
    QBPrintQueueEntry* entryAt(int row) const;
    // The row of the entry, or of the printer's header; -1 when not listed.
    int rowOf(const QBPrintQueueEntry* entry) const;
    int headerRowOf(const QString& printer) const;

    // "Unknown" names an entry without a design.
    static QString designName(const QBPrintQueueEntry& entry);

private:
    void rebuild();

    PrintQueueModel& m_screen;
    QList<Row> m_rows;
};
