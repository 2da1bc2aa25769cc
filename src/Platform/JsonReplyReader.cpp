/*
 * Finds an object's members by field name, checks their type and hands them out as Qt values,
 * keeping the path of the first failure. Lookups go through find(), mostly by way of required() or
 * optional(), which differ in whether a missing field fails. A failure does not stop the record's
 * decode: getters go on giving fallback values, so the result counts only if ok() still holds at
 * the end. A nested record gets a reader of its own, whose failure path is joined to the outer
 * field's.
 */
#include "Platform/JsonReplyReader.h"

#include "Platform/Iso8601.h"
#include "Platform/JsonField.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Changes A to Z only, so unlike std::tolower the result does not depend on the C locale.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool isAscii(std::string_view text)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // as ASCII.
    return std::all_of(text.cbegin(), text.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether camelKey of an ASCII key is `field`, on the key's bytes: a lookup
// passes every key of the object, and the texts camelKey builds for each
// cost a reply most of its reading.
bool asciiCamelKeyIs(std::string_view key, std::string_view field)
{
    const size_t start = std::min(key.find_first_not_of('_'), key.size());
    // For a key of underscores alone both searches give npos. The min above turns the first into
    // the key's size, the + 1 here wraps the second to 0, and max lifts that back to start, so the
    // middle is empty and substr stays in range.
    const size_t end = std::max(start, key.find_last_not_of('_') + 1);
    const std::string_view middle = key.substr(start, end - start);
    if (middle.find('_') == std::string_view::npos)
        return key == field;
    std::string camel(key.substr(0, start));
    bool startsPiece = false;
    for (const char c : middle) {
        // A run of underscores just sets the flag again, so "a__b" gives "aB", as skipping empty
        // parts does in camelKey.
        if (c == '_') {
            startsPiece = true;
            continue;
        }
        camel += startsPiece ? asciiUpper(c) : asciiLower(c);
        startsPiece = false;
    }
    // With "_LABEL_WIDTH_", start is 1 and end is 12: "_" is copied, the middle becomes
    // "labelWidth", and the last "_" is added here.
    camel += key.substr(end);
    return camel == field;
}

}

// namesField uses this for keys with non-ASCII letters, whose case needs Unicode rules.
// asciiCamelKeyIs applies the same rule to ASCII bytes, so a change to one must be made in the
// other, or keys would match differently by their letters.
QString JsonReplyReader::camelKey(const QString& key)
{
    qsizetype start = 0;
    while (start < key.size() && key.at(start) == u'_')
        ++start;
    qsizetype end = key.size();
    while (end > start && key.at(end - 1) == u'_')
        --end;
    const QStringView middle = QStringView(key).mid(start, end - start);
    if (!middle.contains(u'_'))
        return key;
    const QList<QStringView> pieces = middle.split(u'_', Qt::SkipEmptyParts);
    QString camel;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString lower = pieces.at(i).toString().toLower();
        camel += i == 0 ? lower : lower.left(1).toUpper() + lower.mid(1);
    }
    return key.left(start) + camel + key.mid(end);
}

JsonReplyReader::JsonReplyReader(const Json& object, Keys keys)
    : m_object(object.is_object() ? &object : nullptr), m_keys(keys)
{
    // An empty text still counts as a failure, which leaving m_failure unset would not. nested()
    // sees the empty path and reports the place alone, such as "items[2]", with no dot after it.
    if (!m_object)
        m_failure = QString();
}

void JsonReplyReader::failAt(const QString& path)
{
    // Later failures are ignored, so a getter may fail a field that an inner call has failed
    // already.
    if (!m_failure)
        m_failure = path;
}

bool JsonReplyReader::namesField(const std::string& key, std::string_view field) const
{
    if (!isAscii(key)) {
        const QString text = QString::fromStdString(key);
        return (m_keys == Keys::FromSnakeCase ? camelKey(text) : text) == QLatin1StringView(field);
    }
    return m_keys == Keys::FromSnakeCase ? asciiCamelKeyIs(key, field) : key == field;
}

