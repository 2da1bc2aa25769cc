#include "Services/ErrorReportingService.h"
#include "Services/NetworkService.h"

#include "FakeBackend.h"
#include "FakeHttpPeer.h"
#include "CategoryLog.h"
#include "RecordingReporter.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <zlib.h>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

// A team user as the backend sends it, in camel case.
struct TeamMember {
    QString displayName;
    bool isActive = false;
    std::optional<QDateTime> createdAt;

    static TeamMember decode(JsonReplyReader& reader)
    {
        return {reader.text("displayName"), reader.flag("isActive"), reader.optionalTime("createdAt")};
    }
};

using Map = QMap<QString, QString>;

// `size` bytes of `piece` over and over, gzip-compressed as a server sends
// them, made piece by piece so that the plain bytes are never held at once.
QByteArray gzipOfRepeats(const QByteArray& piece, qint64 size)
{
    z_stream stream{};
    // 16 over the window bits asks zlib for the gzip wrapping.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray run;
    while (run.size() < 1024 * 1024)
        run += piece;
    QByteArray out;
    char buffer[64 * 1024];
    for (qint64 left = size; left >= 0;) {
        const qint64 take = std::min<qint64>(left, run.size());
        stream.next_in = reinterpret_cast<Bytef*>(run.data());
        stream.avail_in = uInt(take);
        left -= take;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return out;
}

// An answer already gzipped: a type the peer does not compress again.
FakeHttpPeer::Answer gzippedAnswer(QByteArray body)
{
    FakeHttpPeer::Answer answer{200, std::move(body)};
    answer.contentType = "application/octet-stream";
    answer.headers = {{"Content-Encoding", "gzip"}};
    return answer;
}

class NetworkServiceTest : public ::testing::Test {
protected:
    QString at(const QString& path) const { return peer.baseUrl() + path; }
    void answer(const QString& method, const QString& path, FakeHttpPeer::Answer answer)
    {
        peer.answer(method, path, std::move(answer));
    }
    FakeHttpPeer::Request onlyRequest() const
    {
        const QList<FakeHttpPeer::Request> sent = peer.requests();
        EXPECT_EQ(sent.size(), 1);
        return sent.isEmpty() ? FakeHttpPeer::Request{} : sent.last();
    }

    FakeHttpPeer peer;
    RecordingReporter reporter;
    NetworkService network{reporter};
};

}

TEST_F(NetworkServiceTest, ARequestCarriesItsBodyTypeAndCredentialAndCallerFieldsComeLast)
{
    answer(u"POST"_s, u"/echo"_s, {200, "{}", {}});
    struct Case {
        const char* name;
        std::optional<QByteArray> body;
        std::optional<QString> bearer;
        std::optional<QString> apiKey;
        NetworkService::Fields headers;
        QList<QByteArray> contentType;
        QList<QByteArray> authorization;
        QList<QByteArray> apiKeyField;
    };
    const QList<Case> cases{
        {"nothing", std::nullopt, std::nullopt, std::nullopt, {}, {}, {}, {}},
        {"an empty body is still JSON", QByteArray(), std::nullopt, std::nullopt, {}, {"application/json"}, {}, {}},
        {"a bearer", "{}", u"tok"_s, std::nullopt, {}, {"application/json"}, {"Bearer tok"}, {}},
        {"an API key without a bearer", std::nullopt, std::nullopt, u"key"_s, {}, {}, {}, {"key"}},
        {"a bearer wins over an API key", std::nullopt, u"tok"_s, u"key"_s, {}, {}, {"Bearer tok"}, {}},
        {"a caller's authorization in lower case", std::nullopt, u"tok"_s, std::nullopt,
         {{u"authorization"_s, u"Own abc"_s}}, {}, {"Own abc"}, {}},
        {"a caller's content type", "x", std::nullopt, std::nullopt, {{u"Content-Type"_s, u"text/plain"_s}},
         {"text/plain"}, {}, {}},
    };
    for (const Case& c : cases) {
        const int before = int(peer.requests().size());
        const auto reply = QCoro::waitFor(network.rawRequest(at(u"/echo"_s), u"POST"_s, c.headers, c.body, c.bearer, c.apiKey));
        ASSERT_TRUE(reply) << c.name << ": " << reply.failure().description().toStdString();
        ASSERT_EQ(peer.requests().size(), before + 1) << c.name;
        const FakeHttpPeer::Request sent = peer.requests().last();
        EXPECT_EQ(sent.headerValues("Content-Type"), c.contentType) << c.name;
        EXPECT_EQ(sent.headerValues("Authorization"), c.authorization) << c.name;
        EXPECT_EQ(sent.headerValues("X-API-Key"), c.apiKeyField) << c.name;
        EXPECT_EQ(sent.body, c.body.value_or(QByteArray())) << c.name;
    }
}

