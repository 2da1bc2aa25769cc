#include "ShopFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A user's folders holding a copy of the shop as the application's store.
class ShopLaunch {
public:
    ShopLaunch()
    {
        QDir().mkpath(m_root.filePath(QStringLiteral("data/Quenbridge")));
        QDir().mkpath(m_root.filePath(QStringLiteral("run")));
        QFile::setPermissions(m_root.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString copy = ShopFixture::freshCopy();
        const QString store = m_root.filePath(QStringLiteral("data/Quenbridge/default.store"));
        if (!QFile::rename(copy, store) && !QFile::copy(copy, store))
            std::abort();
    }

    // `extra` joins the environment the program starts with.
    void start(QProcess& app, const QProcessEnvironment& extra = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("com.marrowindgear.quenbridge.*.info=true"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        // Another build of the program may be measured the same way.
        const QString other = qEnvironmentVariable("QUENBRIDGE_LAUNCH_BINARY");
        app.start(other.isEmpty() ? QStringLiteral(QUENBRIDGE_BINARY) : other);
    }

private:
    QTemporaryDir m_root;
};

// Reads the program's log until a line matches, and gives the match. A
// program that never writes it within a minute is broken: no figure can be
// taken, so the benchmark stops.
QRegularExpressionMatch waitForLine(QProcess& app, QByteArray& log, const QRegularExpression& line)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60'000) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(log));
        if (match.hasMatch())
            return match;
        app.waitForReadyRead(10);
        log += app.readAll();
    }
    std::abort();
}

const QRegularExpression kWindowShown(QStringLiteral("Main window shown"));
const QRegularExpression kWindowPainted(QStringLiteral("Main window painted"));
// How often the dynamic loader set up the process `pid`: it prints its
// statistics, when LD_DEBUG asks for them, each time, prefixed with the
// process id, which a new start of the same program keeps.
int loadingsOf(const QByteArray& log, qint64 pid)
{
    const QRegularExpression statistics(QStringLiteral("^\\s*%1:\\s+total startup time in dynamic loader").arg(pid),
                                        QRegularExpression::MultilineOption);
    int count = 0;
    for (auto match = statistics.globalMatch(QString::fromUtf8(log)); match.hasNext(); match.next())
        ++count;
    return count;
}
const QRegularExpression kChecked(QStringLiteral("The store was checked in (\\d+) ms"));

void killHard(QProcess& app)
{
    app.kill();
    app.waitForFinished(30'000);
}

// The program started on the shop after its previous run was killed
// (kill -9): the time until its main window is shown. The store's check
// runs beside the window; check_ms is its own time, and
// checked_after_window says it ended only once the window was up.
void BM_LaunchAfterKill(benchmark::State& state)
{
    ShopLaunch shop;
    {
        QProcess first;
        QByteArray log;
        shop.start(first);
        waitForLine(first, log, kChecked);
        killHard(first);
    }
    double checkMs = 0;
    double checkedAfterWindow = 1;
    for (auto _ : state) {
        QProcess app;
        QByteArray log;
        QElapsedTimer clock;
        clock.start();
        shop.start(app);
        waitForLine(app, log, kWindowShown);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        const qsizetype windowAt = log.indexOf("Main window shown");
        const QRegularExpressionMatch checked = waitForLine(app, log, kChecked);
        checkMs = std::max(checkMs, checked.captured(1).toDouble());
        if (log.indexOf("The store was checked in") < windowAt)
            checkedAfterWindow = 0;
        killHard(app);
    }
    state.counters["check_ms"] = checkMs;
    state.counters["checked_after_window"] = checkedAfterWindow;
}

// The program started again on the shop, as a user starts it after quitting
// it (warm: its files in the page cache), until its window first paints.
// `loads` counts how often the dynamic loader set the program up (its
// statistics, which LD_DEBUG asks for): 1 when it starts once. `shown_ms` is
// the time until the window is shown, before it paints; a build that does
// not say when it painted is timed until then.
void BM_LaunchToFirstPaint(benchmark::State& state)
{
    ShopLaunch shop;
    QProcessEnvironment counted;
    counted.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("statistics"));
    const auto quit = [](QProcess& app) {
        app.terminate();
        if (!app.waitForFinished(30'000))
            killHard(app);
    };
    {
        QProcess first;
        QByteArray log;
        shop.start(first);
        waitForLine(first, log, kWindowShown);
        quit(first);
    }
    double shownMs = 0;
    double loads = 0;
    for (auto _ : state) {
        QProcess app;
        QByteArray log;
        QElapsedTimer clock;
        clock.start();
        shop.start(app, counted);
        waitForLine(app, log, kWindowShown);
        const double shown = double(clock.nsecsElapsed()) / 1e6;
        QElapsedTimer painting;
        painting.start();
        while (!kWindowPainted.match(QString::fromUtf8(log)).hasMatch() && painting.elapsed() < 3'000) {
            app.waitForReadyRead(1);
            log += app.readAll();
        }
        const bool painted = kWindowPainted.match(QString::fromUtf8(log)).hasMatch();
        state.SetIterationTime(painted ? double(clock.nsecsElapsed()) / 1e9 : shown / 1e3);
        shownMs += shown;
        loads = double(loadingsOf(log, app.processId()));
        quit(app);
    }
    state.counters["shown_ms"] = shownMs / double(state.iterations());
    state.counters["loads"] = loads;
}

}

BENCHMARK(BM_LaunchToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_LaunchAfterKill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
