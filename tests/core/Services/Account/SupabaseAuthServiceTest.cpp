/*
 * Drives the sign-in service against two fake HTTP peers, one for the authentication service and
 * one for the backend, and checks the requests sent, the tokens kept in the keychain and the state
 * that callers see. A test usually prepares an answer, signs in, acts on the session and then
 * looks at sent() and stored(). Tests of concurrent refreshes have the peer hold its reply until
 * release(), so that several callers are waiting at once. The clock stands still at kSignInTime,
 * which makes expiry times computable by hand, and the fixture's destructor searches logs and
 * reports for secrets after each test.
 */
#include "Platform/FixedClock.h"
#include "Services/Account/AuthService.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/NetworkService.h"
#include "Services/Sync/APISyncService.h"

#include "CategoryLog.h"
#include "DeviceKeychain.h"
#include "FakeBackend.h"
#include "FakeSecretStore.h"
#include "RecordingReporter.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

using AuthKey = KeychainService::Key;
using Fields = FakeHttpPeer::Fields;

// Every secret of these tests begins so, and none may reach a log or a report.
const QString kPassword = u"secret-password"_s;
const QString kAnonKey = u"secret-anon-key"_s;
// Both grants share one path and differ only in the query, so the query is part of the constant
// and sent() compares it too.
const QString kPasswordGrant = u"/auth/v1/token?grant_type=password"_s;
const QString kRefreshGrant = u"/auth/v1/token?grant_type=refresh_token"_s;
// 1 January 2026, 00:00 UTC.
const QDateTime kSignInTime = QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC);

// The refresh token is derived from the access token: "secret-access-1" gives
// "secret-refresh-secret-access-1". `userMember` brings its own leading comma, so an empty string
// leaves valid JSON without a user.
QByteArray tokenReply(const QString& access, int expiresIn, const char* userMember = R"(,"user":{"id":"u-1","email":"ann@shop.test"})")
{
    return u"{\"access_token\":\"%1\",\"refresh_token\":\"secret-refresh-%1\",\"expires_in\":%2%3}"_s
        .arg(access)
        .arg(expiresIn)
        .arg(QString::fromLatin1(userMember))
        .toUtf8();
}

QString failureText(const NetworkFailure& failure)
{
    return failure.description();
}

// Sessions started within one test share the keychain and both peers, so a second start() finds
// what the first stored, and the peers' request lists keep growing over the whole test.
class SupabaseAuthServiceTest : public ::testing::Test, public DeviceKeychain {
protected:
    SupabaseAuthServiceTest()
    {
        keyring->readStatus = SecretStore::ReadStatus::Found;
        keyring->secret = "0123456789abcdef0123456789ABCDEF"_ba;
    }
    // This runs after the test body, whose sessions are gone by then, but before the members are
    // destroyed, so the log can still be read. GoogleTest's ASSERT macros cannot be used in a
    // destructor, hence the EXPECT.
    ~SupabaseAuthServiceTest() override
    {
        // Logs and error reports name no secret, whatever the test did.
        QStringList written = log.allLines();
        for (const RecordingReporter::Report& report : reporter.reports)
            written << report.message << report.context << QStringList(report.metadata.values()).join(u' ');
        EXPECT_FALSE(written.join(u'\n').contains(u"secret-"_s)) << written.join(u'\n').toStdString();
    }

    // Only a null `url` selects the fake peer. An empty but non-null string is passed on as it is,
    // which is how a test starts a session without an address.
    std::unique_ptr<SupabaseAuthService> start(QString url = {}, QString anonKey = kAnonKey)
    {
        return std::make_unique<SupabaseAuthService>(
            SupabaseAuthService::Configuration{url.isNull() ? supabase.baseUrl() : url, anonKey}, network, keychain);
    }
    // `expiresIn` counts seconds from the fixed clock's time. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void signedIn(SupabaseAuthService& session, int expiresIn, const QString& access = u"secret-access-1"_s)
    {
        supabase.answer(u"POST"_s, kPasswordGrant, {200, tokenReply(access, expiresIn)});
        ASSERT_TRUE(QCoro::waitFor(session.signIn(u"ann@shop.test"_s, kPassword)).ok());
    }
    // Path and query are joined again before comparing, so a path with a query matches only
    // requests with exactly that query. The result covers the whole test, not just the latest
    // step.
    QList<FakeHttpPeer::Request> sent(const QString& path) const
    {
        QList<FakeHttpPeer::Request> matching;
        for (const FakeHttpPeer::Request& request : supabase.requests()) {
            if (request.path + (request.query.isEmpty() ? QString() : u'?' + request.query) == path)
                matching.append(request);
        }
        return matching;
    }
    std::optional<QString> stored(AuthKey key) const { return keychain.get(key); }
    bool nothingStored() const
    {
        for (const AuthKey key : {AuthKey::SupabaseAccessToken, AuthKey::SupabaseRefreshToken,
                                  AuthKey::SupabaseTokenExpiry, AuthKey::SupabaseUserEmail}) {
            if (stored(key))
                return false;
        }
        return true;
    }

