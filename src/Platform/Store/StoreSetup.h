#pragma once

#include "Platform/Result.h"

#include <QUuid>

class Schema;
class SqliteConnection;

// Brings a freshly opened connection to the schema: creates a new store, or
// adapts an older one (renaming columns declared with an earlier name, adding
// columns that have a default). Everything is checked before anything is
// written, so a store that cannot be adapted, or one that is not ours, is
// left byte-identical.
namespace StoreSetup {

struct Mode {
    bool inMemory = false;
    // Opened read-only: a store that needs no adapting is used as it is;
    // one that does is refused, since nothing may be written.
    bool readOnly = false;
};

// What preparing the file would do, found by reading it only.
struct Inspection {
    // No table yet: a new or empty file, with nothing to check.
    bool isNew = false;
    // The file must be written before it matches the schema.
    bool needsWriting = false;
};

// Accepts the file as a store of ours, or says why not, writing nothing.
Result<Inspection> inspect(SqliteConnection& connection, const Schema& schema);
// Returns the store's identifier.
Result<QUuid> prepare(SqliteConnection& connection, const Schema& schema, Mode mode);

// PRAGMA quick_check: an error when SQLite finds damage.
Result<void> checkIntegrity(SqliteConnection& connection);

}
