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
    // The two sides' fields under the server's keys: every field the record
    // type syncs that the side holds, each as its text on the wire, a blob
    // (a picture, a stored list) by the hash of its bytes.
    QMap<QString, QString> localData;
    QMap<QString, QString> serverData;
    // What the server held when this machine last synced the record, in the
    // same form; none where no field snapshot says so. A merge keeps every
    // local field the server has not changed since.
    std::optional<QMap<QString, QString>> baseData;
    // The server's change as it came, blobs as Base64: what a choice of the
    // server's side writes. None leaves serverData to be written as it is.
    std::optional<QMap<QString, QString>> serverChange;
    // The names this machine knows for the records the two sides' links
    // name, by server id.
    QMap<QString, QString> linkedNames;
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
