#pragma once

#include "Platform/Result.h"
#include "Platform/Store/FieldDescriptor.h"

class FieldStorage;
class ValueRows;

#include <QByteArray>
#include <QString>

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class SqliteConnection;

struct sqlite3_stmt;
struct sqlite3_value;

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
// Short texts that repeat from row to row of one read (states, units,
// shelves) are shared between the records instead of copied for each. A
// column whose texts keep differing (names, SKUs) stops being looked up.
class TextReuse {
public:
    // The text of `value`, the value of `column` in the current row.
    QString read(sqlite3_value* value, int column);

private:
    struct Seen {
        QByteArray utf8;
        QString text;
    };
    struct Column {
        std::array<Seen, 64> seen;
        int missesInARow = 0;
    };
    std::vector<std::unique_ptr<Column>> m_columns;
};

// Reads a column straight into the field's slot; a field that loads on
// access is selected as "present or not" and left unloaded when present.
void readInto(sqlite3_stmt* statement, int column, const FieldDescriptor& field,
              FieldStorage& values, int index, TextReuse* reuse = nullptr);
// Appends the column's value, as read() gives it, to column `target` of the
// last row; numbers and short decimals go straight into their column.
void readInto(sqlite3_stmt* statement, int column, const FieldDescriptor& field, ValueRows& rows,
              qsizetype target, TextReuse* reuse = nullptr);

// Binds a record's fields to consecutive parameters of one statement. Texts
// are encoded into one buffer kept here and bytes are read from the record,
// both bound in place, so SQLite copies and frees neither: the statement must
// be reset before this binds again or the record changes.
class FieldBinder {
public:
    // Binds `fields` of `values` to the parameters from `first` on. SQLite's
    // result code: not SQLITE_OK when a value cannot be bound (text or bytes
    // past SQLite's length limit).
    int bind(sqlite3_stmt* statement, int first, const FieldStorage& values, std::span<const int> fields);
    // Every field, in order.
    int bind(sqlite3_stmt* statement, int first, const FieldStorage& values);
    // Every field of each row, the rows one after another from parameter
    // `first` on, each row's fields `stride` parameters after the last's.
    int bindRows(sqlite3_stmt* statement, int first, int stride, std::span<const FieldStorage* const> rows);

private:
    template <typename Fields>
    void encodeTexts(const FieldStorage& values, const Fields& fields);
    template <typename Fields>
    int bindEncoded(sqlite3_stmt* statement, int first, const FieldStorage& values, const Fields& fields,
                    std::vector<std::pair<size_t, size_t>>::const_iterator& nextText);
    template <typename Fields>
    int bindFields(sqlite3_stmt* statement, int first, const FieldStorage& values, const Fields& fields);
    char* room(size_t bytes);
    void append(QStringView text);
    void append(const std::string& ascii);

    std::string m_utf8;
    size_t m_used = 0;
    // Where each bound text sits in m_utf8 (start, size), in binding order.
    std::vector<std::pair<size_t, size_t>> m_texts;
};

}
