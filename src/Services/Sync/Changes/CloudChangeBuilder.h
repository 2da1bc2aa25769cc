#pragma once

#include "Services/Sync/Changes/ChangeMapKey.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/Wire/CloudSyncChange.h"

class SyncableModel;

// Turns one record the backend has not confirmed into its change.
namespace CloudChangeBuilder {

// What every change shares: the record type's wire name, the action of the
// record's state ("create" also for a state outside the four), a fresh
// upper-case local id, the server id, the time of the last local change and
// the version once the server has given one. No data yet.
CloudSyncChange frame(const QString& entity, const SyncableModel& record);

// The record's full map by its type's table. A link whose record has no
// server id yet is left out and noted in deferredLinks, as is a label
// design's element list while one of its pictures has none.
void fillFullMap(CloudSyncChange& change, const SyncableModel& record, ChangeMap map);

// For an update of a record the server holds: every key of the table that
// the map lacks goes as "", so that other machines clear the field too; a
// deferred key never does, its record only lacks a server id.
void addClears(CloudSyncChange& change, ChangeMap map);

// The record's change as its type sends it: the frame and the full map
// (with its clears in an update of a record the server holds), or an empty
// map for a deletion of a type the server drops by id alone. An update of
// a type that keeps a field snapshot carries only what the server does not
// hold; when that is nothing, there is no change, and a record with no link
// waiting for a server id is set synced.
std::optional<CloudSyncChange> build(const SyncEntities::Entry& type, SyncableModel& record);

}
