#pragma once

#include <QFile>
#include <QThread>

#include <csignal>

#include <sys/types.h>

// Ends a probe process of a test at once, as a crash or a pulled plug
// would, and waits until it is gone, so that whatever it left on disk is
// all a restart finds.
namespace ProbeKill {

// Whether the process is gone or only waits to be reaped.
inline bool isDead(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state >= 2 && state < line.size() && (line[state] == 'Z' || line[state] == 'X');
}

inline void killNow(qint64 pid)
{
    ::kill(pid_t(pid), SIGKILL);
    while (!isDead(pid))
        QThread::usleep(200);
}

}
