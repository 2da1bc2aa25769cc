#include "Platform/ServiceErrorBody.h"

#include "Platform/JsonReply.h"

namespace {

using Json = JsonReply::Json;

std::optional<QString> nonEmptyText(const Json& object, const char* member)
{
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    QString text = QString::fromStdString(found->get<std::string>());
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> firstText(const Json& object, std::initializer_list<const char*> members)
{
    for (const char* member : members) {
        if (std::optional<QString> text = nonEmptyText(object, member))
            return text;
    }
    return std::nullopt;
}

// `nestedLevels`: how many "error" objects within objects are looked into.
ServiceErrorBody readObject(const Json& object, int nestedLevels = 1)
{
    ServiceErrorBody read{firstText(object, {"error_description", "msg", "message", "detail", "error", "errors"}),
                          firstText(object, {"error_code", "error", "code"})};
    // Google and others nest the whole refusal under "error".
    const auto nested = object.find("error");
    if (nestedLevels > 0 && nested != object.end() && nested->is_object()) {
        const ServiceErrorBody inner = readObject(*nested, nestedLevels - 1);
        if (!read.message)
            read.message = inner.message;
        if (!read.code)
            read.code = inner.code;
    }
    return read;
}

}

std::optional<ServiceErrorBody> ServiceErrorBody::read(const QByteArray& body)
{
    const std::optional<Json> document = JsonReply::parse(body);
    if (!document)
        return std::nullopt;
    if (document->is_object())
        return readObject(*document);
    if (document->is_string()) {
        QString text = QString::fromStdString(document->get<std::string>());
        if (!text.trimmed().isEmpty())
            return ServiceErrorBody{std::move(text), std::nullopt};
    }
    return ServiceErrorBody{};
}
