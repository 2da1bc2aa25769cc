/*
 * Turns reply bytes into a JSON value and words the errors shown when that, or the decoding after
 * it, does not succeed.
 */
#include "Platform/JsonReply.h"

#include <QCoreApplication>

namespace JsonReply {

std::optional<Json> parse(const QByteArray& body)
{
    // The null is no callback and the false turns exceptions off, so bad text comes back as a
    // discarded value instead of throwing.
    Json document = Json::parse(body.cbegin(), body.cend(), nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

QString notJsonDescription()
{
    return QCoreApplication::translate("JsonReply", "The reply is not valid JSON.");
}

QString mismatchDescription(const QString& path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("JsonReply", "The reply does not have the expected form.");
    return QCoreApplication::translate("JsonReply", "The reply's “%1” is missing or not of the expected type.").arg(path);
}

std::optional<QMap<QString, QString>> Decoding<QMap<QString, QString>>::read(const Json& value, Keys, QString& failure)
{
    return JsonReplyReader::textMapOf(value, failure);
}

}
