#pragma once

#include "Platform/JsonReplyReader.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

// One change the server hands to this machine.
struct CloudServerChange {
    QString entity;
    // "create", "update" or "delete" as sent; another text is kept.
    QString action;
    QString serverId;
    // The record's fields as texts, under the keys exactly as sent ("first_name").
    QMap<QString, QString> data;
    QDateTime modifiedAt;
    std::optional<qint64> version;

    static CloudServerChange decode(JsonReplyReader& reader);

    // The first eight characters of the server id (the whole id when it is
    // shorter): how a record without a name of its own is shown.
    QString shortServerId() const;
};