TEST_F(NetworkServiceTest, FormValuesArePercentEncodedInTheCallersOrderAndKeysAreNot)
{
    answer(u"POST"_s, u"/token"_s, {200, R"({"access_token":"A","token_type":"bearer"})", {}});
    const auto reply = QCoro::waitFor(network.formRequest<Map>(
        at(u"/token"_s), u"POST"_s, {{u"v"_s, u"a b+c&d=e"_s}, {u"redirect_uri"_s, u"https://x/cb?a=1"_s}, {u"a b"_s, u""_s}}));
    ASSERT_TRUE(reply) << reply.failure().description().toStdString();
    EXPECT_EQ(reply.value().value(u"access_token"_s), u"A"_s) << "map keys stay as sent";
    const FakeHttpPeer::Request sent = onlyRequest();
    EXPECT_EQ(sent.contentType, u"application/x-www-form-urlencoded"_s);
    EXPECT_EQ(sent.body, "v=a%20b%2Bc%26d%3De&redirect_uri=https://x/cb?a%3D1&a b=");

    EXPECT_EQ(NetworkService::formEncoded({{u"k"_s, u"-._~!$'()*,;:@/?"_s}}), "k=-._~!$'()*,;:@/?");
    EXPECT_EQ(NetworkService::formEncoded({{u"k"_s, u"é\"#%[]"_s}}), "k=%C3%A9%22%23%25%5B%5D");
    EXPECT_EQ(NetworkService::formEncoded({}), "");
}

TEST_F(NetworkServiceTest, EachStatusBecomesItsOwnFailureAndOnlyUnexpectedOnesAreReported)
{
    struct Case {
        const char* name;
        FakeHttpPeer::Answer answer;
        NetworkError::Kind kind;
        QString description;
        std::optional<double> retryAfter = std::nullopt;
    };
    const QString rateLimited = u"Rate limited, please try again later"_s;
    const auto limited = [](QByteArray retryAfter) {
        return FakeHttpPeer::Answer{429, "{}", {}, 0, false, "application/json", {{"Retry-After", retryAfter}}};
    };
    const QList<Case> cases{
        {"Retry-After 120", limited("120"), NetworkError::Kind::RateLimited, rateLimited, 120.0},
        {"Retry-After 1.5", limited("1.5"), NetworkError::Kind::RateLimited, rateLimited, 1.5},
        {"Retry-After as a date", limited("Wed, 21 Oct 2015 07:28:00 GMT"), NetworkError::Kind::RateLimited, rateLimited},
        {"Retry-After inf", limited("inf"), NetworkError::Kind::RateLimited, rateLimited},
        {"no Retry-After", {429, {}, {}}, NetworkError::Kind::RateLimited, rateLimited},
        {"401 whatever the body", {401, R"({"ok":true})", {}}, NetworkError::Kind::Unauthorized,
         u"Unauthorized — session expired or credentials invalid"_s},
        {"204", {204, {}, {}}, NetworkError::Kind::DecodingError, u"Decoding error: The reply is not valid JSON."_s},
        {"200 of another form", {200, "[1]", {}}, NetworkError::Kind::DecodingError,
         u"Decoding error: The reply does not have the expected form."_s},
    };
    for (const Case& c : cases) {
        answer(u"GET"_s, u"/status"_s, c.answer);
        const auto reply = QCoro::waitFor(network.request<Map>(at(u"/status"_s), u"GET"_s));
        ASSERT_FALSE(reply) << c.name;
        const NetworkError* error = reply.failure().networkError();
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->kind(), c.kind) << c.name;
        EXPECT_EQ(error->errorDescription(), c.description) << c.name;
        EXPECT_EQ(error->retryAfter(), c.retryAfter) << c.name;
    }
    EXPECT_TRUE(reporter.reports.isEmpty());

    answer(u"GET"_s, u"/status"_s, {204, {}, {}});
    const auto empty = QCoro::waitFor(network.rawRequest(at(u"/status"_s), u"GET"_s));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value().response.statusCode, 204);
    EXPECT_TRUE(empty.value().body.isEmpty());

    answer(u"PUT"_s, u"/broken"_s, {500, QByteArray("\xff\xfe oops", 7), {}, 0, false, "text/plain"});
    const auto broken = QCoro::waitFor(network.request<Map>(at(u"/broken"_s), u"PUT"_s, {}, "{}"));
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.failure().description(), u"HTTP 500: Unknown error"_s);
    EXPECT_EQ(broken.failure().networkError()->body(), std::nullopt);
    ASSERT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(reporter.reports[0].message, u"HTTP 500: no body"_s);
    EXPECT_EQ(reporter.reports[0].context, u"Network.PUT"_s);
    EXPECT_EQ(reporter.reports[0].severity, u"error"_s);
    const QHash<QString, QString> details{{u"url"_s, at(u"/broken"_s)}, {u"status_code"_s, u"500"_s}};
    EXPECT_EQ(reporter.reports[0].metadata, details);

    answer(u"POST"_s, u"/gone"_s, {404, {}, {}});
    const auto gone = QCoro::waitFor(network.formRequest<Map>(at(u"/gone"_s), u"POST"_s, {}));
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.failure().description(), u"HTTP 404: "_s) << "an empty body is the empty text";
    ASSERT_EQ(reporter.reports.size(), 2);
    EXPECT_EQ(reporter.reports[1].message, u"HTTP 404: "_s);
    EXPECT_EQ(reporter.reports[1].context, u"Network.form.POST"_s);

    const auto raw = QCoro::waitFor(network.rawRequest(at(u"/gone"_s), u"POST"_s));
    ASSERT_FALSE(raw);
    EXPECT_EQ(raw.failure().networkError()->statusCode(), 404);
    EXPECT_EQ(reporter.reports.size(), 2) << "raw requests report nothing";
}

