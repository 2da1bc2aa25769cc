#pragma once

#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class ModelContext;
class SyncableModel;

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
    int chunksSent = 0;
    qsizetype changes = 0;
    qsizetype answered = 0;
    double progress = 0;
    bool timedOut = false;
    // The changes the server refused, as the user reads them, and their
    // records, which no later pass of the run sends again.
    QStringList refused;
    QSet<const SyncableModel*> refusedRecords;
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
