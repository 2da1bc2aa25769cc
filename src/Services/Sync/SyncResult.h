#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The outcome of one run: an integration sync, a cloud sync, a single-item
// push or an import. Copied by value and never stored.
struct SyncResult {
    // What ran, as shown to the user: "Cloud", "Shopify", "Square", "Google"...
    QString integration;
    bool success = false;
    int itemsPushed = 0;
    int itemsPulled = 0;
    // The first error is the headline. A run that succeeded lists here the
    // records the other side refused, each named as the user knows it.
    QStringList errors;
    QStringList warnings;
    QDateTime timestamp;
    // How far a run that its time budget stopped got through its backlog:
    // it went through, but the rest waits for the next run.
    struct Backlog {
        qsizetype sent = 0;
        qsizetype total = 0;
    };
    std::optional<Backlog> paused = std::nullopt;

    static SyncResult failure(const QString& integration, const QString& error);

    // The run went through, but the other side refused some of its changes:
    // shown as a warning, never as a success.
    bool hasRefusals() const { return success && !errors.isEmpty(); }
    bool isPaused() const { return success && paused.has_value(); }
    // The run went through without getting everything across (changes
    // refused, or a backlog left for the next run): a warning, never a success.
    bool isPartial() const { return hasRefusals() || isPaused(); }

    // One line: "Shopify: 3 pushed, 2 pulled (1 warning)", "Cloud sync complete",
    // "Cloud sync completed with 2 refused changes", "Cloud sync paused: 500
    // of 2000 changes sent" (in the interface language), "Square sync
    // failed: <first error>". A paused run names its backlog before any
    // refusals: the refused changes are in the errors all the same.
    QString summary() const;
};
