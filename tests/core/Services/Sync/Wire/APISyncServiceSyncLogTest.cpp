/*
 * Drives the sync log calls of APISyncService against a SyncBackend that gives prepared answers
 * and records the requests it receives. A test signs in first when the call needs a token, then
 * blocks on the coroutine with QCoro::waitFor, so the recorded requests and log lines can be
 * checked right after. Together the tests fix the query text, the bearer sent, the single renewal
 * after a refusal and what a failed report leaves in the log.
 */
#include "Services/Sync/APISyncService.h"

#include "CategoryLog.h"
#include "SyncBackend.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kSyncLogCategory = "com.marrowindgear.quenbridge.APISyncService";

// Built anew with the same values at each call, so a test can compare the body that was sent with
// squareReport().encoded().
SyncLogReportDTO squareReport()
{
    return {{u"D-1"_s, u"Linux"_s, u"bench"_s, u"square"_s, u"push"_s, true, 3, 0, std::nullopt, std::nullopt,
             std::nullopt}};
}

}

TEST(APISyncServiceSyncLog, APageAsksWithItsFiltersInOrderEachValueEncoded)
{
    SyncBackend backend;
    ASSERT_TRUE(backend.signIn());
    // One prepared answer serves all four requests of the loop. Its numbers agree: 51 entries at
    // 50 a page leave one for page 2, the single log it carries.
    backend.answer(u"GET"_s, QString::fromLatin1(APISyncService::kSyncLogPath),
                   {200, R"({"logs":[{"id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","device_id":"D",)"
                         R"("device_type":"Linux","integration":"square","direction":"push","success":true,)"
                         R"("items_pushed":3,"items_pulled":0}],"total_count":51,"page":2,"per_page":50})"});
    // An absent filter leaves its key out, while an empty one is still sent as "device_type=" with
    // nothing behind it. The space and the ampersand in "a b&c" become %20 and %26.
    const struct {
        std::optional<QString> integration;
        std::optional<QString> deviceType;
        QString query;
    } cases[] = {
        {u"square"_s, std::nullopt, u"page=2&per_page=50&integration=square"_s},
        {u"google"_s, u"macOS"_s, u"page=2&per_page=50&integration=google&device_type=macOS"_s},
        {std::nullopt, u"web"_s, u"page=2&per_page=50&device_type=web"_s},
        {u"a b&c"_s, u""_s, u"page=2&per_page=50&integration=a%20b%26c&device_type="_s},
    };
    for (const auto& c : cases) {
        const NetworkResult<SyncLogResponseDTO> page =
            QCoro::waitFor(backend.sync.fetchSyncLog(2, 50, c.integration, c.deviceType));
        ASSERT_TRUE(page.ok()) << page.failure().description().toStdString();
        EXPECT_EQ(page.value().logs.size(), 1);
        const FakeHttpPeer::Request sent = backend.requests().last();
        EXPECT_EQ(sent.method + u' ' + sent.path, u"GET /api/v1/sync/log"_s);
        EXPECT_EQ(sent.query, c.query);
        EXPECT_EQ(sent.headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});
    }
    // Reads the last case's query back as a server would. It must hold page, per_page, integration
    // and device_type; a bare ampersand would have split "a b&c" and made a fifth item.
    const QUrlQuery arrived(backend.requests().last().query);
    EXPECT_EQ(arrived.queryItems(QUrl::FullyDecoded).size(), 4);
    EXPECT_EQ(arrived.queryItemValue(u"integration"_s, QUrl::FullyDecoded), u"a b&c"_s) << "one parameter";
}