    FixedClock clock{kSignInTime};
    CategoryLog log{"com.marrowindgear.quenbridge.SupabaseAuthService"_ba};
    FakeBackend backend;
    FakeHttpPeer supabase;
};

}

TEST_F(SupabaseAuthServiceTest, SignInSendsThePasswordGrantAndStoresASessionThatTheNextStartRestores)
{
    auto session = start();
    QSignalSpy emailChanges(session.get(), &SupabaseAuthService::userEmailChanged);
    signedIn(*session, 3600);

    const QList<FakeHttpPeer::Request> requests = supabase.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, u"POST"_s);
    EXPECT_EQ(requests[0].path, u"/auth/v1/token"_s);
    EXPECT_EQ(requests[0].query, u"grant_type=password"_s);
    EXPECT_EQ(requests[0].headerValues("apikey"), QList<QByteArray>{kAnonKey.toUtf8()});
    // The password grant is sent before any access token exists, so only the apikey header
    // identifies the application.
    EXPECT_TRUE(requests[0].headerValues("Authorization").isEmpty());
    EXPECT_EQ(requests[0].contentType, u"application/json"_s);
    EXPECT_EQ(QJsonDocument::fromJson(requests[0].body).object(),
              (QJsonObject{{u"email"_s, u"ann@shop.test"_s}, {u"password"_s, kPassword}}));

    EXPECT_EQ(stored(AuthKey::SupabaseAccessToken), u"secret-access-1"_s);
    EXPECT_EQ(stored(AuthKey::SupabaseRefreshToken), u"secret-refresh-secret-access-1"_s);
    // The expiry is kept as seconds since the epoch in decimal text: 1767225600 for the sign-in
    // time plus 3600 gives 1767229200.0.
    EXPECT_EQ(stored(AuthKey::SupabaseTokenExpiry), u"1767229200.0"_s);
    EXPECT_EQ(stored(AuthKey::SupabaseUserEmail), u"ann@shop.test"_s);
    EXPECT_EQ(emailChanges.size(), 1);
    signedIn(*session, 3600);
    EXPECT_EQ(emailChanges.size(), 1) << "an equal value signals nothing";

    // This session receives no reply of its own; token, expiry and address all come from the
    // keychain.
    auto restarted = start();
    EXPECT_TRUE(restarted->isAuthenticated());
    EXPECT_EQ(restarted->accessToken(), u"secret-access-1"_s);
    EXPECT_EQ(restarted->tokenExpiresAt(), kSignInTime.addSecs(3600));
    EXPECT_EQ(restarted->userEmail(), u"ann@shop.test"_s);
    EXPECT_EQ(QCoro::waitFor(restarted->validAccessToken()).value(), u"secret-access-1"_s);
    // Both requests are the sign-ins above. Neither the restart nor validAccessToken() added a
    // third, as the token still has an hour to run.
    EXPECT_EQ(supabase.requests().size(), 2) << "an unexpired token is handed out without a request";
}

