#include "Platform/Store/RowCodec.h"

#include "Platform/Store/FieldStorage.h"
#include "Platform/Store/FieldValues.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/ValueRows.h"
#include "Platform/UuidText.h"

#include <QHashFunctions>
#include <QLoggingCategory>
#include <QStringEncoder>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

Q_LOGGING_CATEGORY(lcRowCodec, "com.marrowindgear.quenbridge.RowCodec")

namespace RowCodec {

namespace {

Value unreadable(const FieldDescriptor& field, const QString& text)
{
    qCWarning(lcRowCodec) << "Stored" << field.name << "value" << text.left(64)
                          << "cannot be read; it reads as the field's default";
    return initialValue(field);
}

// A column's value, read through its own accessors: one call into the
// statement per column rather than one per question asked of it. The value
// is SQLite's "unprotected" kind, safe on a connection one thread uses.
sqlite3_value* columnValue(sqlite3_stmt* statement, int column)
{
    return sqlite3_column_value(statement, column);
}

QString readText(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// Stored decimals are short ASCII: read without making a QString for each.
std::optional<Decimal> readDecimal(sqlite3_value* value)
{
    const auto* text = sqlite3_value_text(value);
    const int size = sqlite3_value_bytes(value);
    std::array<char16_t, 64> wide;
    if (size > int(wide.size()))
        return Decimal::fromString(readText(value));
    for (int i = 0; i < size; ++i)
        wide[size_t(i)] = char16_t(text[i]);
    return Decimal::fromString(QStringView(wide.data(), size));
}

QByteArray readBytes(sqlite3_value* value)
{
    const void* data = sqlite3_value_blob(value);
    const int size = sqlite3_value_bytes(value);
    return size > 0 ? QByteArray(static_cast<const char*>(data), size) : QByteArray("");
}

int bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    // Most stored texts are short: encode them on the stack, not the heap.
    constexpr qsizetype kStackBytes = 512;
    if (text.size() * 3 <= kStackBytes) {
        std::array<char, kStackBytes> buffer;
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const char* end = encoder.appendToBuffer(buffer.data(), text);
        return sqlite3_bind_text64(statement, index, buffer.data(), sqlite3_uint64(end - buffer.data()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A present value that is not text, bound in place.
int bindPresent(sqlite3_stmt* statement, int index, const FieldStorage& values, int field)
{
    switch (values.kind(field)) {
    case FieldKind::Integer:
    case FieldKind::Link:
        return sqlite3_bind_int64(statement, index, *values.slot<qint64>(field));
    case FieldKind::Flag:
        return sqlite3_bind_int(statement, index, *values.slot<bool>(field) ? 1 : 0);
    case FieldKind::Time:
        return sqlite3_bind_int64(statement, index, values.slot<QDateTime>(field)->toMSecsSinceEpoch());
    case FieldKind::Real:
        return sqlite3_bind_double(statement, index, *values.slot<double>(field));
    case FieldKind::Bytes: {
        const QByteArray& bytes = *values.slot<QByteArray>(field);
        // A null pointer would bind NULL; zero-length bytes must stay bytes.
        if (bytes.isEmpty())
            return sqlite3_bind_zeroblob(statement, index, 0);
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_STATIC);
    }
    case FieldKind::Text:
    case FieldKind::Uuid:
    case FieldKind::Decimal:
        break;
    }
    return SQLITE_MISUSE;
}

}

QString quoted(const QString& identifier)
{
    QString escaped = identifier;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString columnType(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
    case FieldKind::Uuid:
    case FieldKind::Decimal:
        return QStringLiteral("TEXT");
    case FieldKind::Real:
        return QStringLiteral("REAL");
    case FieldKind::Bytes:
        return QStringLiteral("BLOB");
    case FieldKind::Integer:
    case FieldKind::Flag:
    case FieldKind::Time:
    case FieldKind::Link:
        return QStringLiteral("INTEGER");
    }
    return QStringLiteral("TEXT");
}

int bind(sqlite3_stmt* statement, int index, const Value& value)
{
    return std::visit(
        [&](const auto& held) -> int {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return sqlite3_bind_null(statement, index);
            } else if constexpr (std::is_same_v<T, bool>) {
                return sqlite3_bind_int(statement, index, held ? 1 : 0);
            } else if constexpr (std::is_same_v<T, qint64>) {
                return sqlite3_bind_int64(statement, index, held);
            } else if constexpr (std::is_same_v<T, double>) {
                return sqlite3_bind_double(statement, index, held);
            } else if constexpr (std::is_same_v<T, QString>) {
                return bindText(statement, index, held);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                // A null pointer would bind NULL; zero-length bytes must stay bytes.
                if (held.isEmpty())
                    return sqlite3_bind_zeroblob(statement, index, 0);
                return sqlite3_bind_blob64(statement, index, held.constData(),
                                           sqlite3_uint64(held.size()), SQLITE_TRANSIENT);
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                return sqlite3_bind_int64(statement, index, held.toMSecsSinceEpoch());
            } else if constexpr (std::is_same_v<T, QUuid>) {
                return bindText(statement, index, UuidText::format(held));
            } else {
                return bindText(statement, index, held.toString());
            }
        },
        value);
}

Result<void> bindAll(SqliteConnection& connection, sqlite3_stmt* statement,
                     std::initializer_list<Value> values, int first)
{
    int index = first;
    for (const Value& value : values) {
        if (bind(statement, index, value) != SQLITE_OK) {
            return Error{QStringLiteral("A value could not be stored: %1").arg(connection.lastError()),
                         connection.lastErrorCode()};
        }
        ++index;
    }
    return {};
}

Value read(sqlite3_stmt* statement, int column, const FieldDescriptor& field)
{
    sqlite3_value* value = columnValue(statement, column);
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return initialValue(field);
    switch (field.kind) {
    case FieldKind::Text:
        return readText(value);
    case FieldKind::Integer:
    case FieldKind::Link:
        return qint64(sqlite3_value_int64(value));
    case FieldKind::Real:
        return sqlite3_value_double(value);
    case FieldKind::Flag:
        return sqlite3_value_int64(value) != 0;
    case FieldKind::Time:
        return QDateTime::fromMSecsSinceEpoch(sqlite3_value_int64(value), Qt::UTC);
    case FieldKind::Bytes:
        return readBytes(value);
    case FieldKind::Uuid: {
        const QString text = readText(value);
        const auto uuid = UuidText::parse(text);
        return uuid ? Value(*uuid) : unreadable(field, text);
    }
    case FieldKind::Decimal: {
        const QString text = readText(value);
        const auto decimal = Decimal::fromString(text);
        return decimal && decimal->fitsArithmetic() ? Value(*decimal) : unreadable(field, text);
    }
    }
    return {};
}

QString TextReuse::read(sqlite3_value* value, int column)
{
    constexpr int kShort = 32;
    constexpr int kGiveUpAfter = 256;
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    if (size_t(column) >= m_columns.size())
        m_columns.resize(size_t(column) + 1);
    std::unique_ptr<Column>& slot = m_columns[size_t(column)];
    if (size > kShort || (slot && slot->missesInARow > kGiveUpAfter))
        return QString::fromUtf8(utf8, size);
    if (!slot)
        slot = std::make_unique<Column>();
    Seen& seen = slot->seen[qHashBits(utf8, size_t(size)) % slot->seen.size()];
    if (seen.utf8.size() == size && std::memcmp(seen.utf8.constData(), utf8, size_t(size)) == 0
        && !seen.text.isNull()) {
        slot->missesInARow = 0;
        return seen.text;
    }
    ++slot->missesInARow;
    seen.utf8 = QByteArray(utf8, size);
    seen.text = QString::fromUtf8(utf8, size);
    return seen.text;
}

void readInto(sqlite3_stmt* statement, int column, const FieldDescriptor& field,
              FieldStorage& values, int index, TextReuse* reuse)
{
    sqlite3_value* value = columnValue(statement, column);
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        // A record read afresh holds every field absent already.
        const bool staysAbsent = field.optional && field.initial.kind == FieldDefault::Kind::None;
        if (!staysAbsent || !values.isAbsent(index) || !values.isLoaded(index))
            values.set(index, initialValue(field));
        return;
    }
    switch (field.kind) {
    case FieldKind::Text:
        values.put(index, reuse ? reuse->read(value, column) : readText(value));
        return;
    case FieldKind::Integer:
    case FieldKind::Link:
        values.put(index, qint64(sqlite3_value_int64(value)));
        return;
    case FieldKind::Real:
        values.put(index, sqlite3_value_double(value));
        return;
    case FieldKind::Flag:
        values.put(index, sqlite3_value_int64(value) != 0);
        return;
    case FieldKind::Time:
        values.put(index, QDateTime::fromMSecsSinceEpoch(sqlite3_value_int64(value), Qt::UTC));
        return;
    case FieldKind::Bytes:
        if (field.loadedOnAccess) {
            if (sqlite3_value_int64(value) != 0)
                values.setUnloaded(index);
            else
                values.set(index, initialValue(field));
            return;
        }
        values.put(index, readBytes(value));
        return;
    case FieldKind::Decimal:
        if (const auto decimal = readDecimal(value); decimal && decimal->fitsArithmetic()) {
            values.put(index, *decimal);
            return;
        }
        break;
    case FieldKind::Uuid:
        break;
    }
    values.set(index, read(statement, column, field));
}

void readInto(sqlite3_stmt* statement, int column, const FieldDescriptor& field, ValueRows& rows,
              qsizetype target, TextReuse* reuse)
{
    sqlite3_value* value = columnValue(statement, column);
    if (sqlite3_value_type(value) != SQLITE_NULL) {
        switch (field.kind) {
        case FieldKind::Text:
            rows.appendPresent(target, reuse ? reuse->read(value, column) : readText(value));
            return;
        case FieldKind::Integer:
        case FieldKind::Link:
            rows.appendPresent(target, qint64(sqlite3_value_int64(value)));
            return;
        case FieldKind::Real:
            rows.appendPresent(target, sqlite3_value_double(value));
            return;
        case FieldKind::Flag:
            rows.appendPresent(target, sqlite3_value_int64(value) != 0);
            return;
        case FieldKind::Decimal:
            if (const auto decimal = readDecimal(value); decimal && decimal->fitsArithmetic()) {
                rows.appendPresent(target, *decimal);
                return;
            }
            break;
        case FieldKind::Time:
            rows.appendPresent(target, QDateTime::fromMSecsSinceEpoch(sqlite3_value_int64(value), Qt::UTC));
            return;
        case FieldKind::Bytes:
        case FieldKind::Uuid:
            break;
        }
    }
    rows.appendValue(target, read(statement, column, field));
}

namespace {

// Every field index of a row, 0 to count - 1, without a list of them. Not
// std::views::iota: clang 14, which builds the fuzz targets, cannot
// instantiate it over this standard library.
struct EveryFieldIndex {
    struct Iterator {
        int at;
        int operator*() const { return at; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at != other.at; }
    };
    int count;
    Iterator begin() const { return {0}; }
    Iterator end() const { return {count}; }
};

}

char* FieldBinder::room(size_t bytes)
{
    // The buffer only grows: after the first records it has room for the next.
    if (m_used + bytes > m_utf8.size())
        m_utf8.resize(std::max(m_used + bytes, m_utf8.size() * 2));
    return m_utf8.data() + m_used;
}

void FieldBinder::append(QStringView text)
{
    char* out = room(size_t(text.size()) * 3);
    // Most stored text is ASCII, one byte per character; the encoder takes
    // over at the first character that is not.
    const char16_t* units = text.utf16();
    qsizetype ascii = 0;
    while (ascii < text.size() && units[ascii] < 0x80) {
        out[ascii] = char(units[ascii]);
        ++ascii;
    }
    char* end = out + ascii;
    if (ascii < text.size()) {
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        end = encoder.appendToBuffer(end, text.sliced(ascii));
    }
    m_texts.emplace_back(m_used, size_t(end - out));
    m_used += size_t(end - out);
}

void FieldBinder::append(const std::string& ascii)
{
    std::memcpy(room(ascii.size()), ascii.data(), ascii.size());
    m_texts.emplace_back(m_used, ascii.size());
    m_used += ascii.size();
}

template <typename Fields>
void FieldBinder::encodeTexts(const FieldStorage& values, const Fields& fields)
{
    for (int field : fields) {
        if (values.isAbsent(field))
            continue;
        switch (values.kind(field)) {
        case FieldKind::Text:
            append(*values.slot<QString>(field));
            break;
        case FieldKind::Uuid:
            append(UuidText::format(*values.slot<QUuid>(field)));
            break;
        case FieldKind::Decimal:
            append(values.slot<Decimal>(field)->toAscii());
            break;
        default:
            break;
        }
    }
}

template <typename Fields>
int FieldBinder::bindEncoded(sqlite3_stmt* statement, int first, const FieldStorage& values, const Fields& fields,
                             std::vector<std::pair<size_t, size_t>>::const_iterator& nextText)
{
    int index = first;
    for (int field : fields) {
        // A lent statement's parameters start out NULL: absent values need no binding.
        if (!values.isAbsent(field)) {
            const FieldKind kind = values.kind(field);
            const bool isText = kind == FieldKind::Text || kind == FieldKind::Uuid || kind == FieldKind::Decimal;
            const int rc = isText ? sqlite3_bind_text64(statement, index, m_utf8.data() + nextText->first,
                                                        sqlite3_uint64(nextText->second), SQLITE_STATIC, SQLITE_UTF8)
                                  : bindPresent(statement, index, values, field);
            if (isText)
                ++nextText;
            if (rc != SQLITE_OK)
                return rc;
        }
        ++index;
    }
    return SQLITE_OK;
}

template <typename Fields>
int FieldBinder::bindFields(sqlite3_stmt* statement, int first, const FieldStorage& values, const Fields& fields)
{
    // Every text is encoded before the first is bound: the buffer does not
    // move once SQLite holds pointers into it.
    m_used = 0;
    m_texts.clear();
    encodeTexts(values, fields);
    auto nextText = m_texts.cbegin();
    return bindEncoded(statement, first, values, fields, nextText);
}

int FieldBinder::bindRows(sqlite3_stmt* statement, int first, int stride, std::span<const FieldStorage* const> rows)
{
    // As for one row: all rows' texts are in the buffer before any is bound.
    m_used = 0;
    m_texts.clear();
    for (const FieldStorage* values : rows)
        encodeTexts(*values, EveryFieldIndex{values->fieldCount()});
    auto nextText = m_texts.cbegin();
    int index = first;
    for (const FieldStorage* values : rows) {
        if (const int rc = bindEncoded(statement, index, *values, EveryFieldIndex{values->fieldCount()}, nextText);
            rc != SQLITE_OK)
            return rc;
        index += stride;
    }
    return SQLITE_OK;
}

int FieldBinder::bind(sqlite3_stmt* statement, int first, const FieldStorage& values, std::span<const int> fields)
{
    return bindFields(statement, first, values, fields);
}

int FieldBinder::bind(sqlite3_stmt* statement, int first, const FieldStorage& values)
{
    return bindFields(statement, first, values, EveryFieldIndex{values.fieldCount()});
}

}
