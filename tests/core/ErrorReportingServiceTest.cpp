/*
 * Checks the line ErrorReportingService logs and the reports it holds back. The fixture swaps in a
 * message handler that collects the service's lines and a clock that the tests move by hand, so a
 * minute passes without waiting.
 */
#include "Platform/FixedClock.h"
#include "Services/ErrorReportingService.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Lives outside the fixture because a Qt message handler is a plain function and cannot carry an
// object.
QStringList logged;

void recordReports(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // Lines from other logging categories are dropped, so they cannot upset the counts.
    if (QLatin1String(context.category).endsWith("ErrorReportingService"_L1))
        logged.append(message);
}

class ErrorReportingServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        logged.clear();
        m_previous = qInstallMessageHandler(recordReports);
    }
    void TearDown() override { qInstallMessageHandler(m_previous); }

    FixedClock clock{QDateTime::fromMSecsSinceEpoch(1'760'000'000'000, Qt::UTC)};
    ErrorReportingService reporter;

private:
    QtMessageHandler m_previous = nullptr;
};

}

TEST_F(ErrorReportingServiceTest, AnErrorIsReportedByItsMessageWithItsMetadata)
{
    reporter.report(Error{u"Print server not found"_s}, u"PrintQueue.serverPrint"_s, u"error"_s,
                    {{u"printer"_s, u"server:x:y"_s}, {u"a"_s, u"1"_s}});
    // Metadata is written in key order, whatever order it was given in, and colons in a value stay
    // as they are.
    EXPECT_EQ(logged, QStringList{u"PrintQueue.serverPrint [error] Print server not found a=1, printer=server:x:y"_s});
}

TEST_F(ErrorReportingServiceTest, RepeatsWithinAMinuteAndBurstsBeyondTenAreDropped)
{
    reporter.report(u"Timed out"_s, u"Sync"_s, u"error"_s);
    clock.advance(59'999);
    reporter.report(u"Timed out"_s, u"Sync"_s, u"error"_s);
    reporter.report(u"Timed out"_s, u"Backup"_s, u"error"_s);
    EXPECT_EQ(logged.size(), 2) << "the same context and message wait a minute";
    // The first report is now exactly 60,000 ms old, which is enough for its repeat to pass.
    clock.advance(1);
    reporter.report(u"Timed out"_s, u"Sync"_s, u"error"_s);
    EXPECT_EQ(logged.size(), 3);

    for (int i = 0; i < 10; ++i)
        reporter.report(QString::number(i), u"Burst"_s, u"error"_s);
    // The reports at 59,999 and 60,000 ms still fill two of the ten places, so eight of the burst
    // pass.
    EXPECT_EQ(logged.size(), 3 + 8) << "ten in the last minute at most";
    clock.advance(60'000);
    reporter.report(u"later"_s, u"Burst"_s, u"error"_s);
    EXPECT_EQ(logged.size(), 12);
}
