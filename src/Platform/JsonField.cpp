#include "Platform/JsonField.h"

#include <cmath>
#include <limits>

QStringList JsonField::readStringList(const std::optional<QByteArray>& bytes)
{
    return readList<QString>(bytes, toText);
}

std::optional<QByteArray> JsonField::writeStringList(const QStringList& list)
{
    return encode(toJson(list));
}

QMap<QString, QString> JsonField::readStringMap(const std::optional<QByteArray>& bytes)
{
    const std::optional<Json> document = decode(bytes);
    if (!document || !document->is_object())
        return {};
    QMap<QString, QString> map;
    for (const auto& [key, value] : document->items()) {
        const std::optional<QString> text = toText(value);
        if (!text)
            return {};
        map.insert(QString::fromStdString(key), *text);
    }
    return map;
}

std::optional<QByteArray> JsonField::writeStringMap(const QMap<QString, QString>& map)
{
    return encode(toJson(map));
}

JsonField::Json JsonField::toJson(const QString& text)
{
    return text.toStdString();
}

JsonField::Json JsonField::objectWithRoom(size_t members)
{
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

JsonField::Json JsonField::toJson(const QMap<QString, QString>& map)
{
    Json object = objectWithRoom(size_t(map.size()));
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        object[entry.key().toStdString()] = toJson(entry.value());
    return object;
}

JsonField::Json JsonField::toJson(const QStringList& texts)
{
    Json array = Json::array();
    for (const QString& text : texts)
        array.push_back(toJson(text));
    return array;
}

std::optional<QString> JsonField::toText(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get_ref<const Json::string_t&>());
}

void JsonField::putPresent(Json& object, const char* key, const std::optional<QString>& text)
{
    if (text)
        object[key] = toJson(*text);
}

void JsonField::putPresent(Json& object, const char* key, const std::optional<qint64>& number)
{
    if (number)
        object[key] = *number;
}

std::optional<qint64> JsonField::toWholeNumber(const Json& value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<quint64>();
        if (number <= quint64(std::numeric_limits<qint64>::max()))
            return qint64(number);
        return std::nullopt;
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        // 2^63 itself is out of range; the lower bound -2^63 is exact.
        const double number = value.get<double>();
        constexpr double limit = 9223372036854775808.0;
        if (std::trunc(number) == number && number >= -limit && number < limit)
            return qint64(number);
    }
    return std::nullopt;
}

std::optional<JsonField::Json> JsonField::decode(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;
    Json document = Json::parse(bytes->cbegin(), bytes->cend(), nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

QByteArray JsonField::compactText(const Json& document)
{
    return QByteArray::fromStdString(document.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<QByteArray> JsonField::encode(const Json& document)
{
    try {
        return QByteArray::fromStdString(document.dump());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> JsonField::replaceTextMembers(const std::optional<QByteArray>& bytes, const char* member,
                                                        const QHash<QString, QString>& renamed)
{
    if (renamed.isEmpty())
        return std::nullopt;
    return replaceTextMembers(bytes, member, [&renamed](const QString& text) -> std::optional<QString> {
        const auto replacement = renamed.constFind(text);
        return replacement == renamed.cend() ? std::nullopt : std::optional<QString>(*replacement);
    });
}

std::optional<QByteArray> JsonField::replaceTexts(const std::optional<QByteArray>& bytes, const Rename& rename)
{
    std::optional<Json> document = decode(bytes);
    if (!document || !document->is_array())
        return std::nullopt;
    bool changed = false;
    for (Json& element : *document) {
        const std::optional<QString> text = toText(element);
        const std::optional<QString> replacement = text ? rename(*text) : std::nullopt;
        if (!replacement || *replacement == *text)
            continue;
        element = toJson(*replacement);
        changed = true;
    }
    return changed ? encode(*document) : std::nullopt;
}

std::optional<QByteArray> JsonField::replaceTextMembers(const std::optional<QByteArray>& bytes, const char* member,
                                                        const Rename& rename)
{
    std::optional<Json> document = decode(bytes);
    if (!document || !document->is_array())
        return std::nullopt;
    bool changed = false;
    for (Json& element : *document) {
        if (!element.is_object())
            continue;
        const auto found = element.find(member);
        if (found == element.end())
            continue;
        const std::optional<QString> text = toText(*found);
        const std::optional<QString> replacement = text ? rename(*text) : std::nullopt;
        if (!replacement)
            continue;
        *found = toJson(*replacement);
        changed = true;
    }
    return changed ? encode(*document) : std::nullopt;
}
