#include "Services/CSV/CSVRowMap.h"

#include "Services/CSV/CSVText.h"

const CSVRowMap::Positions& CSVRowMap::Layout::positionsOf(const QString& key) const
{
    static const Positions none;
    const auto found = positions.constFind(key);
    return found == positions.cend() ? none : found.value();
}

CSVRowMap::CSVRowMap(std::shared_ptr<const Layout> layout, CSVTable table, qsizetype index)
    : m_layout(std::move(layout)), m_table(std::move(table)), m_index(index)
{
}

CSVRowMap::CSVRowMap(std::shared_ptr<const Layout> layout, const QStringList& fields)
    : CSVRowMap(std::move(layout), CSVTable({fields}), 0)
{
}

CSVRowMap CSVRowMap::fromMap(const QHash<QString, QString>& map)
{
    QStringList keys;
    QStringList fields;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        keys.append(it.key());
        fields.append(it.value());
    }
    return CSVRowMap(layoutFor(keys), fields);
}

std::shared_ptr<const CSVRowMap::Layout> CSVRowMap::layoutFor(const QStringList& keys)
{
    auto layout = std::make_shared<Layout>();
    for (qsizetype position = 0; position < keys.size(); ++position)
        layout->positions[keys.at(position)].append(position);
    for (qsizetype position = 0; position < keys.size(); ++position) {
        if (layout->positions.value(keys.at(position)).last() == position)
            layout->keys.append(keys.at(position));
    }
    return layout;
}

qsizetype CSVRowMap::lastPresent(const Positions& positions, const CSVTable::Row& fields)
{
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        if (*it < fields.size())
            return *it;
    }
    return -1;
}

std::optional<QString> CSVRowMap::fieldText(const CSVTable::Row& fields, qsizetype position)
{
    if (position < 0 || position >= fields.size())
        return std::nullopt;
    const QString text = fields.text(position);
    const QStringView read = CSVText::withoutFormulaGuard(text);
    return read.size() == text.size() ? text : read.toString();
}

std::optional<QString> CSVRowMap::value(const QString& key) const
{
    if (!m_layout)
        return std::nullopt;
    const CSVTable::Row row = fields();
    return fieldText(row, lastPresent(m_layout->positionsOf(key), row));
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
    const CSVTable::Row row = fields();
    for (const QString& key : m_layout->keys) {
        if (m_layout->positionsOf(key).first() < row.size())
            present.append(key);
    }
    return present;
}