TEST_F(SupabaseAuthServiceTest, AReplyWithoutTheUsersAddressKeepsTheAddressTheUserTyped)
{
    auto session = start();
    signedIn(*session, 3600);
    // The empty last argument drops the user member, so the only address the session can take is
    // the one passed to signIn().
    supabase.answer(u"POST"_s, kPasswordGrant, {200, tokenReply(u"secret-access-2"_s, 3600, "")});
    ASSERT_TRUE(QCoro::waitFor(session->signIn(u"bob@shop.test"_s, kPassword)).ok());
    EXPECT_EQ(session->userEmail(), u"bob@shop.test"_s);
    EXPECT_EQ(stored(AuthKey::SupabaseUserEmail), u"bob@shop.test"_s);

    // The status is 200 but refresh_token is missing, so the reply fails as a decoding error.
    // Nothing of it may be stored: secret-x must not replace secret-access-2, nor eve's address
    // bob's.
    supabase.answer(u"POST"_s, kPasswordGrant, {200, R"({"access_token":"secret-x","expires_in":60})"});
    const auto broken = QCoro::waitFor(session->signIn(u"eve@shop.test"_s, kPassword));
    ASSERT_FALSE(broken.ok());
    EXPECT_TRUE(broken.failure().is(NetworkError::Kind::DecodingError));
    EXPECT_EQ(stored(AuthKey::SupabaseAccessToken), u"secret-access-2"_s) << "a failed sign-in keeps the session";
    EXPECT_EQ(session->userEmail(), u"bob@shop.test"_s);
}

TEST_F(SupabaseAuthServiceTest, ATokenCountsAsExpiredFromSixtySecondsBeforeItsExpiry)
{
    auto session = start();
    AuthService auth(*session);
    QSignalSpy authChanges(&auth, &AuthService::isAuthenticatedChanged);
    // 59 seconds already lie within the 60-second margin, so the token counts as expired from the
    // moment it arrives and no change is signalled.
    signedIn(*session, 59);
    EXPECT_FALSE(session->isAuthenticated());
    EXPECT_TRUE(authChanges.isEmpty());

    signedIn(*session, 61);
    EXPECT_TRUE(session->isAuthenticated());
    EXPECT_TRUE(auth.isAuthenticated());
    ASSERT_EQ(authChanges.size(), 1);
    EXPECT_EQ(authChanges[0][0], true);
    // The steps are milliseconds. Of the 61 seconds, 60.001 remain after the first step and the
    // token still counts; after the second exactly 60 remain and it does not. More than 60 seconds
    // must be left.
    clock.advance(999);
    EXPECT_TRUE(session->isAuthenticated());
    clock.advance(1);
    EXPECT_FALSE(session->isAuthenticated()) << "exactly 60 s before the expiry";
}

TEST_F(SupabaseAuthServiceTest, ConcurrentCallersShareOneRefreshAndItsToken)
{
    auto session = start();
    // 30 seconds is inside the margin, so the session has a token but the next validAccessToken()
    // has to refresh it.
    signedIn(*session, 30);
    // The final `true` makes the peer keep the reply until release(), which holds the refresh open
    // while the second caller joins.
    supabase.answer(u"POST"_s, kRefreshGrant, {200, tokenReply(u"secret-access-2"_s, 3600, ""), {}, 0, false, "application/json", {}, true});
    QSignalSpy refreshing(session.get(), &SupabaseAuthService::refreshingChanged);

    // A QCoro task starts running when it is called, so both callers are already waiting before
    // either is awaited below.
    auto first = session->validAccessToken();
    auto second = session->validAccessToken();
    ASSERT_TRUE(waitUntil([&] { return supabase.heldCount() == 1; }));
    EXPECT_TRUE(session->isRefreshing());
    supabase.release();
    const NetworkResult<QString> firstToken = QCoro::waitFor(std::move(first));
    const NetworkResult<QString> secondToken = QCoro::waitFor(std::move(second));

    EXPECT_EQ(firstToken.value(), u"secret-access-2"_s);
    EXPECT_EQ(secondToken.value(), u"secret-access-2"_s);
    const QList<FakeHttpPeer::Request> refreshes = sent(kRefreshGrant);
    // Two callers but a single request: the second waits for the first one's refresh instead of
    // sending the refresh token again.
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes[0].headerValues("apikey"), QList<QByteArray>{kAnonKey.toUtf8()});
    EXPECT_EQ(QJsonDocument::fromJson(refreshes[0].body).object(),
              (QJsonObject{{u"refresh_token"_s, u"secret-refresh-secret-access-1"_s}}));
    EXPECT_EQ(stored(AuthKey::SupabaseAccessToken), u"secret-access-2"_s);
    EXPECT_EQ(session->userEmail(), u"ann@shop.test"_s) << "a refresh without the address keeps it";
    EXPECT_EQ(stored(AuthKey::SupabaseUserEmail), u"ann@shop.test"_s);
    EXPECT_TRUE(session->isAuthenticated());
    EXPECT_FALSE(session->isRefreshing());
    // One signal when the refresh begins and one when it ends; the second caller adds none.
    EXPECT_EQ(refreshing.size(), 2);
}

