#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// What an entry of the backend's sync log says of one sync, alike in the
// report this machine sends and in the entries the server returns.
struct SyncLogFields {
    QString deviceId;
    // "macOS", "iPad", "web", "Linux" …
    QString deviceType;
    std::optional<QString> deviceName;
    // "cloud", "google", "square" or "shopify".
    QString integration;
    // "push", "pull" or "two_way".
    QString direction;
    bool success = false;
    qint64 itemsPushed = 0;
    qint64 itemsPulled = 0;
    // Maps of texts under their keys exactly as they stand.
    std::optional<QList<QMap<QString, QString>>> entityBreakdown;
    std::optional<QStringList> errors;
    // Milliseconds.
    std::optional<qint64> durationMs;
};
