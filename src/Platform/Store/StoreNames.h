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
// PRAGMA application_id of every store: "QNBR".
constexpr int applicationId = 0x514E4252;

}
