#pragma once

#include <QString>

// Names the store uses for its own columns and tables; none can clash with a
// record type (prefixed "QB") or a stored field (lower camel case).
namespace StoreNames {

inline QString primaryKey() { return QStringLiteral("_pk"); }
inline QString metadataTable() { return QStringLiteral("_StoreMetadata"); }
inline QString schemaVersionKey() { return QStringLiteral("schemaVersion"); }

}
