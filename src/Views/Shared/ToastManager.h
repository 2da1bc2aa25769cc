#pragma once

#include "Views/Shared/ToastMessage.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// The one toast presenter of the process. One toast at a time: each show()
// replaces the current toast at once and removes it displayDuration after
// that call, so the last call always wins and an older timer never cuts a
// newer toast short.
//
// Messages are translation keys of the "Toast" context: callers mark them
// with QT_TRANSLATE_NOOP("Toast", "Item saved") and pass the English text;
// a text that matches no key (one with numbers in it, an error description)
// is shown as given. A caller may equally pass text it translated itself.
class ToastManager : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDisplayDuration{2000};
    static constexpr const char* kTranslationContext = "Toast";

    static ToastManager& shared();

    explicit ToastManager(std::chrono::milliseconds displayDuration = kDisplayDuration, QObject* parent = nullptr);

    const std::optional<ToastMessage>& currentToast() const { return m_currentToast; }

    void show(const QString& message, const QString& icon, ToastStyle style);

    // The message as the interface language shows it.
    static QString localizedMessage(const QString& message);

Q_SIGNALS:
    // Not emitted when show() repeats the toast already on screen.
    void currentToastChanged();

private:
    void dismiss();

    std::optional<ToastMessage> m_currentToast;
    QTimer m_dismissTimer;
};
