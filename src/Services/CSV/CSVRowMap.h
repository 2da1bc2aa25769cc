#pragma once

#include "Services/CSV/CSVTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The fields of one CSV data row under the import keys of its file. Every
// row of one file shares one layout (which key reads which positions) and
// the file's table, so a row costs a few words, and an import resolves a
// key's positions once per file rather than once per row.
//
// Where several positions carry one key, the key reads the last of them
// that the row has: a short row still gives the earlier column's text. A
// key none of whose positions the row reaches is absent, not empty.
//
// Texts come back as the imports read them: as written in the file, but
// without the apostrophe that the export's formula guard put in front.
class CSVRowMap {
public:
    // The positions of one key, in column order.
    using Positions = QList<qsizetype>;
    struct Layout {
        // Each key once, in the order of its last position.
        QStringList keys;
        QHash<QString, Positions> positions;

        // A key's positions; none for a key the file lacks.
        const Positions& positionsOf(const QString& key) const;
    };

    CSVRowMap() = default;
    // Row `index` of the table.
    CSVRowMap(std::shared_ptr<const Layout> layout, CSVTable table, qsizetype index);
    // A row of its own.
    CSVRowMap(std::shared_ptr<const Layout> layout, const QStringList& fields);
    // A row given as a plain map, key by key.
    static CSVRowMap fromMap(const QHash<QString, QString>& map);
    // The layout of a file whose first row gave these keys.
    static std::shared_ptr<const Layout> layoutFor(const QStringList& keys);

    // The text under the key, none when the row has no field there.
    std::optional<QString> value(const QString& key) const;
    // The text under the key, the empty text when absent.
    QString text(const QString& key) const;
    bool contains(const QString& key) const { return value(key).has_value(); }
    // The keys this row holds a field for, in column order.
    QStringList keys() const;

    const Layout* layout() const { return m_layout.get(); }
    // The row's place in its file, the header being row 1; 0 for a row of its own.
    qsizetype fileRow() const { return m_table.isEmpty() ? 0 : m_index + 1; }
    // The row's fields, found once, for readers that look their keys up
    // once per file; valid while this row map lives.
    CSVTable::Row fields() const { return m_table.isEmpty() ? CSVTable::Row() : m_table.row(m_index); }

    // Of the positions, the last that the row has; -1 when none.
    static qsizetype lastPresent(const Positions& positions, const CSVTable::Row& fields);
    // The text at a position as the imports read it; none past the row's end.
    static std::optional<QString> fieldText(const CSVTable::Row& fields, qsizetype position);

private:
    std::shared_ptr<const Layout> m_layout;
    CSVTable m_table;
    qsizetype m_index = 0;
};
