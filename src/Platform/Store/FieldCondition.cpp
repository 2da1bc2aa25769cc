#include "Platform/Store/FieldCondition.h"

namespace {

// SQLite's binary collation orders text by code point (its UTF-8 bytes);
// UTF-16 code units alone put U+1F527 before U+FF5A. Surrogates move above
// the rest of the basic plane, which gives code point order.
std::strong_ordering compareByCodePoint(const QString& left, const QString& right)
{
    const auto rank = [](char16_t unit) -> int {
        if (unit >= 0xD800 && unit < 0xE000)
            return unit + 0x2000;
        return unit >= 0xE000 ? unit - 0x800 : unit;
    };
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = left.at(i).unicode();
        const char16_t b = right.at(i).unicode();
        if (a != b)
            return rank(a) <=> rank(b);
    }
    return left.size() <=> right.size();
}

// Ordering as SQLite orders the stored columns: absent before everything.
std::partial_ordering compare(const Value& a, const Value& b)
{
    if (a.index() != b.index())
        return a.index() <=> b.index();
    return std::visit(
        [&](const auto& left) -> std::partial_ordering {
            using T = std::decay_t<decltype(left)>;
            const T& right = std::get<T>(b);
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::partial_ordering::equivalent;
            } else if constexpr (std::is_same_v<T, QString>) {
                return compareByCodePoint(left, right);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                return left.compare(right) <=> 0;
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                return left.toMSecsSinceEpoch() <=> right.toMSecsSinceEpoch();
            } else if constexpr (std::is_same_v<T, QUuid>) {
                return QString::compare(left.toString(), right.toString()) <=> 0;
            } else {
                return left <=> right;
            }
        },
        a);
}

}

bool FieldCondition::matches(const Value& stored) const
{
    const std::partial_ordering order = compare(stored, value);
    switch (op) {
    case Op::Equal:
        return order == 0;
    case Op::NotEqual:
        return order != 0;
    case Op::Less:
        return !isAbsent(stored) && order < 0;
    case Op::LessOrEqual:
        return !isAbsent(stored) && order <= 0;
    case Op::Greater:
        return !isAbsent(stored) && !isAbsent(value) && order > 0;
    case Op::GreaterOrEqual:
        return !isAbsent(stored) && !isAbsent(value) && order >= 0;
    }
    return false;
}
