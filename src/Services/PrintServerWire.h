#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// How the replies of a print server are read: strictly. Keys are matched
// after turning snake case into the field's camel case ("label_width" and
// "labelWidth" both name labelWidth); a required field that is missing,
// null or of another JSON type fails the whole reply, an optional one that
// is missing or null reads as absent.
namespace PrintServerWire {

using Json = nlohmann::ordered_json;

// "label_width" → "labelWidth", "JOB_IDS" → "jobIds"; leading and trailing
// underscores stay; a key without an underscore is unchanged.
QString camelKey(const QString& key);

// The body as JSON; none when it is no JSON text at all. A bare null is JSON.
std::optional<Json> parse(const QByteArray& body);

class Reader {
public:
    using Json = PrintServerWire::Json;

    // A value that is not an object fails at once.
    explicit Reader(const Json& object);

    bool ok() const { return m_failure.isEmpty(); }
    // Which field failed first, for the caller's error text.
    const QString& failure() const { return m_failure; }

    QString text(const char* field);
    std::optional<QString> optionalText(const char* field);
    double number(const char* field);
    std::optional<double> optionalNumber(const char* field);
    // A whole number; 2.5 fails.
    qint64 integer(const char* field);
    bool flag(const char* field);
    QStringList textList(const char* field);
    std::optional<QStringList> optionalTextList(const char* field);
    // The nested object or array; null when absent (and, if required, failed).
    const Json* object(const char* field, bool required);
    const Json* array(const char* field);

    // Marks the reply unreadable because of `field`.
    void fail(const char* field);

private:
    const Json* find(const char* field) const;
    const Json* required(const char* field, bool (Json::*isType)() const noexcept);
    const Json* optional(const char* field, bool (Json::*isType)() const noexcept);

    const Json* m_object;
    QString m_failure;
};

}
