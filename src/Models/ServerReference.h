#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

// How a list kept inside a record (a work order's tags, a label design's
// pictures) names another record on the wire: "serverId:" and that record's
// server id, which every machine knows it by, where this store's own ids
// mean nothing to another. A list may keep such a name until the record it
// names reaches this machine.
namespace ServerReference {

inline constexpr QLatin1StringView kPrefix("serverId:");

inline QString to(const QString& serverId)
{
    return kPrefix + serverId;
}

// The server id a reference names; none for any other text.
inline std::optional<QString> serverIdIn(QStringView text)
{
    if (!text.startsWith(kPrefix))
        return std::nullopt;
    return text.sliced(kPrefix.size()).toString();
}

}