TEST(APISyncServiceSyncLog, WithoutATokenNothingIsSentOrLogged)
{
    SyncBackend backend;
    CategoryLog log{kSyncLogCategory};

    // Nobody has signed in, so the fetch fails as Unauthorized before a request leaves. The report
    // hands back no result, so its silence shows just in the empty request list and log.
    const NetworkResult<SyncLogResponseDTO> page = QCoro::waitFor(backend.sync.fetchSyncLog(1, 50));
    QCoro::waitFor(backend.sync.reportSyncLog(squareReport()));

    ASSERT_FALSE(page.ok());
    EXPECT_TRUE(page.failure().is(NetworkError::Kind::Unauthorized));
    EXPECT_EQ(page.failure().description(), u"Unauthorized — session expired or credentials invalid"_s);
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(APISyncServiceSyncLog, AReportTakesAnyAnswerOnceAndLogsOnlyWhatCouldNotBeSent)
{
    SyncBackend backend;
    ASSERT_TRUE(backend.signIn());
    CategoryLog log{kSyncLogCategory};
    // A reply with status 500 still counts as delivered: the report is not repeated, and neither a
    // log line nor an error report follows.
    backend.answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncLogPath), {500, R"({"error":"down"})"});

    QCoro::waitFor(backend.sync.reportSyncLog(squareReport()));

    const QList<FakeHttpPeer::Request> sent = backend.requestsTo(u"POST"_s, APISyncService::kSyncLogPath);
    ASSERT_EQ(sent.size(), 1) << "not sent again";
    EXPECT_EQ(sent[0].body, squareReport().encoded());
    EXPECT_EQ(sent[0].contentType, u"application/json"_s);
    EXPECT_EQ(sent[0].headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_TRUE(backend.reporter.reports.isEmpty()) << "a report's failure raises no error report";

    // Listening reserves a free port and closing gives it up, so the next report finds nobody
    // there. The port has to be read before close(), because serverPort() is 0 once the server
    // stops listening.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    APISyncService::serverURLSetting().setValue(u"http://127.0.0.1:%1"_s.arg(closed.serverPort()));
    closed.close();
    QCoro::waitFor(backend.sync.reportSyncLog(squareReport()));
    // The same log has been open since before the 500 reply, so a count of 1 belongs to the failed
    // connection alone.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(u"Sync log report failed: "_s)) << log.lines()[0].toStdString();
}

TEST(APISyncServiceSyncLog, ATokenTheBackendRefusesIsRenewedOnceForEveryCall)
{
    const struct {
        const char* call;
        std::function<void(APISyncService&)> run;
        QString requestLine;
    } cases[] = {
        {"sync log", [](APISyncService& sync) { EXPECT_TRUE(QCoro::waitFor(sync.fetchSyncLog(1, 50)).ok()); },
         u"GET /api/v1/sync/log"_s},
        {"report", [](APISyncService& sync) { QCoro::waitFor(sync.reportSyncLog(squareReport())); },
         u"POST /api/v1/sync/log"_s},
        {"pull preview", [](APISyncService& sync) { EXPECT_TRUE(QCoro::waitFor(sync.fetchCloudPullPreview()).ok()); },
         u"POST /api/v1/sync"_s},
    };
    SyncBackend backend;
    backend.revokeBearer("access-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Each sign-in hands out "access-1" again, which the backend refuses.
        ASSERT_TRUE(backend.signIn());
        // The backend lives through all cases, so both counts are taken after the sign-in and the
        // checks below look at this call's traffic alone.
        const qsizetype requestsBefore = backend.requests().size();
        const qsizetype refreshesBefore = backend.refreshCount();

        c.run(backend.sync);

        // The same request line appears twice: first with the refused "access-1", then with
        // "access-2" after one refresh.
        EXPECT_EQ(backend.requestLines().mid(requestsBefore), (QStringList{c.requestLine, c.requestLine}));
        EXPECT_EQ(backend.requests().last().headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});
        EXPECT_EQ(backend.refreshCount() - refreshesBefore, 1);
    }
}

TEST(APISyncServiceSyncLog, TheBearerIsTheSessionsTokenRenewedWhenExpiredElseNone)
{
    // A token with an expiry of 3600 is used as it is, while 30 is already too short and leads to
    // a refresh. If that refresh fails, the result is none and not the old token.
    const struct {
        int expiresIn;
        int refreshStatus;
        std::optional<QString> token;
    } cases[] = {
        {3600, 200, u"access-1"_s},
        {30, 200, u"access-2"_s},
        {30, 500, std::nullopt},
    };
    SyncBackend backend;
    for (const auto& c : cases) {
        ASSERT_TRUE(backend.signIn(c.expiresIn));
        if (c.refreshStatus != 200)
            backend.supabase.answer(u"POST"_s, u"/auth/v1/token?grant_type=refresh_token"_s,
                                    {c.refreshStatus, R"({"error":"down"})"});
        EXPECT_EQ(QCoro::waitFor(backend.sync.getAuthToken()), c.token) << c.expiresIn << " " << c.refreshStatus;
    }
}
