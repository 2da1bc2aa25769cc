#include "Views/Shared/ToastManager.h"

#include <QCoreApplication>

ToastManager& ToastManager::shared()
{
    static ToastManager instance;
    return instance;
}

ToastManager::ToastManager(std::chrono::milliseconds displayDuration, QObject* parent)
    : QObject(parent)
{
    m_dismissTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a toast stays its full time.
    m_dismissTimer.setTimerType(Qt::PreciseTimer);
    m_dismissTimer.setInterval(displayDuration);
    connect(&m_dismissTimer, &QTimer::timeout, this, &ToastManager::dismiss);
}

void ToastManager::show(const QString& message, const QString& icon, ToastStyle style)
{
    ToastMessage toast{message, icon, style};
    // start() also cancels the pending dismissal of the toast on screen.
    m_dismissTimer.start();
    if (m_currentToast == toast)
        return;
    m_currentToast = std::move(toast);
    Q_EMIT currentToastChanged();
}

QString ToastManager::localizedMessage(const QString& message)
{
    return QCoreApplication::translate(kTranslationContext, message.toUtf8().constData());
}

void ToastManager::dismiss()
{
    if (!m_currentToast)
        return;
    m_currentToast.reset();
    Q_EMIT currentToastChanged();
}
