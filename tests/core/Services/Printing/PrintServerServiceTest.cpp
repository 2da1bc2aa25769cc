#include "Platform/DiscoveryBackend.h"
#include "Platform/UserDefaults.h"
#include "Services/Printing/PrintServerService.h"

#include "FakePrintServer.h"
#include "CategoryLog.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

using TestWaiting::waitUntil;

namespace {

const QString kStoredKey = QStringLiteral("printServer.servers");

// Browsing as a test says, without any network.
class FakeDiscovery : public DiscoveryBackend {
public:
    QStringList browsed;
    void browse(const QString& serviceType) override { browsed.append(serviceType); }
};

class PrintServerServiceTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefaults::store().remove(kStoredKey); }
    void TearDown() override { UserDefaults::store().remove(kStoredKey); }

    PrintServerConfig local(const QString& id = QStringLiteral("A"), const QString& name = QStringLiteral("Shop"))
    {
        return {id, name, QStringLiteral("127.0.0.1"), fake.port(), false};
    }
    // The service knows `server` and has refreshed it once.
    void keep(const PrintServerConfig& server)
    {
        service.addServer(server);
        ASSERT_TRUE(waitUntil([&] { return service.printersByServer().contains(server.id); }));
    }

    FakePrintServer fake;
    FakeDiscovery* discovery = new FakeDiscovery;
    PrintServerService service{std::unique_ptr<DiscoveryBackend>(discovery), 50ms};
};

TEST_F(PrintServerServiceTest, AnEmptyBatchIsStillPostedAsJson)
{
    keep(local());
    const auto reply = QCoro::waitFor(service.submitBatch(QStringLiteral("A"), QStringLiteral("Office"), {},
                                                          QStringLiteral("Labels")));
    ASSERT_TRUE(reply) << reply.error().description().toStdString();
    EXPECT_EQ(reply.value().jobIds, (QStringList{QStringLiteral("J1"), QStringLiteral("J2")}));
    const FakePrintServer::Request sent = fake.requests().last();
    EXPECT_EQ(sent.method + u' ' + sent.path, QStringLiteral("POST /api/v1/print/batch"));
    EXPECT_EQ(sent.contentType, QStringLiteral("application/json"));
    const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
    EXPECT_EQ(body.value(u"labels").toArray(), QJsonArray());
    EXPECT_EQ(body.value(u"printer_name").toString(), QStringLiteral("Office"));
    EXPECT_EQ(body.value(u"job_name").toString(), QStringLiteral("Labels"));

    const auto label = QCoro::waitFor(service.submitLabel(QStringLiteral("A"), QStringLiteral("Office"),
                                                          QStringLiteral("<p/>"), 144, 72, QStringLiteral("One")));
    ASSERT_TRUE(label);
    EXPECT_EQ(label.value().jobId, QStringLiteral("J1"));
    EXPECT_EQ(QJsonDocument::fromJson(fake.requests().last().body).object().keys(),
              (QStringList{QStringLiteral("height_points"), QStringLiteral("html"), QStringLiteral("job_name"), QStringLiteral("printer_name"), QStringLiteral("width_points")}));
}

TEST_F(PrintServerServiceTest, RefusedJobsTellASizeMismatchFromOtherFailures)
{
    keep(local());
    const QString path = QStringLiteral("/api/v1/print/label");
    const auto print = [&] {
        return QCoro::waitFor(service.submitLabel(QStringLiteral("A"), QStringLiteral("Office"), QStringLiteral("x"),
                                                  162, 90, QStringLiteral("Job")));
    };
    fake.answer(QStringLiteral("POST"), path,
                {409, R"({"error":"size_mismatch","message":"Load 2.25 x 1.25 labels","job_size":{"width_points":162,)"
                      R"("height_points":90},"printer_size":{"width_points":144,"height_points":72},)"
                      R"("suggestion":{"name":"Back","label_name":"30336","label_width":162,"label_height":90}})", {}});
    auto refused = print();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), PrintServerError::Kind::SizeMismatch);
    EXPECT_EQ(refused.error().description(), QStringLiteral("Load 2.25 x 1.25 labels"));
    EXPECT_EQ(refused.error().mismatch()->suggestion->name, QStringLiteral("Back"));

    const QByteArray withoutPrinterSize =
        R"({"error":"size_mismatch","message":"m","job_size":{"width_points":162,"height_points":90}})";
    for (const FakePrintServer::Answer& answer :
         {FakePrintServer::Answer{409, withoutPrinterSize, {}}, FakePrintServer::Answer{500, R"({"job_id":"J"})", {}}}) {
        fake.answer(QStringLiteral("POST"), path, answer);
        refused = print();
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().description(), QStringLiteral("Invalid response from print server"));
    }

    const qsizetype sent = fake.requests().size();
    const auto unknown = QCoro::waitFor(service.submitBatch(QStringLiteral("gone"), QStringLiteral("Office"), {},
                                                            QStringLiteral("Job")));
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().description(), QStringLiteral("Print server not found"));
    EXPECT_EQ(fake.requests().size(), sent);
}

