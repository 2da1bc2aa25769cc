#pragma once

#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class ModelContext;

// What one run keeps between its steps.
struct APISyncService::Run {
    explicit Run(ModelContext& on) : context(on) {}

    ModelContext& context;
    QDateTime start;
    // The same for every request of the run: it moves only at the end.
    std::optional<QDateTime> watermark;
    QDateTime latestServerTime;
    // The pull at the run's end went through: its reply merged whole.
    bool askedForServerChanges = false;
    int pushed = 0;
    // The server's changes the pull applied.
    int pulled = 0;
    // The records this run pushed and the server took, by wire name and
    // server id, with the version it gave: the pull brings them back as
    // they went, and they are this machine's own, not pulled.
    QHash<QString, std::optional<qint64>> pushedVersions;
    int chunksSent = 0;
    // The changes pending when the run began, and those answered since.
    qsizetype backlog = 0;
    qsizetype answered = 0;
    double progress = 0;
    bool timedOut = false;
    // A change went without a link whose record had no server id yet: a
    // record of its own type, or of one sent after it. It waits, modified,
    // for the walk that follows.
    bool linksWaited = false;
    // Records created in the run that went without such a link.
    QSet<PersistentIdentifier> createdAwaitingLinks;
    // The changes the server refused, as the user reads them, and their
    // records, which no later walk of the run sends again.
    QStringList refused;
    QSet<PersistentIdentifier> refusedRecords;
    // Records the server answered with a version it kept, by wire name and
    // server id: not sent again until a pull brought that version.
    QHash<PersistentIdentifier, std::pair<QString, QString>> awaitingRecords;
    // Fields only this machine changed, kept in a merge with the server's
    // copy, wait to go out.
    bool keptLocalFields = false;
    std::optional<QString> failure;
    // The store id of the journal entry of the chunk in flight, removed in
    // its reply's save.
    std::optional<qint64> journal;
    // The record types pulled in full in this run.
    QStringList pulledInFull;
};
