#include "Platform/Store/FieldCondition.h"

namespace {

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
                return QString::compare(left, right) <=> 0;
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