// Two callers wait on one held refresh for each status. 500 and 429 may pass, so the tokens stay
// and a later call can try again; 400 and 401 mean the refresh token is refused, so the session
// and its stored entries go.
TEST_F(SupabaseAuthServiceTest, AFailedRefreshReachesEveryWaiterAndOnlyARefusalEndsTheSession)
{
    struct Case {
        int status;
        bool endsSession;
    };
    for (const Case c : {Case{500, false}, Case{429, false}, Case{400, true}, Case{401, true}}) {
        SCOPED_TRACE(c.status);
        auto session = start();
        signedIn(*session, 30);
        // The peer's request list runs through all four cases, so each case counts from its own
        // starting point.
        const qsizetype refreshesBefore = sent(kRefreshGrant).size();
        supabase.answer(u"POST"_s, kRefreshGrant, {c.status, R"({"msg":"no"})", {}, 0, false, "application/json", {}, true});

        auto first = session->validAccessToken();
        auto second = session->validAccessToken();
        ASSERT_TRUE(waitUntil([&] { return supabase.heldCount() == 1; }));
        supabase.release();
        const NetworkResult<QString> firstToken = QCoro::waitFor(std::move(first));
        const NetworkResult<QString> secondToken = QCoro::waitFor(std::move(second));
        ASSERT_FALSE(firstToken.ok());
        ASSERT_FALSE(secondToken.ok());
        EXPECT_EQ(*firstToken.failure().networkError(), *secondToken.failure().networkError());
        EXPECT_EQ(sent(kRefreshGrant).size(), refreshesBefore + 1);

        if (c.endsSession) {
            // Callers get Unauthorized for the 400 as well as for the 401, so they need to
            // recognise only one kind of failure as the end of a session.
            EXPECT_TRUE(firstToken.failure().is(NetworkError::Kind::Unauthorized))
                << "the session has ended; the refusal's body is the service's: "
                << failureText(firstToken.failure()).toStdString();
            EXPECT_TRUE(nothingStored());
            EXPECT_FALSE(session->accessToken());
            EXPECT_TRUE(QCoro::waitFor(session->validAccessToken()).failure().is(NetworkError::Kind::Unauthorized));
            EXPECT_EQ(sent(kRefreshGrant).size(), refreshesBefore + 1) << "no token is left to refresh";
        } else {
            EXPECT_EQ(stored(AuthKey::SupabaseAccessToken), u"secret-access-1"_s);
            EXPECT_EQ(stored(AuthKey::SupabaseRefreshToken), u"secret-refresh-secret-access-1"_s);
            EXPECT_EQ(session->accessToken(), u"secret-access-1"_s);
            // This answer replaces the failing one and is not held, so the same session recovers
            // without signing in again.
            supabase.answer(u"POST"_s, kRefreshGrant, {200, tokenReply(u"secret-access-3"_s, 3600)});
            EXPECT_EQ(QCoro::waitFor(session->validAccessToken()).value(), u"secret-access-3"_s);
            EXPECT_EQ(sent(kRefreshGrant).size(), refreshesBefore + 2) << "the next call asks again";
        }
    }
    EXPECT_EQ(reporter.reports.size(), 2) << "the 500 and the 400 are reported, 429 and 401 are not";
}