TEST(NetworkServiceRetryAfter, OnlyAWholeDecimalTextCounts)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"120", 120.0}, {"1.5", 1.5},         {"+2", 2.0},          {"-1", -1.0},         {"1e2", 100.0},
        {".5", 0.5},    {"0", 0.0},           {" 120", std::nullopt}, {"120 ", std::nullopt}, {"", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt}, {"0x10", std::nullopt},
        {"1,5", std::nullopt}, {"Wed, 21 Oct 2015 07:28:00 GMT", std::nullopt},
    };
    for (const auto& [header, seconds] : cases)
        EXPECT_EQ(NetworkService::retryAfterSeconds(header), seconds) << '"' << header << '"';
}

TEST_F(NetworkServiceTest, RepliesDecodeStrictlyWithOrWithoutSnakeCaseKeys)
{
    answer(u"GET"_s, u"/snake"_s, {200, R"({"display_name":"Ann","is_active":true,"created_at":"2025-01-02T03:04:05Z"})", {}});
    answer(u"GET"_s, u"/camel"_s, {200, R"([{"displayName":"Bo","isActive":false}])", {}});
    answer(u"GET"_s, u"/null"_s, {200, "null", {}});

    const auto snake = QCoro::waitFor(network.request<TeamMember>(at(u"/snake"_s), u"GET"_s, {}, {}, {}, {}, true));
    ASSERT_TRUE(snake) << snake.failure().description().toStdString();
    EXPECT_EQ(snake.value().displayName, u"Ann"_s);
    EXPECT_TRUE(snake.value().isActive);
    EXPECT_EQ(snake.value().createdAt, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC));

    const auto unconverted = QCoro::waitFor(network.request<TeamMember>(at(u"/snake"_s), u"GET"_s));
    ASSERT_FALSE(unconverted);
    EXPECT_EQ(unconverted.failure().description(),
              u"Decoding error: The reply's “displayName” is missing or not of the expected type."_s);

    for (const bool snakeCaseKeys : {false, true}) {
        const auto list = QCoro::waitFor(
            network.request<QList<TeamMember>>(at(u"/camel"_s), u"GET"_s, {}, {}, {}, {}, snakeCaseKeys));
        ASSERT_TRUE(list) << snakeCaseKeys;
        ASSERT_EQ(list.value().size(), 1);
        EXPECT_EQ(list.value()[0].displayName, u"Bo"_s);
    }

    const auto absent = QCoro::waitFor(network.request<std::optional<TeamMember>>(at(u"/null"_s), u"GET"_s));
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent.value().has_value());
    const auto required = QCoro::waitFor(network.request<TeamMember>(at(u"/null"_s), u"GET"_s));
    ASSERT_FALSE(required);
    EXPECT_TRUE(required.failure().is(NetworkError::Kind::DecodingError));
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST_F(NetworkServiceTest, AnAddressThatYieldsNoRequestOrMayNotCarryTheCredentialSendsNothing)
{
    CategoryLog log("com.marrowindgear.quenbridge.NetworkService");
    struct Case {
        const char* name;
        QString url;
        std::optional<QString> bearer;
        NetworkService::Fields headers;
        CredentialRule::Body secrecy;
        // None: refused for the credential, in words that name the host.
        std::optional<NetworkError::Kind> kind;
    };
    using enum CredentialRule::Body;
    const QList<Case> cases{
        {"empty", u""_s, std::nullopt, {}, Plain, NetworkError::Kind::InvalidURL},
        {"a path alone", u"/api/v1/errors"_s, u"tok"_s, {}, Plain, NetworkError::Kind::InvalidURL},
        {"plain HTTP elsewhere with a bearer", u"http://example.com/x"_s, u"tok"_s, {}, Plain, std::nullopt},
        {"plain HTTP elsewhere with an apikey field", u"http://example.com/x"_s, std::nullopt,
         {{u"apikey"_s, u"anon"_s}}, Plain, std::nullopt},
        {"plain HTTP elsewhere with a store's access token", u"http://example.com/x"_s, std::nullopt,
         {{u"X-Shopify-Access-Token"_s, u"shpat"_s}}, Plain, std::nullopt},
        {"plain HTTP elsewhere with a password in the body", u"http://example.com/x"_s, std::nullopt, {}, Secret,
         std::nullopt},
        {"plain HTTP to another loopback address", u"http://127.0.0.2:%1/x"_s.arg(peer.port()), std::nullopt, {},
         Secret, std::nullopt},
        {"another scheme with a bearer", u"ftp://127.0.0.1/x"_s, u"tok"_s, {}, Plain, std::nullopt},
        {"a scheme that is not HTTP", u"data:,hello"_s, std::nullopt, {}, Plain, NetworkError::Kind::InvalidResponse},
    };
    for (const Case& c : cases) {
        const auto reply = QCoro::waitFor(
            network.request<Map>(c.url, u"POST"_s, c.headers, "{}"_ba, c.bearer, std::nullopt, false, c.secrecy));
        ASSERT_FALSE(reply) << c.name;
        const QString description = reply.failure().description();
        if (c.kind) {
            EXPECT_TRUE(reply.failure().is(*c.kind)) << c.name << ": " << description.toStdString();
            continue;
        }
        EXPECT_TRUE(description.startsWith(u"Not sent: "_s)) << c.name << ": " << description.toStdString();
        EXPECT_TRUE(description.contains(QUrl(c.url).host())) << c.name << ": " << description.toStdString();
    }
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_TRUE(reporter.reports.isEmpty());
    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 6) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], u"Request not sent: plain HTTP to example.com would carry a credential off this machine"_s);
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"tok"_s));
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"anon"_s));
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"shpat"_s));
}

