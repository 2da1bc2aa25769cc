/*
 * Drives ErrorReportingService against a fake backend and checks three outcomes for a report:
 * posted, dropped with a log line, or dropped silently. The fixed clock moves when a test advances
 * it, so the one-minute windows for repeats and for the rate are tested to the millisecond. Sends
 * are asynchronous, so a test waits until none is in flight before it counts requests or trusts an
 * empty log. Log lines name the context of a dropped report, and several tests check that message
 * texts stay out of them.
 */
#include "Platform/FixedClock.h"
#include "Services/ErrorReportingService.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/DeviceIdentifier.h"

#include "FakeBackend.h"
#include "CategoryLog.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QStringList>
#include <QTcpServer>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

// A renewal that gives `token`, or is refused without one.
QCoro::Task<NetworkResult<QString>> renewedOrRefused(std::optional<QString> token)
{
    // The parameter is taken by value, so the coroutine works on its own copy and not on the
    // caller's optional.
    if (token)
        co_return NetworkResult<QString>(*token);
    co_return NetworkError::unauthorized();
}

class ErrorReportingServiceTest : public ::testing::Test {
protected:
    // Every report made so far has had its answer.
    bool settled() { return waitUntil([&] { return reporter.sendsInFlight() == 0; }); }
    // Sorted because reports may arrive in another order than they were made; repeats are kept, so
    // a context sent twice shows twice.
    QStringList contexts()
    {
        QStringList seen;
        for (const QJsonObject& report : backend.errorReports())
            seen.append(report.value(u"context"_s).toString());
        seen.sort();
        return seen;
    }

    FakeBackend backend;
    CategoryLog log{"com.marrowindgear.quenbridge.ErrorReporting"};
    FixedClock clock{QDateTime::fromMSecsSinceEpoch(1'760'000'000'000, Qt::UTC)};
    // The reporter's callback reads this field when it is called, so a test can sign out or in by
    // changing it after the reporter is built.
    std::optional<QString> token = u"session-token"_s;
    ErrorReportingService reporter{[this] { return token; }};
};

}

TEST_F(ErrorReportingServiceTest, AnAcceptedReportIsPostedWithTheInstallationAndItsDetailsAsText)
{
    reporter.report(Error{u"Print server not found"_s}, u"PrintQueue.serverPrint"_s, u"error"_s,
                    {{u"printer"_s, u"server:x:y"_s}, {u"a"_s, u"1"_s}});
    reporter.report(u"Not authenticated — sign in first"_s, u"CloudSync.auth"_s, u"warning"_s, {});
    ASSERT_TRUE(waitUntil([&] { return backend.errorReports().size() == 2; }));

    for (const FakeHttpPeer::Request& request : backend.requests()) {
        EXPECT_EQ(request.path, u"/api/v1/errors"_s);
        EXPECT_EQ(request.contentType, u"application/json"_s);
        EXPECT_EQ(request.headerValues("Authorization"), QList<QByteArray>{"Bearer session-token"});
    }
    // Sorting by context fixes the indexes below: "CloudSync.auth" comes before
    // "PrintQueue.serverPrint", so the print report is reports[1].
    QList<QJsonObject> reports = backend.errorReports();
    std::sort(reports.begin(), reports.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"context"_s).toString() < b.value(u"context"_s).toString();
    });
    const QJsonObject& print = reports[1];
    EXPECT_EQ(print.value(u"device_id"_s), DeviceIdentifier::deviceId());
    EXPECT_EQ(print.value(u"device_type"_s), u"Linux"_s);
    EXPECT_EQ(print.value(u"device_name"_s).toString(), DeviceIdentifier::deviceName().value_or(QString()));
    EXPECT_EQ(print.value(u"severity"_s), u"error"_s);
    EXPECT_EQ(print.value(u"context"_s), u"PrintQueue.serverPrint"_s);
    EXPECT_EQ(print.value(u"message"_s), u"Print server not found"_s);
    // The details travel as one string holding compact JSON with its keys in alphabetical order,
    // not as a nested object.
    EXPECT_EQ(print.value(u"metadata"_s), uR"({"a":"1","printer":"server:x:y"})"_s);
    EXPECT_EQ(print.value(u"app_version"_s), u"1.0.0"_s);
    EXPECT_FALSE(reports[0].contains(u"metadata"_s)) << "an empty map sends no details";
    EXPECT_EQ(reports[0].value(u"severity"_s), u"warning"_s);
    // Waiting first matters: a failed send writes its log line when it ends, so an earlier look
    // could find the log empty too soon.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(log.allLines().isEmpty()) << log.allLines().join(u'\n').toStdString();
}