TEST_F(PrintServerServiceTest, AConnectionTestNeedsAWholeHealthAnswer)
{
    const int refusedPort = [] {
        FakePrintServer closed;
        return closed.port();
    }();
    const auto test = [&](qint64 port) { return QCoro::waitFor(service.testConnection(QStringLiteral("127.0.0.1"), port)); };
    EXPECT_FALSE(test(refusedPort));
    EXPECT_TRUE(test(fake.port()));
    const QString health = QStringLiteral("/api/v1/health");
    fake.answer(QStringLiteral("GET"), health, {200, "null", {}});
    EXPECT_FALSE(test(fake.port()));
    fake.answer(QStringLiteral("GET"), health, {200, R"({"status":"ok","hostname":"h","printers":1})", {}});
    EXPECT_FALSE(test(fake.port()));
    EXPECT_FALSE(QCoro::waitFor(service.testConnection(QStringLiteral("127.0.0.1/evil?x="), fake.port())));
    EXPECT_FALSE(QCoro::waitFor(service.testConnection(QStringLiteral("127.0.0.1"), 70000)));
}

TEST_F(PrintServerServiceTest, AnEmptyHealthAnswerIsADecodingFailureAndAHostThatIsNoHostIsABadURL)
{
    CategoryLog log("MRW.Quenbridge.PrintServer");
    fake.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {204, {}, {}});
    EXPECT_FALSE(QCoro::waitFor(service.refreshServer(local())));
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Health FAILED")).join(u'\n').contains(u"could not be read"));

    const PrintServerConfig elsewhere{QStringLiteral("B"), QStringLiteral("Evil"), QStringLiteral("evil.example/x?"), 80,
                                      false};
    EXPECT_FALSE(QCoro::waitFor(service.refreshServer(elsewhere)));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Bad URL: http://evil.example/x?:80/api/v1/health")));
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("Health FAILED for http://evil.example/x?:80: Invalid response from print server")));
}

TEST_F(PrintServerServiceTest, AReplyPastSixteenMebibytesIsRefusedWithoutReadingOn)
{
    // 300 MB announced by its length, and sent in chunks without one; as
    // JSON in chunks the server would gzip it for a client that takes it,
    // a few hundred kilobytes that unpack to 300 MB.
    struct Flood {
        const char* how;
        bool chunked;
        const char* contentType;
    };
    for (const Flood& how : {Flood{"with a length", false, "application/json"},
                             Flood{"in chunks", true, "application/octet-stream"},
                             Flood{"compressible", true, "application/json"}}) {
        SCOPED_TRACE(how.how);
        FakePrintServer flood;
        const FakePrintServer::Answer endless{200, {}, {}, 300'000'000, how.chunked, how.contentType};
        flood.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), endless);
        flood.answer(QStringLiteral("POST"), QStringLiteral("/api/v1/print/label"), endless);
        PrintServerService client{std::make_unique<FakeDiscovery>(), 1h};
        const PrintServerConfig server{QStringLiteral("F"), QStringLiteral("Flood"), QStringLiteral("127.0.0.1"),
                                       flood.port(), false};
        CategoryLog log("MRW.Quenbridge.PrintServer");
        EXPECT_FALSE(QCoro::waitFor(client.refreshServer(server)));
        EXPECT_TRUE(log.lines().contains(u"Health FAILED for " + server.baseURL()
                                                 + u": Invalid response from print server"));
        // The connection is dropped: the server could not send the rest.
        EXPECT_LT(flood.streamedBytesSent(), 100'000'000);

        QSignalSpy refreshed(&client, &PrintServerService::serverHealthChanged);
        client.addServer(server);
        const auto printed = QCoro::waitFor(client.submitLabel(QStringLiteral("F"), QStringLiteral("Office"),
                                                               QStringLiteral("<p/>"), 144, 72, QStringLiteral("Job")));
        ASSERT_FALSE(printed);
        EXPECT_EQ(printed.error().kind(), PrintServerError::Kind::BadResponse);
        // The refresh reads the flood's start again, which takes seconds on a
        // busy machine; QSignalSpy's own five seconds are too short there.
        ASSERT_TRUE(refreshed.count() > 0 || refreshed.wait(30'000));
    }
}

