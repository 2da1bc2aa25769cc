#include "Platform/Store/FieldCondition.h"

#include <algorithm>

std::strong_ordering compareText(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // Surrogates stand for code points above U+FFFF: they order after U+E000..U+FFFF.
        const auto rank = [](char16_t c) {
            return c < 0xD800 ? c : char16_t(c >= 0xE000 ? c - 0x800 : c + 0x2000);
        };
        return rank(x) <=> rank(y);
    }
    return a.size() <=> b.size();
}

std::partial_ordering compareStored(const Value& a, const Value& b)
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
                return compareText(left, right);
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

bool FieldCondition::matches(const Value& stored) const
{
    const std::partial_ordering order = compareStored(stored, value);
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
