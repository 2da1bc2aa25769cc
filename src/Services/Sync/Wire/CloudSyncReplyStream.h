#pragma once

#include "Platform/Result.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include <QByteArrayView>
#include <QDateTime>

#include <functional>

class QIODevice;

// Reads the reply to one POST to "/api/v1/sync" as its bytes come, with no
// tree of the whole reply: each element of "server_changes" is decoded on
// its own, as CloudSyncResponse decodes it, and handed on before the next is
// read, so a reply of a million changes is held one change at a time. The
// rules are CloudSyncResponse's: snake-case keys, "server_time", "results"
// and "server_changes" required, unknown members ignored; a member of those
// three named twice is refused. A reply that breaks them fails with the
// same words, after the changes before the fault have been handed on: the
// caller keeps them aside until the reply has been read to its end.
namespace CloudSyncReplyStream {

// Takes one change; a failure stops the reading with it.
using ChangeTaker = std::function<Result<void>(CloudServerChange&& change)>;

struct Summary {
    QDateTime serverTime;
    qsizetype results = 0;
    qsizetype serverChanges = 0;
};

Result<Summary> read(QByteArrayView bytes, const ChangeTaker& take);
// From the device's position to its end, read in blocks.
Result<Summary> read(QIODevice& device, const ChangeTaker& take);

}
