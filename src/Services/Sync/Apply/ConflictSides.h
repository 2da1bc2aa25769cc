#pragma once

#include "Services/Sync/Changes/ChangeMapKey.h"

#include <QMap>
#include <QString>

#include <optional>

struct CloudServerChange;
struct SyncConflictDetail;
class SyncableModel;

// The two full sides of a conflict as the conflict sheet shows and merges
// them: every field the record type syncs, under its data-map key, each as
// its text on the wire and a blob (a picture, a stored list) by the hash of
// its bytes, so that equal values read equal on both sides.
namespace ConflictSides {

using Fields = QMap<QString, QString>;

struct Sides {
    Fields local;
    // The server's copy: what it held before (the base), with what its
    // change sends over it.
    Fields server;
    // What the server held at this machine's last sync of the record, when
    // its field snapshot says.
    std::optional<Fields> base;
    // The names, as this machine knows them, of the records the links of
    // either side name, by server id.
    Fields linkedNames;
};

Sides of(const SyncableModel& row, const CloudServerChange& change);

// The data a choice writes into the record, as if the server had sent it,
// so that the record holds `wanted`: each field whose value there differs
// from the local side's, "" where `wanted` has none (when the server's side
// is whole). A blob goes only as the bytes the server sent; a side's hash
// cannot be written back.
QMap<QString, QString> writesFor(const SyncConflictDetail& conflict, const Fields& wanted);

// The key of the change map of the record type of the wire name `entity`;
// null for a key or a name cloud sync does not carry.
const ChangeMapKey* mapKey(const QString& entity, const QString& key);

// `fields` in the form of the record type's field snapshot: each blob's
// hash under its snapshot key. None for a type without snapshots.
std::optional<Fields> asSnapshot(const QString& entity, const Fields& fields);

}
