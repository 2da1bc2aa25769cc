#pragma once

#include "Platform/JsonReplyReader.h"
#include "Platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

// Decodes a whole reply body as T: a record (see JsonReplyReader), a list,
// a map of text to text (keys as sent), the JSON value itself, or an
// optional of any of these, for which a bare null is the absent value.
namespace JsonReply {

using Json = JsonReplyReader::Json;
using Keys = JsonReplyReader::Keys;

// The body as JSON; none when it is no JSON text (an empty body included).
// A bare null is JSON.
std::optional<Json> parse(const QByteArray& body);

// The decoder's own words: the body is no JSON, or the value at `path`
// ("items[2].name"; empty for the whole reply) is not what was expected.
QString notJsonDescription();
QString mismatchDescription(const QString& path);

// The value as T, or none with `failure` naming where it broke.
template <typename T>
struct Decoding {
    static std::optional<T> read(const Json& value, Keys keys, QString& failure)
    {
        JsonReplyReader reader(value, keys);
        T decoded = T::decode(reader);
        if (!reader.ok()) {
            failure = reader.failure();
            return std::nullopt;
        }
        return decoded;
    }
};

template <typename T>
struct Decoding<std::optional<T>> {
    static std::optional<std::optional<T>> read(const Json& value, Keys keys, QString& failure)
    {
        if (value.is_null())
            return std::make_optional(std::optional<T>());
        std::optional<T> decoded = Decoding<T>::read(value, keys, failure);
        if (!decoded)
            return std::nullopt;
        return std::make_optional(std::move(decoded));
    }
};

template <typename T>
struct Decoding<QList<T>> {
    static std::optional<QList<T>> read(const Json& value, Keys keys, QString& failure)
    {
        if (!value.is_array())
            return std::nullopt;
        QList<T> list;
        list.reserve(qsizetype(value.size()));
        for (const Json& element : value) {
            QString inner;
            std::optional<T> decoded = Decoding<T>::read(element, keys, inner);
            if (!decoded) {
                failure = u'[' + QString::number(list.size()) + u']' + (inner.isEmpty() ? QString() : u'.' + inner);
                return std::nullopt;
            }
            list.append(std::move(*decoded));
        }
        return list;
    }
};

template <>
struct Decoding<QMap<QString, QString>> {
    static std::optional<QMap<QString, QString>> read(const Json& value, Keys keys, QString& failure);
};

template <>
struct Decoding<Json> {
    static std::optional<Json> read(const Json& value, Keys, QString&) { return value; }
};

template <typename T>
Result<T> decode(const QByteArray& body, Keys keys)
{
    const std::optional<Json> document = parse(body);
    if (!document)
        return Error{notJsonDescription()};
    QString failure;
    std::optional<T> decoded = Decoding<T>::read(*document, keys, failure);
    if (!decoded)
        return Error{mismatchDescription(failure)};
    return std::move(*decoded);
}

}
