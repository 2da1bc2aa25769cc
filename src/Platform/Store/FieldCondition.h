#pragma once

#include "Platform/Store/Value.h"

#include <QList>

#include <compare>

// A condition on one stored field that the store can check in SQL (to narrow
// what it reads) and in memory (for records changed but not yet saved).
// Absent values compare like SQL's IS and IS NOT: absent equals absent.
struct FieldCondition {
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    int field = -1;
    Op op = Op::Equal;
    Value value;

    static FieldCondition equal(int field, Value value) { return {field, Op::Equal, std::move(value)}; }
    static FieldCondition notEqual(int field, Value value)
    {
        return {field, Op::NotEqual, std::move(value)};
    }

    bool matches(const Value& stored) const;
};

using FieldConditions = QList<FieldCondition>;

// Stored values in the order SQLite gives their columns: absent first, text
// by code point, times by instant.
std::partial_ordering compareStored(const Value& a, const Value& b);
std::strong_ordering compareText(QStringView a, QStringView b);
