#pragma once

#include <QByteArray>
#include <QList>
#include <QUuid>

#include <optional>

// Progress-tag ids as work orders and templates store them: a JSON array of
// hyphenated UUID texts. A tag that cloud sync named by its server id
// ("serverId:…", ServerReference) before it reached this machine is no tag
// here yet and is passed over; any other unreadable element empties the
// whole list.
namespace TagIdList {

QList<QUuid> read(const std::optional<QByteArray>& bytes);
std::optional<QByteArray> write(const QList<QUuid>& ids);

}