TEST_F(SupabaseAuthServiceTest, SignOutDuringARefreshLetsTheLateReplyStoreNothing)
{
    auto session = start();
    signedIn(*session, 30);
    supabase.answer(u"POST"_s, u"/auth/v1/logout"_s, {204, {}});
    supabase.answer(u"POST"_s, kRefreshGrant, {200, tokenReply(u"secret-access-2"_s, 3600), {}, 0, false, "application/json", {}, true});
    auto first = session->validAccessToken();
    auto second = session->validAccessToken();
    ASSERT_TRUE(waitUntil([&] { return supabase.heldCount() == 1; }));

    // Signing out finishes while the refresh reply is still held, so it does not wait for the
    // refresh. The logout carries the old access token, the only one the session has at that
    // point.
    QCoro::waitFor(session->signOut());
    const QList<FakeHttpPeer::Request> logouts = sent(u"/auth/v1/logout"_s);
    ASSERT_EQ(logouts.size(), 1);
    EXPECT_EQ(logouts[0].headerValues("Authorization"), QList<QByteArray>{"Bearer secret-access-1"});
    EXPECT_EQ(logouts[0].headerValues("apikey"), QList<QByteArray>{kAnonKey.toUtf8()});
    EXPECT_TRUE(nothingStored());

    // The reply now arrives with status 200 and valid tokens. It belongs to a session that has
    // ended, so the tokens are dropped and both waiters get Unauthorized; storing them would sign
    // the user in again.
    supabase.release();
    const NetworkResult<QString> firstToken = QCoro::waitFor(std::move(first));
    const NetworkResult<QString> secondToken = QCoro::waitFor(std::move(second));
    EXPECT_TRUE(firstToken.failure().is(NetworkError::Kind::Unauthorized));
    EXPECT_TRUE(secondToken.failure().is(NetworkError::Kind::Unauthorized));
    EXPECT_TRUE(nothingStored());
    EXPECT_FALSE(session->accessToken());
    EXPECT_FALSE(session->refreshToken());

    QCoro::waitFor(session->signOut());
    EXPECT_EQ(sent(u"/auth/v1/logout"_s).size(), 1) << "without an access token nothing is sent";
}

TEST_F(SupabaseAuthServiceTest, SignOutWithTheServiceDownStillForgetsTheSession)
{
    // Listening briefly obtains a free port from the system. Once closed, nothing accepts
    // connections there, so the logout request fails.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString downUrl = u"http://127.0.0.1:%1"_s.arg(closed.serverPort());
    closed.close();
    {
        auto session = start();
        signedIn(*session, 3600);
    }
    auto session = start(downUrl);
    ASSERT_TRUE(session->isAuthenticated());
    QCoro::waitFor(session->signOut());
    EXPECT_TRUE(nothingStored());
    EXPECT_FALSE(session->isAuthenticated());
}

// Registration takes two requests in order: the account is made at the backend, then the password
// grant goes to the authentication service. The second is sent only if the first reply decodes
// completely.
TEST_F(SupabaseAuthServiceTest, RegistrationGoesToTheBackendThenSignsIn)
{
    auto session = start();
    const QString registerPath = u"/api/v1/auth/register"_s;
    backend.answer(u"POST"_s, registerPath, {200, R"({"user_id":"8e4c7a54-1d0e-4c55-9a39-5b2d3c1e2f10","email":"ann@shop.test","display_name":"Ann","role":"user","status":"active"})"});
    supabase.answer(u"POST"_s, kPasswordGrant, {200, tokenReply(u"secret-access-1"_s, 3600)});
    ASSERT_TRUE(QCoro::waitFor(session->signUp(u"ann@shop.test"_s, kPassword, u"Ann"_s)).ok());

    QList<FakeHttpPeer::Request> registrations;
    // sent() looks only at the authentication peer, so the backend's requests are filtered here.
    for (const FakeHttpPeer::Request& request : backend.requests()) {
        if (request.path == registerPath)
            registrations.append(request);
    }
    ASSERT_EQ(registrations.size(), 1);
    // The body is compared as bytes, so the order of the members and the lack of spaces count too.
    EXPECT_EQ(registrations[0].body, "{\"email\":\"ann@shop.test\",\"password\":\"" + kPassword.toUtf8() + "\",\"display_name\":\"Ann\"}");
    EXPECT_TRUE(registrations[0].headerValues("apikey").isEmpty());
    EXPECT_TRUE(registrations[0].headerValues("Authorization").isEmpty());
    EXPECT_EQ(sent(kPasswordGrant).size(), 1);
    EXPECT_TRUE(session->isAuthenticated());
    // Unlike the first reply, this one has no status member. It fails to decode despite the 200,
    // and the number of password grants stays at one.
    backend.answer(u"POST"_s, registerPath, {200, R"({"user_id":"8e4c7a54-1d0e-4c55-9a39-5b2d3c1e2f10","email":"a","display_name":"A","role":"user"})"});
    const auto incomplete = QCoro::waitFor(session->signUp(u"cy@shop.test"_s, u"other-password"_s, u"Cy"_s));
    ASSERT_FALSE(incomplete.ok());
    EXPECT_TRUE(failureText(incomplete.failure()).startsWith(u"Decoding error: "_s));
    EXPECT_EQ(sent(kPasswordGrant).size(), 1) << "no sign-in follows a failed registration";
}