TEST_F(PrintServerServiceTest, ARequestThatSeesNoAnswerInTimeSaysItTimedOut)
{
    PrintServerService quick{std::make_unique<FakeDiscovery>(), 1h, 100ms};
    fake.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {200, FakePrintServer::healthyBody(), 600ms});
    fake.answer(QStringLiteral("POST"), QStringLiteral("/api/v1/print/label"), {200, R"({"job_id":"J1","status":"queued"})", 600ms});
    CategoryLog log("MRW.Quenbridge.PrintServer");
    EXPECT_FALSE(QCoro::waitFor(quick.refreshServer(local())));
    EXPECT_TRUE(log.lines().contains(u"Health FAILED for " + local().baseURL() + u": The request timed out."))
        << log.lines().join(u'\n').toStdString();
    quick.addServer(local());
    const auto printed = QCoro::waitFor(
        quick.submitLabel(QStringLiteral("A"), QStringLiteral("Office"), QStringLiteral("x"), 144, 72, QStringLiteral("Job")));
    ASSERT_FALSE(printed);
    EXPECT_EQ(printed.error().description(), QStringLiteral("The request timed out."));
}

TEST_F(PrintServerServiceTest, TheDebugLogShowsTheStartOfABodyAndOnlyWhenItIsRead)
{
    const QByteArray padded = FakePrintServer::healthyBody() + QByteArray(100'000, ' ');
    fake.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {200, padded, {}});
    {
        CategoryLog log("MRW.Quenbridge.PrintServer");
        EXPECT_TRUE(QCoro::waitFor(service.refreshServer(local())));
        const QStringList bodies = log.lines().filter(QStringLiteral("Body: "));
        ASSERT_FALSE(bodies.isEmpty());
        EXPECT_TRUE(bodies.first().startsWith(u"Body: " + QString::fromUtf8(FakePrintServer::healthyBody())));
        EXPECT_TRUE(bodies.first().endsWith(u"… (" + QString::number(padded.size()) + u" bytes)"));
        EXPECT_LT(bodies.first().size(), 4200);
    }
    QLoggingCategory::setFilterRules(QStringLiteral("MRW.Quenbridge.PrintServer.debug=false"));
    CategoryLog log("MRW.Quenbridge.PrintServer");
    EXPECT_TRUE(QCoro::waitFor(service.refreshServer(local())));
    QLoggingCategory::setFilterRules({});
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Body: ")).isEmpty());
    EXPECT_FALSE(log.lines().filter(QStringLiteral("Health OK")).isEmpty());
}

TEST_F(PrintServerServiceTest, KeptServersAreStoredWithTheirFiveFieldsOnlyOnce)
{
    int changes = 0;
    QObject::connect(&service, &PrintServerService::serversChanged, [&] { ++changes; });
    PrintServerConfig entered = local();
    entered.isDiscovered = true;
    keep(entered);
    const QJsonArray stored =
        QJsonDocument::fromJson(UserDefaults::store().value(kStoredKey).toString().toUtf8()).array();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().toObject().keys(),
              (QStringList{QStringLiteral("displayName"), QStringLiteral("host"), QStringLiteral("id"), QStringLiteral("isDiscovered"), QStringLiteral("port")}));
    EXPECT_FALSE(stored.first().toObject().value(u"isDiscovered").toBool(true));

    service.addServer(local(QStringLiteral("A"), QStringLiteral("Renamed")));
    service.adoptDiscovered(local(QStringLiteral("C"), QStringLiteral("Same place")));
    EXPECT_EQ(service.servers().size(), 1);
    EXPECT_EQ(changes, 1);

    PrintServerService reloaded{std::make_unique<FakeDiscovery>(), 1h};
    reloaded.start();
    EXPECT_EQ(reloaded.servers(), QList<PrintServerConfig>{local()});
    EXPECT_TRUE(waitUntil([&] { return reloaded.serverHealth().contains(QStringLiteral("A")); }));
}

