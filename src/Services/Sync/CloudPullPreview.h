#pragma once

#include "Services/Sync/Wire/CloudServerChange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

// One line of the pull preview: a change the server holds for this machine.
struct CloudPullPreviewItem {
    // New for each item; identifies the line in lists.
    QUuid id;
    QString entity;
    QString serverId;
    // As the server sent it; only "create", "update" and "delete" are counted.
    QString action;
    // The change's "name", "title", "business_name", "first_name" and
    // "last_name", or "serial_number", the first present (an empty one
    // included); else the server id's first eight characters.
    QString displayName;
    // Every key of the change's data, once each.
    QStringList changedFields;

    static CloudPullPreviewItem from(const CloudServerChange& change);
};

// What a pull would bring, in the server's order, without anything applied.
struct CloudPullPreview {
    QList<CloudPullPreviewItem> items;

    static CloudPullPreview of(const QList<CloudServerChange>& changes);

    // Items whose action is exactly "create", "update" or "delete".
    qsizetype newCount() const;
    qsizetype updatedCount() const;
    qsizetype deletedCount() const;

private:
    qsizetype countOf(QStringView action) const;
};
