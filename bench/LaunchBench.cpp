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

    void start(QProcess& app) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("com.marrowindgear.quenbridge.*.info=true"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(QUENBRIDGE_BINARY));
    }

private:
    QTemporaryDir m_root;
};

// Reads the program's log until a line matches; the match, or none after a minute.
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
    return {};
}

const QRegularExpression kWindowShown(QStringLiteral("Main window shown"));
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
        if (!waitForLine(first, log, kChecked).hasMatch())
            std::abort();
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
        if (!waitForLine(app, log, kWindowShown).hasMatch())
            std::abort();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        const qsizetype windowAt = log.indexOf("Main window shown");
        const QRegularExpressionMatch checked = waitForLine(app, log, kChecked);
        if (!checked.hasMatch())
            std::abort();
        checkMs = std::max(checkMs, checked.captured(1).toDouble());
        if (log.indexOf("The store was checked in") < windowAt)
            checkedAfterWindow = 0;
        killHard(app);
    }
    state.counters["check_ms"] = checkMs;
    state.counters["checked_after_window"] = checkedAfterWindow;
}

}

BENCHMARK(BM_LaunchAfterKill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
