#pragma once

#include "Platform/Store/Value.h"

#include <QList>

#include <span>
#include <vector>

// Plain stored values of chosen fields, one row per record, without the
// records: what ModelContext::fetchValues reads. Row r holds the record's
// store id and, in column c, the value of fields()[c]; required fields hold
// a value of their kind, optional ones may hold the absent value. The values
// sit in one flat block, so a hundred thousand rows cost one allocation.
class ValueRows {
public:
    ValueRows() = default;
    explicit ValueRows(QList<int> fields) : m_fields(std::move(fields)) {}

    const QList<int>& fields() const { return m_fields; }
    qsizetype size() const { return qsizetype(m_ids.size()); }
    bool isEmpty() const { return m_ids.empty(); }

    qint64 id(qsizetype row) const { return m_ids[size_t(row)]; }
    const Value& value(qsizetype row, qsizetype column) const
    {
        return m_values[size_t(row) * size_t(m_fields.size()) + size_t(column)];
    }
    // A present value of the field's own type (qint64 for integers, Decimal
    // for decimals...); `fallback` when the value is absent.
    template <typename T>
    T get(qsizetype row, qsizetype column, T fallback = T()) const
    {
        const T* held = std::get_if<T>(&value(row, column));
        return held ? *held : fallback;
    }

    // For the store: a new last row, its values absent until filled in.
    std::span<Value> appendRow(qint64 id);
    void removeLastRow();
    // Keeps the rows named by `rows`, in that order.
    void keepRows(const std::vector<qsizetype>& rows);
    // The first `count` columns alone.
    void keepColumns(qsizetype count);
    void reserve(qsizetype rows);

private:
    QList<int> m_fields;
    std::vector<qint64> m_ids;
    std::vector<Value> m_values;
};
