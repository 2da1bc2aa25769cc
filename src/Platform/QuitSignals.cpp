#include "Platform/QuitSignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcQuitSignals, "com.marrowindgear.quenbridge.QuitSignals")

namespace {

int g_signalFds[2] = {-1, -1};
bool g_quitSignalReceived = false;
void (*g_quit)() = nullptr;
// Owned by the application, so it goes with it.
QPointer<QuitSignals> g_quitSignals;

void onSignal(int number)
{
    const char byte = char(number);
    // Nothing to do when it fails: the pipe is full, so a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(g_signalFds[0], &byte, 1);
}

}

void QuitSignals::install(void (*quit)())
{
    if (g_signalFds[0] >= 0)
        return;
    g_quit = quit;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalFds) != 0) {
        qCWarning(lcQuitSignals) << "Termination signals will end the program without saving";
        return;
    }
    g_quitSignals = new QuitSignals(g_signalFds[1]);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

QuitSignals::QuitSignals(int readFd)
    : QObject(QCoreApplication::instance()), m_notifier(new QSocketNotifier(readFd, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::quitOnSignal);
}

void QuitSignals::quitOnSignal()
{
    char byte = 0;
    while (::read(m_notifier->socket(), &byte, 1) == 1)
        qCInfo(lcQuitSignals) << "Signal" << int(byte) << "received; quitting";
    g_quitSignalReceived = true;
    Q_EMIT signalReceived();
    g_quit();
}

bool QuitSignals::received()
{
    return g_quitSignalReceived;
}

QuitSignals* QuitSignals::installed()
{
    return g_quitSignals;
}
