/*
 * Declares the fields shared by the taxonomy types, pairing the index enum with one function that
 * adds them all to an entity builder.
 */
#pragma once

#include "Platform/Store/EntityBuilder.h"

// The three taxonomy types store name and times between serverId and the
// other change-tracking fields; they share this leading layout.
namespace TaxonomyFields {

// Count is 8, the first index after the shared fields 0 to 7. Inserting a field here shifts the
// ones after it.
enum Field { ServerId, Name, CreatedAt, UpdatedAt, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion, Count };

// The default "created" is the raw text of SyncStatus::Created, so the two must change together.
inline EntityBuilder& declare(EntityBuilder& builder)
{
    return builder.optional(ServerId, QStringLiteral("serverId"), FieldKind::Text)
        .field(Name, QStringLiteral("name"), FieldKind::Text)
        .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
        .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
        .field(SyncStatusRaw, QStringLiteral("syncStatusRaw"), FieldKind::Text,
               FieldDefault::of(QStringLiteral("created")))
        .field(LastModifiedLocally, QStringLiteral("lastModifiedLocally"), FieldKind::Time)
        .optional(LastSyncedAt, QStringLiteral("lastSyncedAt"), FieldKind::Time)
        .field(SyncVersion, QStringLiteral("syncVersion"), FieldKind::Integer, FieldDefault::of(qint64(0)))
        .syncable();
}

}
