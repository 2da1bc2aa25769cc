#include "Platform/ServiceErrorBody.h"

#include "Platform/JsonReply.h"

#include <QStringList>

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

// One entry of an "errors" list in its words, and the field it names.
std::optional<QString> listedError(const Json& entry)
{
    if (entry.is_string()) {
        QString text = QString::fromStdString(entry.get<std::string>());
        return text.trimmed().isEmpty() ? std::nullopt : std::optional(std::move(text));
    }
    if (!entry.is_object())
        return std::nullopt;
    std::optional<QString> words = firstText(entry, {"detail", "message", "code"});
    if (!words)
        return std::nullopt;
    if (const std::optional<QString> field = nonEmptyText(entry, "field"))
        *words += QStringLiteral(" (") + *field + u')';
    return words;
}

ServiceErrorBody readErrorList(const Json& list)
{
    QStringList words;
    for (const Json& entry : list) {
        if (std::optional<QString> text = listedError(entry))
            words.append(std::move(*text));
    }
    ServiceErrorBody read;
    if (!words.isEmpty())
        read.message = words.join(QStringLiteral("; "));
    if (!list.empty() && list.front().is_object())
        read.code = nonEmptyText(list.front(), "code");
    return read;
}

// `nestedLevels`: how many "error" objects within objects are looked into.
ServiceErrorBody readObject(const Json& object, int nestedLevels = 1)
{
    ServiceErrorBody read{firstText(object, {"error_description", "msg", "message", "detail", "error", "errors"}),
                          firstText(object, {"error_code", "error", "code"})};
    if (const auto errors = object.find("errors"); errors != object.end() && errors->is_array()) {
        const ServiceErrorBody listed = readErrorList(*errors);
        if (!read.message)
            read.message = listed.message;
        if (!read.code)
            read.code = listed.code;
    }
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
