#pragma once

#include "Platform/Store/FieldKind.h"
#include "Platform/Store/Value.h"

#include <QList>

#include <variant>
#include <vector>

class EntityDescriptor;

// Plain stored values of chosen fields, one row per record, without the
// records: what ModelContext::fetchValues reads. Row r holds the record's
// store id and, in column c, the value of fields()[c] as the record would
// hold it: required fields a value of their kind, optional ones possibly
// the absent value. Each column keeps its values in a block of their own
// type, so a hundred thousand rows of four numbers take a few megabytes.
class ValueRows {
public:
    ValueRows() = default;
    ValueRows(const EntityDescriptor& entity, QList<int> fields);

    const QList<int>& fields() const { return m_fields; }
    qsizetype size() const { return qsizetype(m_ids.size()); }
    bool isEmpty() const { return m_ids.empty(); }

    qint64 id(qsizetype row) const { return m_ids[size_t(row)]; }
    Value value(qsizetype row, qsizetype column) const;
    bool isAbsent(qsizetype row, qsizetype column) const { return m_columns[size_t(column)].absent[size_t(row)]; }
    // A present value of the field's own type (qint64 for integers and
    // links, Decimal for decimals, QString for texts...); `fallback` when
    // the value is absent or the field holds another type.
    template <typename T>
    T get(qsizetype row, qsizetype column, T fallback = T()) const
    {
        const Column& held = m_columns[size_t(column)];
        const auto* values = std::get_if<std::vector<T>>(&held.values);
        return values && !held.absent[size_t(row)] ? T((*values)[size_t(row)]) : fallback;
    }

    // Room for `rows` rows in every column, so a block of known size is
    // filled without its columns moving.
    void reserve(qsizetype rows);
    // get() that moves the value out of its slot, leaving an empty value of
    // its type there: for the holder of rows it uses up, which then copies
    // no text or bytes, nor touches their shared count.
    template <typename T>
    T take(qsizetype row, qsizetype column, T fallback = T())
    {
        Column& held = m_columns[size_t(column)];
        auto* values = std::get_if<std::vector<T>>(&held.values);
        return values && !held.absent[size_t(row)] ? T(std::move((*values)[size_t(row)])) : fallback;
    }

    // For the store: a new last row, whose values are then appended column
    // by column, in order.
    void appendRow(qint64 id) { m_ids.push_back(id); }
    void appendValue(qsizetype column, Value value);
    // The same for a present value of the column's own type, without a Value.
    template <typename T>
    void appendPresent(qsizetype column, T value)
    {
        Column& held = m_columns[size_t(column)];
        if (auto* values = std::get_if<std::vector<T>>(&held.values)) {
            values->push_back(std::move(value));
            held.absent.push_back(false);
        } else {
            appendValue(column, Value(std::move(value)));
        }
    }
    void removeLastRow();
    // Keeps the rows named by `rows`, in that order.
    void keepRows(const std::vector<qsizetype>& rows);
    // The first `count` columns alone.
    void keepColumns(qsizetype count);

private:
    using Values = std::variant<std::vector<qint64>, std::vector<double>, std::vector<bool>, std::vector<QString>,
                                std::vector<QByteArray>, std::vector<QDateTime>, std::vector<QUuid>,
                                std::vector<Decimal>>;
    struct Column {
        Values values;
        std::vector<bool> absent;
    };
    static Values valuesOf(FieldKind kind);

    QList<int> m_fields;
    std::vector<qint64> m_ids;
    std::vector<Column> m_columns;
};
