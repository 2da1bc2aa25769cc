/*
 * Answers key lookups for one CSV row in two steps: the shared layout turns the key into a
 * position, then fieldAt turns the position into a field, checked against this row's own length.
 */
#include "Services/CSVRowMap.h"

CSVRowMap::CSVRowMap(std::shared_ptr<const Layout> layout, QStringList fields)
    : m_layout(std::move(layout)), m_fields(std::move(fields))
{
}

CSVRowMap CSVRowMap::fromMap(const QHash<QString, QString>& map)
{
    QStringList keys;
    QStringList fields;
    // Key and field are appended in the same pass, so their positions agree; QHash iterates in no
    // fixed order, so neither does the row.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        keys.append(it.key());
        fields.append(it.value());
    }
    return CSVRowMap(layoutFor(keys), std::move(fields));
}

std::shared_ptr<const CSVRowMap::Layout> CSVRowMap::layoutFor(const QStringList& keys)
{
    auto layout = std::make_shared<Layout>();
    for (qsizetype position = 0; position < keys.size(); ++position)
        layout->positions.insert(keys.at(position), position);
    // For keys a, b, a the hash ends with a at 2, so position 0 fails the test and the list
    // becomes b, a.
    for (qsizetype position = 0; position < keys.size(); ++position) {
        if (layout->positions.value(keys.at(position)) == position)
            layout->keys.append(keys.at(position));
    }
    return layout;
}

std::optional<QString> CSVRowMap::value(const QString& key) const
{
    if (!m_layout)
        return std::nullopt;
    const auto found = m_layout->positions.constFind(key);
    if (found == m_layout->positions.cend())
        return std::nullopt;
    const QString* field = fieldAt(found.value());
    return field ? std::optional<QString>(*field) : std::nullopt;
}

QString CSVRowMap::text(const QString& key) const
{
    return value(key).value_or(QString());
}

QStringList CSVRowMap::keys() const
{
    QStringList present;
    if (!m_layout)
        return present;
    for (const QString& key : m_layout->keys) {
        if (m_layout->positions.value(key) < m_fields.size())
            present.append(key);
    }
    return present;
}