TEST_F(NetworkServiceTest, ACredentialNeverFollowsARedirectToAnotherOrigin)
{
    FakeHttpPeer elsewhere;
    // Closes its connections before the other peer stops, which would wait for them.
    NetworkService client{reporter};
    elsewhere.answer(u"GET"_s, u"/landing"_s, {200, R"({"where":"elsewhere"})", {}});
    answer(u"GET"_s, u"/moved"_s,
           {302, "{}", {}, 0, false, "application/json", {{"Location", (elsewhere.baseUrl() + u"/landing"_s).toUtf8()}}});

    const auto followed = QCoro::waitFor(client.request<Map>(at(u"/moved"_s), u"GET"_s));
    ASSERT_TRUE(followed) << "without a credential the platform follows redirects";
    EXPECT_EQ(followed.value().value(u"where"_s), u"elsewhere"_s);
    ASSERT_EQ(elsewhere.requests().size(), 1);

    for (const auto& [bearer, headers] : {std::pair{std::optional<QString>(u"tok"_s), NetworkService::Fields{}},
                                          std::pair{std::optional<QString>(), NetworkService::Fields{{u"Authorization"_s, u"Basic x"_s}}},
                                          std::pair{std::optional<QString>(),
                                                    NetworkService::Fields{{u"X-Shopify-Access-Token"_s, u"shpat"_s}}}}) {
        const auto stopped = QCoro::waitFor(client.request<Map>(at(u"/moved"_s), u"GET"_s, headers, {}, bearer));
        ASSERT_FALSE(stopped);
        EXPECT_TRUE(stopped.failure().description().startsWith(u"HTTP 302: "_s)) << stopped.failure().description().toStdString();
    }
    EXPECT_EQ(elsewhere.requests().size(), 1) << "the other origin saw no credential";
}

