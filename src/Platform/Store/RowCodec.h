#pragma once

#include "Platform/Store/FieldDescriptor.h"

class FieldStorage;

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
// Reads a column straight into the field's slot; a field that loads on
// access is selected as "present or not" and left unloaded when present.
void readInto(sqlite3_stmt* statement, int column, const FieldDescriptor& field,
              FieldStorage& values, int index);
int bindField(sqlite3_stmt* statement, int index, const FieldStorage& values, int field);

}