// Walks the members in stored order, because one field can stand under several spellings. The
// first match decides: under FromSnakeCase, {"display_name": null, "displayName": "A"} reads as
// absent, and the second member is not looked at.
const JsonReplyReader::Json* JsonReplyReader::find(const char* field) const
{
    if (!m_object)
        return nullptr;
    const std::string_view name(field);
    for (auto it = m_object->begin(); it != m_object->end(); ++it) {
        if (namesField(it.key(), name))
            return it->is_null() ? nullptr : &it.value();
    }
    return nullptr;
}

// isType points to one of Json's own type tests. The failure is recorded here, so callers only
// have to choose a fallback to return.
const JsonReplyReader::Json* JsonReplyReader::required(const char* field, bool (Json::*isType)() const noexcept)
{
    const Json* value = find(field);
    if (!value || !(value->*isType)()) {
        fail(field);
        return nullptr;
    }
    return value;
}

// Null means either absent, with nothing recorded, or of the wrong type, with the field failed;
// only ok() tells which.
const JsonReplyReader::Json* JsonReplyReader::optional(const char* field, bool (Json::*isType)() const noexcept)
{
    const Json* value = find(field);
    if (value && !(value->*isType)()) {
        fail(field);
        return nullptr;
    }
    return value;
}

QString JsonReplyReader::text(const char* field)
{
    const Json* value = required(field, &Json::is_string);
    return value ? QString::fromStdString(value->get<std::string>()) : QString();
}

std::optional<QString> JsonReplyReader::optionalText(const char* field)
{
    const Json* value = optional(field, &Json::is_string);
    return value ? std::optional(QString::fromStdString(value->get<std::string>())) : std::nullopt;
}

double JsonReplyReader::number(const char* field)
{
    const Json* value = required(field, &Json::is_number);
    // The 0 just lets the decode run on; the reader has failed by then.
    return value ? value->get<double>() : 0;
}

std::optional<double> JsonReplyReader::optionalNumber(const char* field)
{
    const Json* value = optional(field, &Json::is_number);
    return value ? std::optional(value->get<double>()) : std::nullopt;
}

qint64 JsonReplyReader::integer(const char* field)
{
    // For 2.5 the inner call has recorded the failure and the fail() below changes nothing; for a
    // missing field that fail() is the one that records it.
    const std::optional<qint64> number = optionalInteger(field);
    if (!number)
        fail(field);
    return number.value_or(0);
}

std::optional<qint64> JsonReplyReader::optionalInteger(const char* field)
{
    const Json* value = optional(field, &Json::is_number);
    if (!value)
        return std::nullopt;
    // is_number lets fractions and huge values through, so they are turned away here: 2.0 gives 2,
    // 1e30 fails the field.
    const std::optional<qint64> number = JsonField::toWholeNumber(*value);
    if (!number)
        fail(field);
    return number;
}

bool JsonReplyReader::flag(const char* field)
{
    const Json* value = required(field, &Json::is_boolean);
    return value && value->get<bool>();
}

std::optional<bool> JsonReplyReader::optionalFlag(const char* field)
{
    const Json* value = optional(field, &Json::is_boolean);
    return value ? std::optional(value->get<bool>()) : std::nullopt;
}

QDateTime JsonReplyReader::time(const char* field)
{
    const std::optional<QDateTime> parsed = optionalTime(field);
    if (!parsed)
        fail(field);
    return parsed.value_or(QDateTime());
}

std::optional<QDateTime> JsonReplyReader::optionalTime(const char* field)
{
    const std::optional<QString> written = optionalText(field);
    // Covers both an absent field and one that is no text, which optionalText has failed already.
    if (!written)
        return std::nullopt;
    std::optional<QDateTime> parsed = Iso8601::parse(*written);
    if (!parsed)
        fail(field);
    return parsed;
}

