#pragma once

#include "Services/CSV/CSVText.h"

#include <QString>

struct sqlite3;

// The inventory CSV import written by hand against SQLite, for the
// raw-SQLite twin of the store's import benchmark: the file read by the same
// reader, each field read by the import's own rules, a first pass for the
// classifications the file names (what the approval asks about), then the
// categories, subcategories, types and items inserted with prepared
// statements into the store's own tables, indexes and all, in one
// transaction. No record objects and no context: what the store adds over
// this is what the benchmark pair weighs.
namespace RawCsvInventoryImport {

// Answers the number of items inserted; aborts on any failure.
int importFile(sqlite3* db, const QString& file, const CSVText::ColumnMapping& mapping);

}
