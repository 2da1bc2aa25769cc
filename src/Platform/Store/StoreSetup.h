#pragma once

#include "Platform/Result.h"

class Schema;
class SqliteConnection;

// Brings a freshly opened connection to the schema: creates a new store, or
// adapts an older one (renaming columns declared with an earlier name, adding
// columns that have a default). Everything is checked before anything is
// written, so a store that cannot be adapted is left byte-identical.
namespace StoreSetup {

Result<void> prepare(SqliteConnection& connection, const Schema& schema, bool inMemory);

}
