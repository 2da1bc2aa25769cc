#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The fields of one CSV data row under the import keys of its file. Every
// row of one file shares one layout (which key reads which position), so a
// row costs its field texts and nothing more, and an import resolves a key's
// position once per file rather than once per row.
//
// Where two positions carry one key, the later position is the key's. A key
// beyond the row's last field is absent, not empty; fields beyond the last
// key are not reachable.
class CSVRowMap {
public:
    struct Layout {
        // Each key once, in the order of its (last) position.
        QStringList keys;
        QHash<QString, qsizetype> positions;
    };

    CSVRowMap() = default;
    CSVRowMap(std::shared_ptr<const Layout> layout, QStringList fields);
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
    // The field at a position of the layout; null when the row is shorter.
    const QString* fieldAt(qsizetype position) const
    {
        return position >= 0 && position < m_fields.size() ? &m_fields.at(position) : nullptr;
    }

private:
    std::shared_ptr<const Layout> m_layout;
    QStringList m_fields;
};
