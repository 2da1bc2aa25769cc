#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

#include <optional>

class ToastManager;

// Warns by a toast that cloud sync replaced local edits with newer versions
// from another device, or that conflicts wait for the user's decision.
class SyncConflictToast {
    Q_DECLARE_TR_FUNCTIONS(SyncConflictToast)

public:
    SyncConflictToast() = delete;

    static constexpr const char* kIcon = "exclamationmark.triangle.fill";

    // The toast's text for a notice's details; none unless "count" holds an
    // integer of 1 or more (a number given as text or with a fraction is not one).
    static std::optional<QString> message(const QVariantMap& userInfo);
    static void show(const QVariantMap& userInfo, ToastManager& toasts);
    // "2 sync conflicts wait for your decision"; none below one.
    static std::optional<QString> waitingMessage(qsizetype count);
    static void showWaiting(qsizetype count, ToastManager& toasts);
};
