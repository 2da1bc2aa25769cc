#pragma once

#include "Platform/Result.h"
#include "Platform/Store/FieldDescriptor.h"

#include <QString>

#include <initializer_list>

class SqliteConnection;

struct sqlite3_stmt;

// How field values travel to and from columns: flags as 0/1, times as
// milliseconds since the epoch (exact and sortable), decimals as canonical
// text, UUIDs as upper-case text, bytes as BLOB; NULL only for absent values.
namespace RowCodec {

QString quoted(const QString& identifier);
QString columnType(FieldKind kind);
// SQLite's result code: not SQLITE_OK when the value cannot be bound (text
// or bytes past SQLite's length limit).
int bind(sqlite3_stmt* statement, int index, const Value& value);
// Binds the values from parameter `first` on; an error names the first that failed.
Result<void> bindAll(SqliteConnection& connection, sqlite3_stmt* statement,
                     std::initializer_list<Value> values, int first = 1);
// A NULL in a required column, or text that is no valid value of the field's
// kind, reads as the field's declared default.
Value read(sqlite3_stmt* statement, int column, const FieldDescriptor& field);

}
