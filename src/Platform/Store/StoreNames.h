#pragma once

#include <QString>

// Names the store uses for its own columns and tables; none can clash with a
// record type (prefixed "QB") or a stored field (lower camel case).
namespace StoreNames {

inline QString primaryKey() { return QStringLiteral("_pk"); }
inline QString metadataTable() { return QStringLiteral("_StoreMetadata"); }
inline QString schemaVersionKey() { return QStringLiteral("schemaVersion"); }
// A UUID made with the store: text that names a record of this store (an
// image id kept in a label design) carries it, so a design from another
// store never finds a local record that happens to have the same number.
inline QString storeIdentifierKey() { return QStringLiteral("storeIdentifier"); }
// The highest number a numbered field has given in this store, kept apart
// from the rows so that a number is not given again once its row is gone.
inline QString numberedFieldKey(const QString& entity, const QString& field)
{
    return u"numbered." + entity + u'.' + field;
}
// PRAGMA application_id of every store: "QNBR".
constexpr int applicationId = 0x514E4252;

}