TEST_F(SupabaseAuthServiceTest, ResetPasswordAsksTheServiceForARecoveryMail)
{
    auto session = start();
    // The body is not JSON, yet the call succeeds: for a recovery request only the status of the
    // reply counts.
    supabase.answer(u"POST"_s, u"/auth/v1/recover"_s, {200, "not json"});
    EXPECT_TRUE(QCoro::waitFor(session->resetPassword(u"ann@shop.test"_s)).ok());
    const QList<FakeHttpPeer::Request> recoveries = sent(u"/auth/v1/recover"_s);
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_EQ(recoveries[0].headerValues("apikey"), QList<QByteArray>{kAnonKey.toUtf8()});
    EXPECT_EQ(QJsonDocument::fromJson(recoveries[0].body).object(), (QJsonObject{{u"email"_s, u"ann@shop.test"_s}}));

    // A refusal keeps its status code, so the caller can tell 422 from other failures, but no
    // error report is made.
    supabase.answer(u"POST"_s, u"/auth/v1/recover"_s, {422, "Unable to validate email address"});
    const auto refused = QCoro::waitFor(session->resetPassword(u"nobody"_s));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().networkError()->statusCode(), 422);
    EXPECT_TRUE(reporter.reports.isEmpty()) << "recovery failures are not reported";
}

