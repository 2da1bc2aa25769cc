#include "AnsweringFileDialogs.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Views/Settings/BusinessSettingsView.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Another program that takes the store's write lock and keeps it until told.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        m_holding = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherProgram()
    {
        release();
        sqlite3_close(m_db);
    }
    bool isHolding() const { return m_holding; }
    void release()
    {
        if (m_holding)
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        m_holding = false;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_holding = false;
};

// A wait that held the event loop would stall it for the whole lock (seconds);
// waiting in short steps stalls it for a step. The bound lies far from both, so
// a busy machine's scheduling cannot fail it.
constexpr qint64 kLongestStallMs = 250;

// The longest time the event loop went without running a timer, while `work` ran.
qint64 longestStall(const std::function<void()>& work)
{
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    const auto tick = [&] {
        longest = std::max(longest, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    };
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, tick);
    ticker.start();
    clock.start();
    work();
    tick();
    return longest;
}

class StoreLockWaitTest : public ::testing::Test {
protected:
    TempStore store;
    ToastManager toasts;
    AnsweringFileDialogs dialogs;
    BusinessSettingsView view{store.context(), toasts, dialogs};

    void SetUp() override { view.show(); }

    QLineEdit* nameField() { return view.findChild<QLineEdit*>(u"businessNameField"_s); }
    void save() { view.findChild<QPushButton*>(u"saveButton"_s)->click(); }
    QStringList storedNames()
    {
        return StoreFiles::readStrings(store.path(), u"SELECT businessName FROM QBBusinessSettings"_s, 0);
    }
};

}

TEST_F(StoreLockWaitTest, ASaveWaitsOutAnotherProgramsLockWithTheWindowRunning)
{
    OtherProgram other(store.path());
    ASSERT_TRUE(other.isHolding());
    QTimer::singleShot(3000, [&] { other.release(); });
    nameField()->setText(u"Marrow Wind"_s);
    const qint64 stall = longestStall([&] { save(); });
    EXPECT_LT(stall, kLongestStallMs) << "milliseconds without a timer firing";
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"Settings saved"_s);
    EXPECT_EQ(storedNames(), QStringList{u"Marrow Wind"_s});
}

TEST_F(StoreLockWaitTest, ALockThatOutlastsTheLimitFailsTheSaveAndKeepsTheInput)
{
    store.container().setLockWaitLimit(1s);
    OtherProgram other(store.path());
    ASSERT_TRUE(other.isHolding());
    nameField()->setText(u"Marrow Wind"_s);
    const qint64 stall = longestStall([&] { save(); });
    EXPECT_LT(stall, kLongestStallMs) << "milliseconds without a timer firing";
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"Save failed: The store is in use by another program."_s);
    EXPECT_EQ(nameField()->text(), u"Marrow Wind"_s);

    other.release();
    save();
    EXPECT_EQ(toasts.currentToast()->message, u"Settings saved"_s);
    EXPECT_EQ(storedNames(), QStringList{u"Marrow Wind"_s});
}