TEST_F(PrintServerServiceTest, AFailedHealthCheckTakesTheServerOfflineButKeepsItsPrinters)
{
    keep(local());
    ASSERT_TRUE(service.serverHealth().contains(QStringLiteral("A")));
    const QList<PrintServerService::ServerPrinter> printers = service.allServerPrinters();
    ASSERT_EQ(printers.size(), 1);
    EXPECT_EQ(printers.first().canonicalId, QStringLiteral("server:A:Office"));
    EXPECT_EQ(printers.first().displayName, QStringLiteral("[Shop] Office Printer"));
    EXPECT_EQ(printers.first().printer.labelSizeDescription(), QStringLiteral("2.00 x 1.00 in"));

    fake.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {500, {}, {}});
    EXPECT_FALSE(QCoro::waitFor(service.refreshServer(local())));
    EXPECT_FALSE(service.serverHealth().contains(QStringLiteral("A")));
    EXPECT_EQ(service.allServerPrinters().size(), 1);

    service.removeServer(local());
    EXPECT_TRUE(service.servers().isEmpty());
    EXPECT_TRUE(service.printersByServer().isEmpty());
}

TEST_F(PrintServerServiceTest, TheRetryLoopRefreshesOnlyOfflineServers)
{
    fake.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {503, {}, {}});
    UserDefaults::store().setValue(
        kStoredKey, QString(QStringLiteral("[") + QString::fromStdString(local().toStored().dump()) + u']'));
    CategoryLog log("MRW.Quenbridge.PrintServer");
    service.start();
    EXPECT_EQ(discovery->browsed, QStringList{QStringLiteral("_quenbridge-print._tcp")});
    EXPECT_TRUE(waitUntil([&] { return log.lines().contains(QStringLiteral("Retrying 1 offline server(s)...")); }));

    fake.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {200, FakePrintServer::healthyBody(), {}});
    ASSERT_TRUE(waitUntil([&] { return service.serverHealth().contains(QStringLiteral("A")); }));
    const qsizetype healthChecks = fake.requestLines().count(QStringLiteral("GET /api/v1/health"));
    QTest::qWait(200);
    EXPECT_EQ(fake.requestLines().count(QStringLiteral("GET /api/v1/health")), healthChecks);
}

TEST_F(PrintServerServiceTest, DiscoveryFollowsTheBrowserAndListsEachPlaceOnce)
{
    service.startDiscovery();
    EXPECT_TRUE(service.isDiscovering());
    Q_EMIT discovery->failed();
    EXPECT_FALSE(service.isDiscovering());
    Q_EMIT discovery->ready();
    EXPECT_TRUE(service.isDiscovering());

    using Kind = DiscoveryBackend::HostKind;
    Q_EMIT discovery->resolved(QStringLiteral("Front"), Kind::IPv4, QStringLiteral("192.0.2.7%en0"), 8080);
    Q_EMIT discovery->resolved(QStringLiteral("Front again"), Kind::IPv4, QStringLiteral("192.0.2.7"), 8080);
    Q_EMIT discovery->resolved(QStringLiteral("Back"), Kind::IPv6, QStringLiteral("fe80::1%en0"), 8080);
    Q_EMIT discovery->resolved(QStringLiteral("Named"), Kind::HostName, QStringLiteral("labels.local"), 9000);
    const QList<PrintServerConfig>& found = service.discoveredServers();
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found.at(0).displayName, QStringLiteral("Front"));
    EXPECT_EQ(found.at(0).host, QStringLiteral("192.0.2.7"));
    EXPECT_EQ(found.at(1).host, QStringLiteral("[fe80::1%en0]"));
    EXPECT_EQ(found.at(2).host, QStringLiteral("labels.local"));
    EXPECT_TRUE(found.at(0).isDiscovered);
    EXPECT_TRUE(service.servers().isEmpty());
}

}