TEST_F(SupabaseAuthServiceTest, AnUnconfiguredBuildOrAPlainRemoteAddressSendsNothing)
{
    // The first pair has a null address, which start() turns into the peer's own, so only the key
    // is missing. The second has the key but an empty address. Either gap alone must stop all
    // three calls.
    for (const auto& [url, key] : {std::pair{QString(), QString()}, std::pair{u""_s, kAnonKey}}) {
        auto session = start(url, key);
        for (auto outcome : {QCoro::waitFor(session->signIn(u"ann@shop.test"_s, kPassword)),
                             QCoro::waitFor(session->signUp(u"ann@shop.test"_s, kPassword, u"Ann"_s)),
                             QCoro::waitFor(session->resetPassword(u"ann@shop.test"_s))}) {
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(failureText(outcome.failure()), u"Sign-in is not configured in this build."_s);
        }
    }
    // The peer is listening and could be reached under this name, so the empty request list shows
    // that the session held the request back, not that the connection failed.
    auto plain = start(u"http://localhost:%1"_s.arg(supabase.port()));
    const auto refused = QCoro::waitFor(plain->signIn(u"ann@shop.test"_s, kPassword));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(failureText(refused.failure()),
              u"Not sent: http://localhost:%1 is not a secure (https://) address, and the request carries a "
              "password, token or key."_s.arg(supabase.port()));
    EXPECT_TRUE(supabase.requests().isEmpty());
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(SupabaseAuthServiceTest, ARegistrationToAPlainBackendElsewhereSendsNothing)
{
    // Another loopback address stands for a backend on another machine.
    QTcpServer plainBackend;
    ASSERT_TRUE(plainBackend.listen(QHostAddress(u"127.0.0.2"_s)));
    APISyncService::serverURLSetting().setValue(u"http://127.0.0.2:%1"_s.arg(plainBackend.serverPort()));
    auto session = start();
    // The sign-in answer is ready on purpose: if a grant did follow the failed registration, it
    // would succeed and show up in the peer's requests.
    supabase.answer(u"POST"_s, kPasswordGrant, {200, tokenReply(u"secret-access-1"_s, 3600)});

    const auto registered = QCoro::waitFor(session->signUp(u"ann@shop.test"_s, kPassword, u"Ann"_s));

    ASSERT_FALSE(registered.ok());
    EXPECT_TRUE(failureText(registered.failure()).startsWith(u"Not sent: http://127.0.0.2:"_s))
        << failureText(registered.failure()).toStdString();
    // Waits up to 200 ms for a connection. Not even an opened one is accepted here, which is
    // stricter than looking for a request.
    EXPECT_FALSE(plainBackend.waitForNewConnection(200)) << "the password never left";
    EXPECT_TRUE(supabase.requests().isEmpty()) << "no sign-in follows";
}

TEST_F(SupabaseAuthServiceTest, ATokenTheBackendRefusesIsRenewedOnceForEveryCallerRefusedWithIt)
{
    auto session = start();
    // By the clock this token is good for an hour, so only the backend's refusal, and not its
    // expiry, can cause the renewal.
    signedIn(*session, 3600);
    AuthService auth(*session);
    // Created after the sign-in, so that change is not counted among the two expected below.
    QSignalSpy authChanges(&auth, &AuthService::isAuthenticatedChanged);
    supabase.answer(u"POST"_s, kRefreshGrant,
                    {200, tokenReply(u"secret-access-2"_s, 3600), {}, 0, false, "application/json", {}, true});

    std::vector<QCoro::Task<NetworkResult<QString>>> renewals;
    for (int caller = 0; caller < 3; ++caller)
        renewals.push_back(session->renewRefusedToken(u"secret-access-1"_s));
    ASSERT_TRUE(waitUntil([&] { return supabase.heldCount() == 1; }));
    EXPECT_FALSE(session->isAuthenticated()) << "the refused token is set aside at once";
    // The access token leaves the keychain at once, while the refresh token has to stay, because
    // the renewal under way still depends on it.
    EXPECT_EQ(stored(AuthKey::SupabaseAccessToken), std::nullopt);
    EXPECT_EQ(stored(AuthKey::SupabaseRefreshToken), u"secret-refresh-secret-access-1"_s);
    supabase.release();
    // Awaiting consumes a task, so each one is moved out of the vector.
    for (QCoro::Task<NetworkResult<QString>>& renewal : renewals)
        EXPECT_EQ(QCoro::waitFor(std::move(renewal)).value(), u"secret-access-2"_s);

    EXPECT_EQ(sent(kRefreshGrant).size(), 1);
    EXPECT_EQ(stored(AuthKey::SupabaseAccessToken), u"secret-access-2"_s);
    EXPECT_TRUE(session->isAuthenticated());
    EXPECT_EQ(authChanges.size(), 2) << "out while renewing, in again";
    // A refusal that arrives after the renewal keeps the new token.
    EXPECT_EQ(QCoro::waitFor(session->renewRefusedToken(u"secret-access-1"_s)).value(), u"secret-access-2"_s);
    EXPECT_EQ(sent(kRefreshGrant).size(), 1);

    // The refused token is now the current one, so a new refresh is sent. Its 400 ends the session
    // and clears every stored entry.
    supabase.answer(u"POST"_s, kRefreshGrant,
                    {400, R"({"error":"invalid_grant","error_description":"Invalid Refresh Token"})"});
    const NetworkResult<QString> ended = QCoro::waitFor(session->renewRefusedToken(u"secret-access-2"_s));
    EXPECT_TRUE(ended.failure().is(NetworkError::Kind::Unauthorized));
    EXPECT_TRUE(nothingStored());
}

TEST_F(SupabaseAuthServiceTest, AStartWithAnExpiredStoredSessionRefreshesOnce)
{
    struct Case {
        const char* name;
        QString expiry;
    };
    // 1767225000 lies 600 seconds before the sign-in time, so that token has run out. An expiry
    // that cannot be read as a number is treated in the same way and does not make the token valid
    // for ever.
    for (const Case& c : {Case{"expired", u"1767225000.0"_s}, Case{"unreadable", u"soon"_s}}) {
        SCOPED_TRACE(c.name);
        keychain.save(AuthKey::SupabaseAccessToken, u"secret-old"_s);
        keychain.save(AuthKey::SupabaseRefreshToken, u"secret-refresh-old"_s);
        keychain.save(AuthKey::SupabaseTokenExpiry, c.expiry);
        const qsizetype refreshesBefore = sent(kRefreshGrant).size();
        supabase.answer(u"POST"_s, kRefreshGrant, {200, tokenReply(u"secret-access-2"_s, 3600)});

        auto session = start();
        EXPECT_FALSE(session->isAuthenticated());
        // Comparing all requests with the number of refreshes works because this test never signs
        // in: refreshes are the only requests the peer sees.
        EXPECT_EQ(supabase.requests().size(), refreshesBefore) << "restoring sends nothing";
        QCoro::waitFor(session->resumeSession());
        EXPECT_EQ(sent(kRefreshGrant).size(), refreshesBefore + 1);
        EXPECT_TRUE(session->isAuthenticated());
        // The token just received has an hour left, so resuming a second time sends nothing.
        QCoro::waitFor(session->resumeSession());
        EXPECT_EQ(sent(kRefreshGrant).size(), refreshesBefore + 1);
    }
}
