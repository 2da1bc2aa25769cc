#pragma once

#include <QObject>

class QTimer;

// The splash's timing: shown from the start, then, after `showFor`, faded out
// over `fadeFor` and gone for good. Durations are in milliseconds.
class SplashController : public QObject {
    Q_OBJECT

public:
    static constexpr int kShowMs = 1500;
    static constexpr int kFadeMs = 400;

    explicit SplashController(int showFor = kShowMs, int fadeFor = kFadeMs, QObject* parent = nullptr);

    bool showingSplash() const { return m_showing; }
    int fadeDuration() const { return m_fadeFor; }
    // Starts the countdown; later calls change nothing.
    void start();

Q_SIGNALS:
    // The fade begins now and lasts fadeDuration().
    void fadeStarted();
    void finished();

private:
    int m_showFor;
    int m_fadeFor;
    bool m_showing = true;
    bool m_started = false;
};