TEST_F(ErrorReportingServiceTest, TenAMinuteAreSentAndARepeatWithinTheMinuteIsDroppedUncounted)
{
    reporter.report(u"Timed out"_s, u"Sync"_s, u"error"_s);
    // One millisecond short of a minute: the same message and context is still a repeat. The next
    // report has the same message under another context and goes through, so the context is part
    // of what makes a repeat.
    clock.advance(59'999);
    reporter.report(u"Timed out"_s, u"Sync"_s, u"error"_s);
    reporter.report(u"Timed out"_s, u"Backup"_s, u"error"_s);
    EXPECT_EQ(log.lines(), QStringList{u"Duplicate error report suppressed: Sync"_s});
    // Now exactly 60,000 ms after the first report, which is no longer a repeat at that age,
    // although it still counts towards the rate.
    clock.advance(1);
    reporter.report(u"Timed out"_s, u"Sync"_s, u"error"_s);
    ASSERT_TRUE(settled());
    EXPECT_EQ(contexts(), (QStringList{u"Backup"_s, u"Sync"_s, u"Sync"_s})) << "a minute on, the same report goes again";

    // The first report is exactly a minute old: it still counts.
    for (int i = 0; i < 8; ++i)
        reporter.report(QString::number(i), u"Burst"_s, u"error"_s);
    // Three reports count already, so "0" to "6" fill the ten and "7" is dropped. Had the
    // suppressed repeat counted as well, "6" would have been dropped too and the log would hold
    // three lines.
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_EQ(log.lines().last(), u"Error report rate-limited, dropping: Burst"_s);
    clock.advance(1);
    reporter.report(u"7"_s, u"Burst"_s, u"error"_s);
    reporter.report(u"8"_s, u"Burst"_s, u"error"_s);
    EXPECT_EQ(log.lines().size(), 3) << "the first has left the window; the eleventh in it is dropped";
    ASSERT_TRUE(settled());
    // The eight are "0" to "6" and then "7" on its second try.
    EXPECT_EQ(backend.errorReports().size(), 3 + 8) << "\"7\", dropped by the rate before, left no key behind";
    clock.advance(60'000);
    reporter.report(u"7"_s, u"Burst"_s, u"error"_s);
    ASSERT_TRUE(settled());
    EXPECT_EQ(backend.errorReports().size(), 12);
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"Timed out"_s));
}

TEST_F(ErrorReportingServiceTest, ElevenDifferentFailuresInASecondSendTen)
{
    for (int i = 0; i < 11; ++i) {
        // The messages differ, so none is a repeat, and the eleventh has its own context so that
        // the log shows which one was dropped.
        reporter.report(u"failure %1"_s.arg(i), i == 10 ? u"Eleventh"_s : u"Network.GET"_s, u"error"_s);
        clock.advance(90);
    }
    ASSERT_TRUE(settled());
    EXPECT_EQ(backend.errorReports().size(), 10);
    EXPECT_EQ(log.lines(), QStringList{u"Error report rate-limited, dropping: Eleventh"_s});
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"failure"_s));
}

TEST_F(ErrorReportingServiceTest, WithNobodySignedInReportsAreCountedButNeverSentNorLogged)
{
    token.reset();
    for (int i = 0; i < 9; ++i)
        reporter.report(QString::number(i), u"Offline"_s, u"error"_s);
    // Checked without waiting: with no token, no send is even started.
    EXPECT_EQ(reporter.sendsInFlight(), 0);
    EXPECT_TRUE(log.allLines().isEmpty());

    token = u"session-token"_s;
    // "8" was the last report made while signed out. It is suppressed as a repeat although it was
    // not sent, and the nine before leave room for one more report in this minute.
    reporter.report(u"8"_s, u"Offline"_s, u"error"_s);
    reporter.report(u"signed in"_s, u"Online"_s, u"error"_s);
    reporter.report(u"one more"_s, u"Online"_s, u"error"_s);
    EXPECT_EQ(log.allLines(), (QStringList{u"Duplicate error report suppressed: Offline"_s,
                                                   u"Error report rate-limited, dropping: Online"_s}));
    ASSERT_TRUE(settled());
    ASSERT_EQ(backend.errorReports().size(), 1);
    EXPECT_EQ(backend.errorReports()[0].value(u"message"_s), u"signed in"_s);
}