TEST_F(NetworkServiceTest, AnAnswerSilentPastTheClientsTimeOutFailsAsTimedOut)
{
    NetworkService impatient{reporter, std::chrono::milliseconds(300)};
    answer(u"POST"_s, u"/slow"_s, {200, "{}", {}, 0, false, "application/json", {}, true});
    const auto reply = QCoro::waitFor(impatient.rawRequest(at(u"/slow"_s), u"POST"_s, {}, "{}"_ba));
    ASSERT_FALSE(reply);
    ASSERT_NE(reply.failure().transportError(), nullptr);
    EXPECT_EQ(reply.failure().transportError()->code, QNetworkReply::TimeoutError);
    EXPECT_EQ(reply.failure().description(), u"The request timed out."_s);
    EXPECT_EQ(peer.heldCount(), 1) << "the server had the request";
}

TEST_F(NetworkServiceTest, ACompressedReplyIsReadUpToTheBoundAndABombBeyondItIsRefused)
{
    // Near-alike records, far past Qt's own 10 MiB and shrunk far more than
    // 40 times, as a full pull of a large shop comes.
    const QByteArray record = R"({"entity":"inventory_items","action":"create","data":{"quantity":"3"}},)";
    const qint64 pullSize = 48 * 1024 * 1024;
    const QByteArray pull = gzipOfRepeats(record, pullSize);
    ASSERT_GT(pullSize / pull.size(), 40);
    answer(u"POST"_s, u"/api/v1/sync"_s, gzippedAnswer(pull));
    const auto read = QCoro::waitFor(network.rawRequest(at(u"/api/v1/sync"_s), u"POST"_s, {}, "{}"_ba));
    ASSERT_TRUE(read) << qPrintable(read.failure().description());
    EXPECT_EQ(read.value().body.size(), pullSize);

    // Blanks past the bound, a thousand times smaller on the wire, and bytes
    // that are no gzip at all.
    answer(u"GET"_s, u"/bomb"_s,
           gzippedAnswer(gzipOfRepeats(" ", NetworkService::kDecompressedBoundBytes + 64 * 1024 * 1024)));
    answer(u"GET"_s, u"/damaged"_s, gzippedAnswer(QByteArray(4096, 'x')));
    for (const QString& path : {u"/bomb"_s, u"/damaged"_s}) {
        const auto refused = QCoro::waitFor(network.rawRequest(at(path), u"GET"_s));
        ASSERT_FALSE(refused) << qPrintable(path);
        ASSERT_NE(refused.failure().transportError(), nullptr);
        EXPECT_EQ(refused.failure().description(), u"The server's reply could not be unpacked: it is damaged, or it "
                                                   u"grows past 256 MB as only a decompression bomb does."_s);
    }
}

