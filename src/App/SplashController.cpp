/*
 * Chains two single-shot timers, so the splash still counts as showing through the whole fade, and
 * m_showing falls just before finished() is emitted.
 */
#include "App/SplashController.h"

#include <QTimer>

SplashController::SplashController(int showFor, int fadeFor, QObject* parent)
    : QObject(parent), m_showFor(showFor), m_fadeFor(fadeFor)
{
}

void SplashController::start()
{
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(m_showFor, this, [this] {
        Q_EMIT fadeStarted();
        QTimer::singleShot(m_fadeFor, this, [this] {
            m_showing = false;
            Q_EMIT finished();
        });
    });
}