TEST_F(ErrorReportingServiceTest, AnyAnswerEndsAReportAndOnlyAFailedTransferIsLogged)
{
    backend.answer(u"POST"_s, u"/api/v1/errors"_s, {500, R"({"error":"down"})", {}});
    reporter.report(u"first"_s, u"CSVService.saveCSV"_s, u"error"_s);
    ASSERT_TRUE(settled());
    EXPECT_EQ(backend.requests().size(), 1) << "no retry";
    EXPECT_TRUE(log.allLines().isEmpty());

    // Listening and closing again yields a port where nobody answers, so the next send fails in
    // transfer instead of getting an HTTP status.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    APISyncService::serverURLSetting().setValue(u"http://127.0.0.1:%1"_s.arg(closed.serverPort()));
    closed.close();
    reporter.report(u"second"_s, u"CSVService.saveCSV"_s, u"error"_s);
    ASSERT_TRUE(settled());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(u"Error report send failed: "_s)) << log.lines()[0].toStdString();
    // The failure line must carry neither the report's message nor the bearer token.
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"second"_s));
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"session-token"_s));
}

TEST_F(ErrorReportingServiceTest, TheBackendAddressIsTheStoredTextAsItStandsAndNeverPlainHttpElsewhere)
{
    const struct {
        QString stored;
        int sent;
    } cases[] = {
        {backend.baseUrl() + u'/', 1},
        {u""_s, 0},
        {u"http://example.com"_s, 0},
        {u"not a url"_s, 0},
    };
    int message = 0;
    for (const auto& c : cases) {
        APISyncService::serverURLSetting().setValue(c.stored);
        EXPECT_EQ(APISyncService::serverURL(), c.stored);
        // The backend keeps its requests from one case to the next, so each case is judged by the
        // difference.
        const qsizetype before = backend.requests().size();
        // A new number each time keeps the repeat rule from dropping the report, which would look
        // the same as a refused address.
        reporter.report(QString::number(++message), u"Address"_s, u"error"_s);
        EXPECT_TRUE(settled());
        EXPECT_EQ(backend.requests().size() - before, c.sent) << c.stored.toStdString();
    }
    // The doubled "/" of a stored trailing slash is folded by the network layer on the wire.
    EXPECT_TRUE(backend.requests().first().path.endsWith(u"/api/v1/errors"_s));
    EXPECT_TRUE(log.allLines().isEmpty()) << "a report that cannot go is dropped silently";

    // Removing the setting differs from storing an empty text: the empty text is returned as it
    // stands, while a removed one gives way to the built-in address.
    APISyncService::serverURLSetting().remove();
    EXPECT_EQ(APISyncService::serverURL(), QStringLiteral(QUENBRIDGE_BACKEND_URL));
    EXPECT_EQ(QCoro::waitFor(APISyncService::shared().getAuthToken()), std::nullopt) << "nobody is signed in";
}

TEST_F(ErrorReportingServiceTest, ATokenTheBackendRefusesIsRenewedOnceAndTheReportSentAgain)
{
    std::optional<QString> renewed = u"renewed-token"_s;
    QStringList refusedTokens;
    // A second reporter, because the fixture's has no renewal callback. The callback holds the two
    // locals above by reference, so they must outlive it, and settled() does not help here since
    // it watches the fixture's reporter.
    ErrorReportingService renewing([this] { return token; }, [&](QString refused) {
        refusedTokens.append(refused);
        return renewedOrRefused(renewed);
    });
    backend.revokeBearer("session-token");

    renewing.report(u"Upload stalled"_s, u"CloudSync.performSync"_s, u"error"_s);
    ASSERT_TRUE(waitUntil([&] { return renewing.sendsInFlight() == 0; }));
    EXPECT_EQ(refusedTokens, QStringList{u"session-token"_s});
    const QList<FakeHttpPeer::Request> sent = backend.requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].headerValues("Authorization"), QList<QByteArray>{"Bearer renewed-token"});
    // The second try sends the same body; what changes is the token.
    EXPECT_EQ(sent[1].body, sent[0].body);

    // Renewed to a token refused as well, or not renewed at all: no third try.
    backend.revokeBearer("renewed-token");
    // The token callback still gives the revoked session token, so this report is refused, renewed
    // and refused again: two more requests.
    renewing.report(u"Upload stalled again"_s, u"CloudSync.performSync"_s, u"error"_s);
    ASSERT_TRUE(waitUntil([&] { return renewing.sendsInFlight() == 0; }));
    EXPECT_EQ(backend.requests().size(), 2 + 2);
    renewed.reset();
    renewing.report(u"Upload stalled once more"_s, u"CloudSync.performSync"_s, u"error"_s);
    ASSERT_TRUE(waitUntil([&] { return renewing.sendsInFlight() == 0; }));
    // With no renewed token there is nothing to try again with, so this report adds a single
    // request, five in all.
    EXPECT_EQ(backend.requests().size(), 2 + 2 + 1);
    EXPECT_TRUE(log.allLines().isEmpty()) << log.allLines().join(u'\n').toStdString();
}