TEST_F(NetworkServiceTest, AFailedConnectionIsTheTransportsOwnFailure)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const auto reply = QCoro::waitFor(
        network.request<Map>(u"http://127.0.0.1:%1/x"_s.arg(port), u"GET"_s, {}, {}, u"tok"_s));
    ASSERT_FALSE(reply);
    ASSERT_EQ(reply.failure().networkError(), nullptr);
    EXPECT_EQ(reply.failure().transportError()->code, QNetworkReply::ConnectionRefusedError);
    EXPECT_FALSE(reply.failure().description().isEmpty());
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST(NetworkServiceReports, AnUnexpectedStatusReachesTheBackendWithoutItsMessageInTheLog)
{
    FakeBackend backend;
    FakeHttpPeer api;
    api.answer(u"GET"_s, u"/missing"_s, {404, R"({"error":"no such user"})", {}});
    ErrorReportingService reporter([] { return std::optional(u"session-token"_s); });
    NetworkService network(reporter);
    CategoryLog log("com.marrowindgear.quenbridge.ErrorReporting");

    const auto raw = QCoro::waitFor(network.rawRequest(api.baseUrl() + u"/missing"_s, u"GET"_s));
    ASSERT_FALSE(raw);
    EXPECT_EQ(reporter.sendsInFlight(), 0) << "a raw request reports nothing";

    const auto reply = QCoro::waitFor(network.request<Map>(api.baseUrl() + u"/missing"_s, u"GET"_s));
    ASSERT_FALSE(reply);
    EXPECT_EQ(reply.failure().description(), u"HTTP 404: no such user"_s) << "what the body says, not the body";
    ASSERT_TRUE(waitUntil([&] { return reporter.sendsInFlight() == 0; }));
    const QList<QJsonObject> reports = backend.errorReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].value(u"context"_s), u"Network.GET"_s);
    EXPECT_EQ(reports[0].value(u"device_type"_s), u"Linux"_s);
    EXPECT_EQ(reports[0].value(u"app_version"_s), u"1.0.0"_s);
    EXPECT_EQ(reports[0].value(u"message"_s), uR"(HTTP 404: {"error":"no such user"})"_s);
    ASSERT_TRUE(reports[0].value(u"metadata"_s).isString());
    const QJsonObject details = QJsonDocument::fromJson(reports[0].value(u"metadata"_s).toString().toUtf8()).object();
    EXPECT_EQ(details.value(u"status_code"_s), u"404"_s);
    EXPECT_EQ(details.value(u"url"_s), QString(api.baseUrl() + u"/missing"_s));
    EXPECT_EQ(backend.requests().last().headerValues("Authorization"), QList<QByteArray>{"Bearer session-token"});
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"no such user"_s));
}

TEST_F(NetworkServiceTest, AWriteWhoseConnectionDropsAfterItWasTakenIsSentOnceAndToldAsALostReply)
{
    FakeHttpPeer::Answer taken;
    taken.dropped = true;
    for (const QString& method : {u"POST"_s, u"PATCH"_s}) {
        FakeHttpPeer server;
        server.answer(method, u"/api/v1/admin/users"_s, taken);
        const auto reply = QCoro::waitFor(network.request<Map>(server.baseUrl() + u"/api/v1/admin/users"_s, method,
                                                               {}, R"({"email":"a@b.c"})"_ba, u"tok"_s));
        ASSERT_FALSE(reply) << qPrintable(method);
        EXPECT_TRUE(reply.failure().isReplyLost()) << qPrintable(reply.failure().description());
        EXPECT_EQ(reply.failure().description(), u"The connection was lost before the server answered; it may have "
                                                 u"carried out the request, so it was not sent again."_s);
        ASSERT_EQ(server.requests().size(), 1) << qPrintable(method) << " went out again";
        EXPECT_EQ(server.requests().constLast().body, R"({"email":"a@b.c"})"_ba);
    }
    EXPECT_TRUE(reporter.reports.isEmpty());

    // An answered write is read as ever, its body and length intact.
    answer(u"POST"_s, u"/api/v1/admin/users"_s, {201, R"({"id":"7"})"});
    const auto created = QCoro::waitFor(
        network.request<Map>(at(u"/api/v1/admin/users"_s), u"POST"_s, {}, R"({"email":"a@b.c"})"_ba, u"tok"_s));
    ASSERT_TRUE(created) << qPrintable(created.failure().description());
    EXPECT_EQ(created.value().value(u"id"_s), u"7"_s);
    EXPECT_EQ(onlyRequest().headerValues("Content-Length"), QList<QByteArray>{"17"});
}
