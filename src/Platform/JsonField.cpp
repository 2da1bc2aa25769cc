#include "Platform/JsonField.h"

QStringList JsonField::readStringList(const std::optional<QByteArray>& bytes)
{
    return readList<QString>(bytes, toText);
}

std::optional<QByteArray> JsonField::writeStringList(const QStringList& list)
{
    return writeList<QString>(list, toJson);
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
    Json document = Json::object();
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        document[entry.key().toStdString()] = toJson(entry.value());
    return encode(document);
}

JsonField::Json JsonField::toJson(const QString& text)
{
    return text.toStdString();
}

std::optional<QString> JsonField::toText(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get_ref<const Json::string_t&>());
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

std::optional<QByteArray> JsonField::encode(const Json& document)
{
    try {
        return QByteArray::fromStdString(document.dump());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}
