#pragma once

#include <QString>

class EntityDescriptor;
class ModelContext;
class SyncableModel;

// How the user knows a record cloud sync carries, in the interface
// language: its kind and its own name ("Customer “Anna Berg”").
namespace SyncRecordName {

// The kind of one record of the wire name ("customers" → "Customer"); the
// wire name itself for a name cloud sync does not carry.
QString kindOf(const QString& entity);
// The kind and the record's own name (its name, title, person's name,
// serial or order number); the kind alone for a record without one.
QString of(const QString& entity, const SyncableModel& record);
// The record's own name alone; empty for a record without one.
QString ownName(const SyncableModel& record);
// A record this machine does not hold: the kind and the start of its
// server id, or the kind alone without one.
QString ofServerId(const QString& entity, const QString& serverId);
// The record `context`'s store holds as `serverId`, named by of(), else by
// ofServerId().
QString ofStored(const QString& entity, const QString& serverId, ModelContext& context);
// The record of `type` whose server id is `serverId`, read from the store
// on its own (not through a run's index of server ids); null when none is
// held or the store could not be read.
SyncableModel* stored(const EntityDescriptor& type, const QString& serverId, ModelContext& context);

}
