#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The outcome of one run: an integration sync, a cloud sync, a single-item
// push or an import. Copied by value and never stored.
struct SyncResult {
    // What ran, as shown to the user: "Cloud", "Shopify", "Square", "Google"...
    QString integration;
    bool success = false;
    int itemsPushed = 0;
    int itemsPulled = 0;
    // The first error is the headline.
    QStringList errors;
    QStringList warnings;
    QDateTime timestamp;

    static SyncResult failure(const QString& integration, const QString& error);

    // One line: "Shopify: 3 pushed, 2 pulled (1 warning)", "Cloud sync complete",
    // "Square sync failed: <first error>".
    QString summary() const;
};
