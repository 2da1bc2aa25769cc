#include "Platform/Store/IntegrityCheck.h"

#include "Platform/Store/StoreSetup.h"

#include <QElapsedTimer>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// SQLite asks this every so many steps of the check; non-zero stops it.
int stopWhenAsked(void* stopping)
{
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

constexpr int kStepsBetweenStopQuestions = 10'000;
constexpr std::chrono::milliseconds kRetryPause{50};

}

std::unique_ptr<IntegrityCheck> IntegrityCheck::start(const QString& path, SqliteConnection::OpenMode mode,
                                                      std::function<void()> finished)
{
    mode.readOnly = true;
    auto connection = SqliteConnection::open(path, mode);
    if (!connection)
        return nullptr;
    std::unique_ptr<IntegrityCheck> check(new IntegrityCheck(std::move(connection).value()));
    check->m_thread = std::thread([raw = check.get(), finished = std::move(finished)] { raw->run(finished); });
    return check;
}

IntegrityCheck::IntegrityCheck(std::unique_ptr<SqliteConnection> connection) : m_connection(std::move(connection))
{
    sqlite3_progress_handler(m_connection->handle(), kStepsBetweenStopQuestions, &stopWhenAsked, &m_stopping);
}

IntegrityCheck::~IntegrityCheck()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

void IntegrityCheck::run(const std::function<void()>& finished)
{
    // The window's thread comes first: the check may take the spare time.
    ::setpriority(PRIO_PROCESS, ::gettid(), 10);
    QElapsedTimer clock;
    clock.start();
    Result<void> verdict = StoreSetup::checkIntegrity(*m_connection);
    // A reader meets a lock only for moments (another program recovering
    // the log after a crash): tried again for as long as a write would wait.
    while (!verdict && (verdict.error().code & 0xff) == SQLITE_BUSY && !m_stopping
           && clock.elapsed() < SqliteConnection::kLockWaitLimit.count()) {
        std::this_thread::sleep_for(kRetryPause);
        verdict = StoreSetup::checkIntegrity(*m_connection);
    }
    m_connection.reset();
    {
        const std::lock_guard lock(m_mutex);
        m_verdict = std::move(verdict);
        m_elapsedMs = clock.elapsed();
        m_finished = true;
    }
    m_done.notify_all();
    if (finished)
        finished();
}

bool IntegrityCheck::waitFor(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    return m_done.wait_for(lock, wait, [this] { return m_finished; });
}
