#pragma once

#include "Platform/JsonField.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One local change pushed to the backend's sync endpoint.
struct CloudSyncChange {
    // A value of the data map: a text, or a blob's stored bytes (images,
    // signatures, stored JSON lists), which go out as standard Base64
    // without line breaks only when the request is written.
    using Value = std::variant<QString, QByteArray>;

    // The record type's name on the wire ("work_orders").
    QString entity;
    // "create", "update" or "delete".
    QString action;
    // Finds the local record again when the server's result comes back.
    QString localId;
    // Absent until the server has given the record one.
    std::optional<QString> serverId;
    // The record's fields under snake-case keys ("due_date"), which are
    // written exactly as they stand.
    QMap<QString, Value> data;
    // Written in whole seconds, the fraction cut off.
    QDateTime modifiedAt;
    std::optional<qint64> version;
    // Not sent: the data keys left out because the record they name has no
    // server id yet, to be sent once it has one.
    QStringList deferredLinks;

    // The change with snake-case keys; absent members left out, never null.
    JsonField::Json toJson() const;
    // A data value as the wire carries it: the text, or the bytes in Base64.
    static QString wireText(const Value& value);
};
