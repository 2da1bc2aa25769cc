#include "Services/Printing/PrintServerConfig.h"

#include <QUuid>

PrintServerConfig PrintServerConfig::make(const QString& displayName, const QString& host, qint64 port,
                                          bool isDiscovered)
{
    return {QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), displayName, host, port, isDiscovered};
}

QString PrintServerConfig::baseURL() const
{
    return QStringLiteral("http://") + host + u':' + QString::number(port);
}

PrintServerWire::Json PrintServerConfig::toStored() const
{
    return {{"id", id.toStdString()},
            {"displayName", displayName.toStdString()},
            {"host", host.toStdString()},
            {"port", port},
            {"isDiscovered", isDiscovered}};
}

std::optional<PrintServerConfig> PrintServerConfig::fromStored(const PrintServerWire::Json& object)
{
    if (!object.is_object())
        return std::nullopt;
    const auto text = [&](const char* key) -> std::optional<QString> {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string())
            return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    const auto port = object.find("port");
    const auto discovered = object.find("isDiscovered");
    const std::optional<QString> id = text("id");
    const std::optional<QString> name = text("displayName");
    const std::optional<QString> host = text("host");
    if (!id || !name || !host || port == object.end() || !port->is_number_integer() || discovered == object.end()
        || !discovered->is_boolean())
        return std::nullopt;
    return PrintServerConfig{*id, *name, *host, port->get<qint64>(), discovered->get<bool>()};
}
