#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Reads one object of a JSON reply strictly: a required field that is
// missing, null or of another JSON type fails the whole reply, an optional
// one that is missing or null reads as absent. With FromSnakeCase, each key
// of the reply is turned from snake case into camel case before it is
// matched ("display_name" and "displayName" both name displayName); with
// AsSent, keys match exactly as the record spells them.
//
// A record type T that replies decode into has `static T decode(JsonReplyReader&)`
// reading its fields; the reader remembers the first that failed.
class JsonReplyReader {
public:
    using Json = nlohmann::ordered_json;
    enum class Keys { AsSent, FromSnakeCase };

    // A value that is not an object fails at once.
    JsonReplyReader(const Json& object, Keys keys);

    // "label_width" → "labelWidth", "JOB_IDS" → "jobIds"; leading and
    // trailing underscores stay; a key with no underscore between them is
    // unchanged ("_ID" stays "_ID").
    static QString camelKey(const QString& key);

    Keys keys() const { return m_keys; }
    bool ok() const { return !m_failure; }
    // Which field failed first ("printers[0].name"; empty when the value
    // itself is no object), for the caller's error text.
    QString failure() const { return m_failure.value_or(QString()); }

    QString text(const char* field);
    std::optional<QString> optionalText(const char* field);
    double number(const char* field);
    std::optional<double> optionalNumber(const char* field);
    // A whole number; 2.5 fails.
    qint64 integer(const char* field);
    std::optional<qint64> optionalInteger(const char* field);
    bool flag(const char* field);
    std::optional<bool> optionalFlag(const char* field);
    // ISO 8601 text with a time zone, returned in UTC.
    QDateTime time(const char* field);
    std::optional<QDateTime> optionalTime(const char* field);
    QStringList textList(const char* field);
    std::optional<QStringList> optionalTextList(const char* field);
    // A map of text to text; its keys are kept as sent, never converted.
    QMap<QString, QString> textMap(const char* field);
    std::optional<QMap<QString, QString>> optionalTextMap(const char* field);
    // The same for a value on its own; none, naming the key whose value is
    // no text (empty when `object` is no object), when it is none.
    static std::optional<QMap<QString, QString>> textMapOf(const Json& object, QString& failedKey);
    // An optional list of maps of text to text, keys kept as sent; an
    // element that is no such map fails the field.
    std::optional<QList<QMap<QString, QString>>> optionalTextMaps(const char* field);
    // The nested object or array; null when absent (and, if required, failed).
    const Json* object(const char* field, bool required);
    const Json* array(const char* field);
    // The array; null when missing or null, failing when of another type.
    const Json* optionalArray(const char* field);

    template <typename T>
    T record(const char* field)
    {
        const Json* value = object(field, true);
        return value ? nested<T>(*value, QString::fromLatin1(field)) : T();
    }
    template <typename T>
    std::optional<T> optionalRecord(const char* field)
    {
        const Json* value = object(field, false);
        return value ? std::optional<T>(nested<T>(*value, QString::fromLatin1(field))) : std::nullopt;
    }
    template <typename T>
    QList<T> records(const char* field)
    {
        QList<T> list;
        if (const Json* values = array(field)) {
            for (const Json& element : *values) {
                const QString path = QStringLiteral("%1[%2]").arg(QString::fromLatin1(field)).arg(list.size());
                list.append(nested<T>(element, path));
                if (!ok())
                    return {};
            }
        }
        return list;
    }

    // None when the field is missing or null; a value that is no array of
    // such records fails the reply.
    template <typename T>
    std::optional<QList<T>> optionalRecords(const char* field)
    {
        if (!find(field))
            return std::nullopt;
        return records<T>(field);
    }

    // Marks the reply unreadable because of `field`.
    void fail(const char* field) { failAt(QString::fromLatin1(field)); }

private:
    void failAt(const QString& path);
    // The object's text map, failing `field` at the key whose value is no text.
    std::optional<QMap<QString, QString>> textMapAt(const Json& object, const char* field);
    template <typename T>
    T nested(const Json& value, const QString& path)
    {
        JsonReplyReader inner(value, m_keys);
        T decoded = T::decode(inner);
        if (!inner.ok())
            failAt(inner.m_failure->isEmpty() ? path : path + u'.' + *inner.m_failure);
        return decoded;
    }

    const Json* find(const char* field) const;
    // Whether the object's member `key` is the one asked for as `field`.
    bool namesField(const std::string& key, std::string_view field) const;
    const Json* required(const char* field, bool (Json::*isType)() const noexcept);
    const Json* optional(const char* field, bool (Json::*isType)() const noexcept);

    const Json* m_object;
    Keys m_keys;
    std::optional<QString> m_failure;
};
