#include "Platform/WorkerThread.h"

#include <QObject>
#include <QThread>

#include <coroutine>
#include <memory>

namespace {

// Starts the work once the caller is suspended, and resumes it through the
// caller's event queue: the resumed caller may run long and process events
// itself (a progress dialog does), which a resumption from inside a signal
// of some object of the wait could see that object deleted under it.
class WorkerThreadAwaiter {
public:
    explicit WorkerThreadAwaiter(std::function<void()>& work)
        : m_work(work)
        , m_state(std::make_shared<State>())
    {
    }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        State* state = m_state.get();
        std::function<void()>* work = &m_work;
        state->thread.reset(QThread::create([state, work, waiting] {
            (*work)();
            QMetaObject::invokeMethod(&state->home, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
        }));
        state->thread->start();
    }

    void await_resume() { m_state->thread->wait(); }

private:
    struct State {
        // Lives on the caller's thread, where the resumption is delivered.
        QObject home;
        std::unique_ptr<QThread> thread;
    };

    std::function<void()>& m_work;
    std::shared_ptr<State> m_state;
};

}

namespace WorkerThread {

QCoro::Task<> run(std::function<void()> work)
{
    WorkerThreadAwaiter finished(work);
    co_await finished;
}

}
