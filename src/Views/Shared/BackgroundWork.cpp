/*
 * Runs work on a new thread while a nested event loop keeps the caller waiting and the window
 * painting, with a timer carrying the worker's counts to the progress dialog.
 */
#include "Views/Shared/BackgroundWork.h"

#include "Views/Shared/WorkProgressDialog.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

constexpr int kSteps = 1000;
constexpr int kPollMs = 50;

}

namespace BackgroundWork {

void run(QWidget* window, const QString& label, const Work& work)
{
    WorkProgressDialog dialog(label, kSteps, window);

    // The worker only writes these; the dialog reads them on the main thread.
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        work([&](qint64 doneNow, qint64 totalNow) {
            total = totalNow;
            done = doneNow;
        });
    }));
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        // total is read once, so the value tested against zero is the one divided by. 250 done of
        // 2000 gives step 250 * 1000 / 2000 = 125.
        const qint64 all = total;
        if (all > 0)
            dialog.setValue(int(std::min<qint64>(kSteps, done * kSteps / all)));
    });
    QEventLoop loop;
    // Connected before the thread starts, or very short work could finish before the loop is told
    // to quit.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    poll.start();
    loop.exec();
    thread->wait();
    dialog.reset();
}

void runHere(const QString&, const Work& work)
{
    work([](qint64, qint64) {});
}

}