namespace {

// Stops at the first element that is no text without saying which, so callers fail the field by
// name, with no index.
std::optional<QStringList> replyTextList(const JsonReplyReader::Json& array)
{
    QStringList list;
    for (const JsonReplyReader::Json& element : array) {
        if (!element.is_string())
            return std::nullopt;
        list.append(QString::fromStdString(element.get<std::string>()));
    }
    return list;
}

}

QStringList JsonReplyReader::textList(const char* field)
{
    const Json* value = required(field, &Json::is_array);
    if (!value)
        return {};
    std::optional<QStringList> list = replyTextList(*value);
    if (!list)
        fail(field);
    return list.value_or(QStringList());
}

std::optional<QStringList> JsonReplyReader::optionalTextList(const char* field)
{
    const Json* value = optional(field, &Json::is_array);
    if (!value)
        return std::nullopt;
    std::optional<QStringList> list = replyTextList(*value);
    if (!list)
        fail(field);
    return list;
}

QMap<QString, QString> JsonReplyReader::textMap(const char* field)
{
    const Json* value = required(field, &Json::is_object);
    return value ? textMapAt(*value, field).value_or(QMap<QString, QString>()) : QMap<QString, QString>();
}

std::optional<QMap<QString, QString>> JsonReplyReader::optionalTextMap(const char* field)
{
    const Json* value = optional(field, &Json::is_object);
    return value ? textMapAt(*value, field) : std::nullopt;
}

std::optional<QMap<QString, QString>> JsonReplyReader::textMapAt(const Json& object, const char* field)
{
    QString failedKey;
    std::optional<QMap<QString, QString>> map = textMapOf(object, failedKey);
    // With {"a": "x", "b": 1} under "labels" the path is "labels.b". Callers have checked that the
    // value is an object, so failedKey is the key of a member.
    if (!map)
        failAt(QString::fromLatin1(field) + u'.' + failedKey);
    return map;
}

std::optional<QList<QMap<QString, QString>>> JsonReplyReader::optionalTextMaps(const char* field)
{
    const Json* value = optional(field, &Json::is_array);
    if (!value)
        return std::nullopt;
    QList<QMap<QString, QString>> maps;
    for (const Json& element : *value) {
        QString failedKey;
        std::optional<QMap<QString, QString>> map = textMapOf(element, failedKey);
        if (!map) {
            // The size counts the maps already read, so it is the failing element's index from
            // zero: a third element that is a number gives "field[2]", one with a number under "k"
            // gives "field[2].k".
            const QString at = QStringLiteral("%1[%2]").arg(QString::fromLatin1(field)).arg(maps.size());
            failAt(failedKey.isEmpty() ? at : at + u'.' + failedKey);
            return std::nullopt;
        }
        maps.append(std::move(*map));
    }
    return maps;
}

// Writes failedKey only when a member fails, so callers must pass it in empty for empty to mean
// that the value is no object.
std::optional<QMap<QString, QString>> JsonReplyReader::textMapOf(const Json& object, QString& failedKey)
{
    if (!object.is_object())
        return std::nullopt;
    QMap<QString, QString> map;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const QString key = QString::fromStdString(entry.key());
        if (!entry->is_string()) {
            failedKey = key;
            return std::nullopt;
        }
        // QMap sorts by key, so the order in which the members were sent is lost.
        map.insert(key, QString::fromStdString(entry->get<std::string>()));
    }
    return map;
}

// The pointer leads into the reply's document, not to a copy, so it is valid only while that
// document lives unchanged.
const JsonReplyReader::Json* JsonReplyReader::object(const char* field, bool isRequired)
{
    return isRequired ? required(field, &Json::is_object) : optional(field, &Json::is_object);
}

const JsonReplyReader::Json* JsonReplyReader::array(const char* field)
{
    return required(field, &Json::is_array);
}

const JsonReplyReader::Json* JsonReplyReader::optionalArray(const char* field)
{
    return optional(field, &Json::is_array);
}
