#include "Platform/Store/ValueRows.h"

#include "Platform/Store/EntityDescriptor.h"

ValueRows::ValueRows(const EntityDescriptor& entity, QList<int> fields)
    : m_fields(std::move(fields))
{
    m_columns.reserve(size_t(m_fields.size()));
    for (int field : std::as_const(m_fields))
        m_columns.push_back({valuesOf(entity.field(field).kind), {}});
}

ValueRows::Values ValueRows::valuesOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
        return std::vector<QString>();
    case FieldKind::Integer:
    case FieldKind::Link:
        return std::vector<qint64>();
    case FieldKind::Real:
        return std::vector<double>();
    case FieldKind::Flag:
        return std::vector<bool>();
    case FieldKind::Time:
        return std::vector<QDateTime>();
    case FieldKind::Bytes:
        return std::vector<QByteArray>();
    case FieldKind::Uuid:
        return std::vector<QUuid>();
    case FieldKind::Decimal:
        return std::vector<Decimal>();
    }
    return std::vector<QString>();
}

void ValueRows::reserve(qsizetype rows)
{
    m_ids.reserve(size_t(rows));
    for (Column& column : m_columns) {
        std::visit([rows](auto& values) { values.reserve(size_t(rows)); }, column.values);
        column.absent.reserve(size_t(rows));
    }
}

Value ValueRows::value(qsizetype row, qsizetype column) const
{
    const Column& held = m_columns[size_t(column)];
    if (held.absent[size_t(row)])
        return {};
    return std::visit([row](const auto& values) { return Value(values[size_t(row)]); }, held.values);
}

void ValueRows::appendValue(qsizetype column, Value value)
{
    Column& held = m_columns[size_t(column)];
    std::visit(
        [&](auto& values) {
            using T = typename std::decay_t<decltype(values)>::value_type;
            // A value of another kind than the field's cannot come from the
            // store; it would read as absent rather than as something else.
            T* present = std::get_if<T>(&value);
            values.push_back(present ? std::move(*present) : T());
            held.absent.push_back(!present);
        },
        held.values);
}

void ValueRows::removeLastRow()
{
    if (m_ids.empty())
        return;
    m_ids.pop_back();
    for (Column& column : m_columns) {
        std::visit([](auto& values) { values.pop_back(); }, column.values);
        column.absent.pop_back();
    }
}

void ValueRows::keepRows(const std::vector<qsizetype>& rows)
{
    std::vector<qint64> ids;
    ids.reserve(rows.size());
    for (qsizetype row : rows)
        ids.push_back(m_ids[size_t(row)]);
    m_ids = std::move(ids);
    for (Column& column : m_columns) {
        std::visit(
            [&](auto& values) {
                std::decay_t<decltype(values)> kept;
                kept.reserve(rows.size());
                for (qsizetype row : rows)
                    kept.push_back(std::move(values[size_t(row)]));
                values = std::move(kept);
            },
            column.values);
        std::vector<bool> absent;
        absent.reserve(rows.size());
        for (qsizetype row : rows)
            absent.push_back(column.absent[size_t(row)]);
        column.absent = std::move(absent);
    }
}

void ValueRows::keepColumns(qsizetype count)
{
    if (count >= m_fields.size())
        return;
    m_fields.resize(count);
    m_columns.resize(size_t(count));
}
