#pragma once

#include "Services/Sync/Apply/ConflictResolution.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// One conflict held for the user's decision: a record changed both here
// and on the server since it was last synced. Everything but `resolution`
// is fixed when it is queued.
struct SyncConflictDetail {
    // Identifies the conflict in lists.
    QUuid id;
    // The record type's name on the wire ("inventory_items").
    QString entity;
    QString serverId;
    QString displayName;
    // The two sides' fields under the server's keys.
    QMap<QString, QString> localData;
    QMap<QString, QString> serverData;
    QDateTime localModified;
    QDateTime serverModified;
    // The server's version of the change, not shown: a resolution stamps
    // it, so the next push is judged against the version the user saw.
    std::optional<qint64> version;
    ConflictResolution resolution = ConflictResolution::pending();

    // The keys whose values differ between the sides, a key held by one side
    // only included, sorted by plain text comparison.
    QStringList conflictingFields() const;
};
