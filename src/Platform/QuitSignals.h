#pragma once

#include <QCoreApplication>
#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, a service manager, Ctrl+C in a
// terminal) end the program the way the Quit command does: through the quit
// given to install(), so the quit-time save and the store's normal close
// still run.
//
// A signal handler may do next to nothing safely; it writes one byte to a
// socket pair, and the event loop turns that byte into quit().
class QuitSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers for the life of the process, each signal then
    // calling `quit` on the main thread; safe to call twice (the first quit
    // stays).
    static void install(void (*quit)() = &QCoreApplication::quit);
    // A signal came while start-up waited in an event loop of its own (for
    // the keyring): quit() does nothing before the main loop runs, so the
    // entry checks this instead of starting it.
    static bool received();
    // The installed handler, null before install(); such a wait ends on its
    // signalReceived().
    static QuitSignals* installed();

Q_SIGNALS:
    void signalReceived();

private:
    explicit QuitSignals(int readFd);
    void quitOnSignal();

    QSocketNotifier* m_notifier;
};
