#pragma once

#include "Platform/Store/FieldDescriptor.h"

#include <QString>

struct sqlite3_stmt;

// How field values travel to and from columns: flags as 0/1, times as
// milliseconds since the epoch (exact and sortable), decimals as canonical
// text, UUIDs as upper-case text, bytes as BLOB; NULL only for absent values.
namespace RowCodec {

QString quoted(const QString& identifier);
QString columnType(FieldKind kind);
int bind(sqlite3_stmt* statement, int index, const Value& value);
Value read(sqlite3_stmt* statement, int column, const FieldDescriptor& field);

}
