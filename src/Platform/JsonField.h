#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <type_traits>

// Reads and writes JSON kept inside a record's bytes field. Reading never
// fails loudly: an absent field, bytes that do not decode, or any element that
// does not decode all read as the empty list or map, and the stored bytes are
// left as they are. Writing stores compact JSON in the order it was built, or
// leaves the field absent when the value cannot be encoded.
class JsonField {
public:
    using Json = nlohmann::ordered_json;

    template <typename T>
    static QList<T> readList(const std::optional<QByteArray>& bytes,
                             const std::type_identity_t<std::function<std::optional<T>(const Json&)>>& decodeElement)
    {
        const std::optional<Json> document = decode(bytes);
        if (!document || !document->is_array())
            return {};
        QList<T> list;
        list.reserve(qsizetype(document->size()));
        try {
            for (const Json& element : *document) {
                std::optional<T> value = decodeElement(element);
                if (!value)
                    return {};
                list.append(std::move(*value));
            }
        } catch (const Json::exception&) {
            return {};
        }
        return list;
    }

    template <typename T>
    static std::optional<QByteArray> writeList(const QList<T>& list,
                                               const std::type_identity_t<std::function<Json(const T&)>>& encodeElement)
    {
        Json document = Json::array();
        try {
            for (const T& element : list)
                document.push_back(encodeElement(element));
        } catch (const Json::exception&) {
            return std::nullopt;
        }
        return encode(document);
    }

    static QStringList readStringList(const std::optional<QByteArray>& bytes);
    static std::optional<QByteArray> writeStringList(const QStringList& list);

    // Any value that is not text empties the whole map.
    static QMap<QString, QString> readStringMap(const std::optional<QByteArray>& bytes);
    static std::optional<QByteArray> writeStringMap(const QMap<QString, QString>& map);

    // A list of objects with the text of each member `member` that `renamed`
    // holds replaced by what it holds there, the rest as it was; none when
    // nothing changes or the bytes are no JSON list.
    static std::optional<QByteArray> replaceTextMembers(const std::optional<QByteArray>& bytes, const char* member,
                                                        const QHash<QString, QString>& renamed);
    // The same with each text asked of `rename`, which keeps it by giving none.
    using Rename = std::function<std::optional<QString>(const QString&)>;
    static std::optional<QByteArray> replaceTextMembers(const std::optional<QByteArray>& bytes, const char* member,
                                                        const Rename& rename);
    // The same for a list of texts: each text of the list asked of `rename`.
    static std::optional<QByteArray> replaceTexts(const std::optional<QByteArray>& bytes, const Rename& rename);

    // Compact JSON text of a document built here; bytes that are no UTF-8
    // become U+FFFD, so writing never fails.
    static QByteArray compactText(const Json& document);

    // An empty object with room for `members`: an object keeps its members
    // in order in a list whose keys cannot move, so each time the list
    // grows it copies every member, with all it holds, to its new place.
    static Json objectWithRoom(size_t members);

    // Text in JSON is UTF-8; these keep the conversion in one place.
    static Json toJson(const QString& text);
    // An object of texts under the keys as they stand; an array of texts.
    static Json toJson(const QMap<QString, QString>& map);
    static Json toJson(const QStringList& texts);
    // Empty unless the value is a JSON string.
    static std::optional<QString> toText(const Json& value);
    // Sets the object's member `key` to the value when there is one; an
    // absent value leaves the member out (no null).
    static void putPresent(Json& object, const char* key, const std::optional<QString>& text);
    static void putPresent(Json& object, const char* key, const std::optional<qint64>& number);
    // A JSON number that is whole and fits 64 bits (2.0 is 2); none for
    // 2.5, for anything out of range and for any other JSON type.
    static std::optional<qint64> toWholeNumber(const Json& value);

private:
    static std::optional<Json> decode(const std::optional<QByteArray>& bytes);
    static std::optional<QByteArray> encode(const Json& document);
};
