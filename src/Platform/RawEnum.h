#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// The raw text of each case of an enumeration that records store as text, in
// declared order. Building a case from text takes only an exact,
// case-sensitive raw value; a record's typed property instead reads any other
// stored text as its fallback case, so unknown values from newer versions or
// other sources never make a record unreadable. Declare one table per
// enumeration, next to it:
//
//   inline constexpr auto kSyncStatus = makeRawEnum<SyncStatus>({
//       {SyncStatus::Synced, u"synced"},
//       {SyncStatus::Pending, u"pending"},
//   });
template <typename E, std::size_t N>
class RawEnum {
public:
    using Case = std::pair<E, QStringView>;

    constexpr explicit RawEnum(const std::array<Case, N>& cases)
        : m_cases(cases)
    {
    }

    std::optional<E> fromRaw(QStringView raw) const
    {
        for (const Case& entry : m_cases) {
            if (entry.second == raw)
                return entry.first;
        }
        return std::nullopt;
    }

    // Empty only for a value missing from the table, which a complete table rules out.
    QString raw(E value) const
    {
        for (const Case& entry : m_cases) {
            if (entry.first == value)
                return entry.second.toString();
        }
        return {};
    }

    E readOr(QStringView stored, E fallback) const { return fromRaw(stored).value_or(fallback); }

    // The case whose raw value, or whose name in `names`, equals `text`
    // without regard to letter case: files made for people carry the names,
    // and they must read back as what was written.
    template <std::size_t M>
    std::optional<E> fromRawOrName(QStringView text, const RawEnum<E, M>& names) const
    {
        for (const Case& entry : m_cases) {
            if (text.compare(entry.second, Qt::CaseInsensitive) == 0
                || text.compare(names.raw(entry.first), Qt::CaseInsensitive) == 0)
                return entry.first;
        }
        return std::nullopt;
    }

    QList<E> allCases() const
    {
        QList<E> cases;
        cases.reserve(qsizetype(N));
        for (const Case& entry : m_cases)
            cases.append(entry.first);
        return cases;
    }

private:
    std::array<Case, N> m_cases;
};

template <typename E, std::size_t N>
constexpr RawEnum<E, N> makeRawEnum(const std::pair<E, QStringView> (&cases)[N])
{
    return RawEnum<E, N>(std::to_array(cases));
}
