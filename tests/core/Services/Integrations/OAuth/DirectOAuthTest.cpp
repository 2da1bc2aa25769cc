/*
 * Drives IntegrationService's direct OAuth connection for Google, Square and Shopify against fake
 * providers and a scripted browser. Connecting opens a consent page, the script in browser.consent
 * turns that page into a redirect query, and the loopback listener receives it before the code is
 * exchanged and the tokens land in the keychain. A test must therefore set the script before it
 * connects; without one the attempt keeps waiting. The checks cover the page's parameters, the
 * exchange request, the stored tokens and the answer the browser window gets. After each test the
 * collected log lines are searched for secrets.
 */
#include "Platform/NumberText.h"
#include "Platform/UuidText.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/OAuth/LoopbackAuthServer.h"

#include "../IntegrationBackendFixture.h"
#include "CategoryLog.h"
#include "LoopbackBrowser.h"
#include "RecordingOpener.h"
#include "WaitUntil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kShop = "demo-shop.myshopify.com";
constexpr const char* kShopifyKey = "shopify-client-id";
// Used both to sign the scripted redirect and as the app secret in the keychain. The signature
// check passes only while the two agree.
constexpr const char* kShopifySecret = "shpss_direct_secret";

// The consent scripts use this to echo the page's own state, challenge and redirect address, which
// differ from one attempt to the next.
QString pageItem(const QUrl& page, const char* name)
{
    return LoopbackBrowser::queryItem(page, QLatin1String(name));
}

// Gives each test its own service, fake providers and browser, with direct mode on and Google's
// credentials in place. Shopify and Square need useShopify() or useSquare() first.
class DirectOAuthTest : public ::testing::Test, protected IntegrationBackendFixture {
protected:
    DirectOAuthTest()
    {
        IntegrationService::directOAuthSetting().setValue(true);
        DevCredentials::googleClientIdSetting().setValue(QLatin1String(FakeGoogleOAuth::kClientId));
        // The client id is a plain setting while its secret sits in the keychain, so a test can
        // remove the secret alone.
        keychain.setProviderToken(u"dev.google"_s, u"clientSecret"_s, QLatin1String(FakeGoogleOAuth::kClientSecret));
    }

    // Nothing that proves or grants access reaches a log line.
    void TearDown() override
    {
        // Some entries are only prefixes, such as "ya29." or "EAAA". As the check looks for them
        // anywhere in a line, they catch whatever token begins that way.
        QStringList secrets{QLatin1String(FakeGoogleOAuth::kClientSecret), u"4/0Ab-code"_s, u"ya29."_s, u"1//"_s,
                            QLatin1String(kShopifySecret), QLatin1String(FakeShopify::kToken), u"sq0cgp-code"_s,
                            u"EAAA"_s, u"EQAA"_s, QLatin1String(FakeSquareOAuth::kAppSecret)};
        // Verifiers are not known beforehand, so they are read back from the token requests the
        // fake received.
        for (const Request& request : google.requests())
            secrets.append(QUrlQuery(QString::fromUtf8(request.body)).queryItemValue(u"code_verifier"_s));
        // A request without a verifier adds an empty string, and each line contains the empty
        // string, so leaving it in would fail the check on harmless lines.
        secrets.removeAll(QString());
        for (const QString& line : log.allLines()) {
            for (const QString& secret : std::as_const(secrets))
                EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
    }

    // The consent page of Google grants a code and sends the browser back.
    void consentAtGoogle()
    {
        // Registers the code together with the page's challenge and redirect address before the
        // redirect goes out, so the fake knows the code when the exchange asks for it. In the
        // query the code is percent-encoded: 4%2F0Ab-code decodes to 4/0Ab-code.
        browser.consent = [this](const QUrl& page) -> std::optional<QString> {
            google.authorize(u"4/0Ab-code"_s, pageItem(page, "code_challenge"), pageItem(page, "redirect_uri"));
            return u"state="_s + pageItem(page, "state")
                   + u"&code=4%2F0Ab-code&scope=https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fspreadsheets"_s;
        };
    }

    void useShopify()
    {
        DevCredentials::shopifyShopDomainSetting().setValue(QLatin1String(kShop));
        keychain.setProviderToken(u"dev.shopify"_s, u"apiKey"_s, QLatin1String(kShopifyKey));
        keychain.setProviderToken(u"dev.shopify"_s, u"apiSecret"_s, QLatin1String(kShopifySecret));
        // The fake must know the same key, secret and code that the service and the scripted
        // redirect use, or the exchange is refused.
        shopify.setOAuthApp(QLatin1String(kShopifyKey), QLatin1String(kShopifySecret), u"shopify-code"_s);
    }

    // Shopify's redirect, signed with the app's secret as Shopify signs it.
    void consentAtShopify(const QString& shop)
    {
        // The shop is captured by value, because the script runs during a later connect, when the
        // parameter no longer exists.
        browser.consent = [shop](const QUrl& page) -> std::optional<QString> {
            // QMap iterates in key order, which the signature depends on: the signed text runs
            // code, host, shop, state, timestamp, joined as code=shopify-code&host=... and so on.
            QMap<QString, QString> params{{u"code"_s, u"shopify-code"_s},
                                          {u"host"_s, u"YWRtaW4uc2hvcGlmeS5jb20vc3RvcmUvZGVtbw"_s},
                                          {u"shop"_s, shop},
                                          {u"state"_s, pageItem(page, "state")},
                                          {u"timestamp"_s, u"1772355600"_s}};
            QStringList pieces;
            for (auto param = params.cbegin(); param != params.cend(); ++param)
                pieces.append(param.key() + u'=' + param.value());
            // The signature covers the raw values. Percent-encoding comes afterwards and only for
            // transport, so the receiver has to decode before it checks.
            const QString hmac = QString::fromLatin1(
                QMessageAuthenticationCode::hash(pieces.join(u'&').toUtf8(), QByteArray(kShopifySecret),
                                                 QCryptographicHash::Sha256)
                    .toHex());
            QUrlQuery query;
            for (auto param = params.cbegin(); param != params.cend(); ++param)
                query.addQueryItem(param.key(), QString::fromLatin1(QUrl::toPercentEncoding(param.value())));
            // Added after the signed text was built, since the signature cannot be part of its own
            // message.
            query.addQueryItem(u"hmac"_s, hmac);
            return query.query(QUrl::FullyEncoded);
        };
    }

    void useSquare()
    {
        // Stored under the sandbox's name, matching the sandbox fake that the consent script and
        // the checks use.
        keychain.setProviderToken(u"dev.square.sandbox"_s, u"appId"_s, QLatin1String(FakeSquareOAuth::kAppId));
        keychain.setProviderToken(u"dev.square.sandbox"_s, u"appSecret"_s, QLatin1String(FakeSquareOAuth::kAppSecret));
    }

    // Square's permission page grants a code for the page's challenge.
    void consentAtSquare()
    {
        // As with Google, the code is tied to this page's challenge and redirect address, so it
        // fits only the attempt that opened the page.
        browser.consent = [this](const QUrl& page) -> std::optional<QString> {
            squareSandbox.authorize(u"sq0cgp-code"_s, pageItem(page, "code_challenge"), pageItem(page, "redirect_uri"));
            return u"code=sq0cgp-code&response_type=code&state="_s + pageItem(page, "state");
        };
    }

    std::optional<QString> connectGoogle() { return connect(*service, u"google"_s); }

    std::optional<QString> connect(IntegrationService& integrations, const QString& provider)
    {
        // Clears what an earlier attempt left behind, so the returned message belongs to this one.
        integrations.setErrorMessage(std::nullopt);
        // In direct mode the service opens the browser itself, so the result is empty on success
        // and on failure alike and cannot tell them apart.
        EXPECT_FALSE(QCoro::waitFor(integrations.connectURL(provider))) << "direct mode gives no address";
        return integrations.errorMessage();
    }

    // Lives as long as the fixture, so TearDown can still read what the whole test logged.
    CategoryLog log{"com.marrowindgear.quenbridge.IntegrationService"};
    LoopbackBrowser browser;
    // Holds on to the browser, so it must be declared after it: it is then built later and
    // destroyed first.
    ScopedOpener opener{browser};
};

// Follows one successful attempt through its stages: the consent page, the token request, the
// stored tokens, the toast and the closing page in the browser.
TEST_F(DirectOAuthTest, GoogleConnectsThroughTheLoopbackWithPkceAndItsClientSecret)
{
    consentAtGoogle();
    QSignalSpy toasts(service.get(), &IntegrationService::successToast);
    EXPECT_EQ(connectGoogle().value_or(u"<none>"_s), u"<none>"_s);

    ASSERT_EQ(browser.opened.size(), 1);
    const QUrl page = browser.opened.first();
    EXPECT_EQ(page.toString(QUrl::RemoveQuery), u"https://accounts.google.com/o/oauth2/v2/auth"_s);
    QStringList names;
    for (const auto& [name, value] : QUrlQuery(page).queryItems())
        names.append(name);
    // Compares the whole list in order, so an extra parameter, such as the client secret, would
    // fail as surely as a missing one.
    EXPECT_EQ(names, QStringList({u"client_id"_s, u"redirect_uri"_s, u"response_type"_s, u"scope"_s,
                                  u"access_type"_s, u"prompt"_s, u"state"_s, u"code_challenge"_s,
                                  u"code_challenge_method"_s}));
    EXPECT_EQ(pageItem(page, "scope"), u"https://www.googleapis.com/auth/spreadsheets"_s);
    EXPECT_TRUE(pageItem(page, "redirect_uri").startsWith(u"http://127.0.0.1:"_s));
    EXPECT_EQ(pageItem(page, "code_challenge_method"), u"S256"_s);
    // The state is a UUID the service chose; the redirect must bring it back to be accepted.
    EXPECT_TRUE(UuidText::parse(pageItem(page, "state")));

    ASSERT_EQ(google.requests().size(), 1);
    const QUrlQuery form(QString::fromUtf8(google.requests().first().body));
    EXPECT_EQ(form.queryItemValue(u"grant_type"_s), u"authorization_code"_s);
    // The address is percent-encoded inside the form body, so it is fully decoded before it is
    // compared with the page's value.
    EXPECT_EQ(form.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded), pageItem(page, "redirect_uri"));
    const QString verifier = form.queryItemValue(u"code_verifier"_s);
    // PKCE allows 43 to 128 characters, so 86 is within the range.
    EXPECT_EQ(verifier.size(), 86);
    // Hashing the verifier that was sent must give the challenge shown on the page; this is the
    // link a provider checks before it gives tokens.
    EXPECT_EQ(IntegrationService::generateCodeChallenge(verifier), pageItem(page, "code_challenge"));
    EXPECT_EQ(form.queryItemValue(u"client_secret"_s), QLatin1String(FakeGoogleOAuth::kClientSecret));

    EXPECT_EQ(token("google", "accessToken"), u"ya29.granted-4/0Ab-code"_s);
    EXPECT_EQ(token("google", "refreshToken"), u"1//granted-4/0Ab-code"_s);
    // The expiry is an absolute time, not the lifetime Google sent: 1772355600 + 3599 gives
    // 1772359199.
    EXPECT_EQ(token("google", "expiresAt"), NumberText::shortest(1'772'355'600.0 + 3599));
    EXPECT_TRUE(service->googleConnected());
    // The verifier serves one exchange and is gone once the connection stands.
    EXPECT_FALSE(access.codeVerifier(u"google"_s));
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().at(0).toString(), u"Google connected via direct OAuth"_s);
    EXPECT_EQ(toasts.first().at(1).toString(), u"checkmark.circle.fill"_s);
    ASSERT_EQ(browser.visits().size(), 1);
    // The connect can return before the browser's socket has closed, so the answer is compared
    // only once it is complete.
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return browser.visits().first()->closed; }));
    EXPECT_EQ(browser.visits().first()->answer, LoopbackAuthServer::successAnswer());
    EXPECT_TRUE(browser.visits().first()->answer.contains("Connected — you can close this window"));
}

// Both failures come before the browser opens: first the missing secret, then a port that another
// server holds.
TEST_F(DirectOAuthTest, AMissingSecretOrTakenPortFailsBeforeAnyToken)
{
    keychain.clearProviderTokens(u"dev.google"_s);
    EXPECT_EQ(connectGoogle().value_or(u"<none>"_s),
              u"Direct OAuth failed: Missing credentials: Google Client ID and Secret required"_s);
    EXPECT_TRUE(browser.opened.isEmpty());
    // The attempt stopped before a state was stored, so nothing is left that a late redirect could
    // match.
    EXPECT_FALSE(access.stateNonce(u"google"_s));

    // Put back so that in the second half the port is the only thing that can fail.
    keychain.setProviderToken(u"dev.google"_s, u"clientSecret"_s, QLatin1String(FakeGoogleOAuth::kClientSecret));
    // Keeps listening until the test ends, so the service's attempt to bind the same port must
    // fail.
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost));
    const std::unique_ptr<IntegrationService> fixedPort = makeService(occupant.serverPort());
    EXPECT_EQ(connect(*fixedPort, u"google"_s).value_or(u"<none>"_s),
              u"Direct OAuth failed: OAuth server error: Could not bind to port "_s
                  + QString::number(occupant.serverPort()));
    EXPECT_TRUE(browser.opened.isEmpty());
}

// No consent script is set, so the page opens but no redirect follows, and the 200 millisecond
// limit ends the wait.
TEST_F(DirectOAuthTest, NoRedirectWithinTheWaitTimesOut)
{
    const std::unique_ptr<IntegrationService> impatient = makeService(0, std::chrono::milliseconds(200));
    EXPECT_EQ(connect(*impatient, u"google"_s).value_or(u"<none>"_s),
              u"Direct OAuth failed: OAuth server error: OAuth callback timed out"_s);
    // Shows that the page had been opened, so the time ran out while waiting for the redirect and
    // not before.
    EXPECT_EQ(browser.opened.size(), 1);
}

// Three connections reach the listener before the real redirect: one that sends nothing, a POST
// and a request for another path. None of them may use up the attempt.
TEST_F(DirectOAuthTest, StrangersOnTheLoopbackNeitherDelayNorEndTheWait)
{
    const auto grant = [this](const QUrl& page) -> std::optional<QString> {
        // The listener's port is known only from the page's redirect address.
        const quint16 port = quint16(QUrl(pageItem(page, "redirect_uri")).port());
        browser.send(port, {});
        browser.send(port, "POST /?code=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        browser.send(port, "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        google.authorize(u"4/0Ab-code"_s, pageItem(page, "code_challenge"), pageItem(page, "redirect_uri"));
        // The browser sends the returned query as the last visit, after the three above, so visits
        // 0 to 2 are the strangers and visit 3 is the redirect.
        return u"code=4%2F0Ab-code&state="_s + pageItem(page, "state");
    };
    browser.consent = grant;
    EXPECT_EQ(connectGoogle().value_or(u"<none>"_s), u"<none>"_s);
    EXPECT_TRUE(service->googleConnected());
    ASSERT_EQ(browser.visits().size(), 4);
    // The POST carries a code parameter but is still refused, so its query is not taken for a
    // redirect.
    EXPECT_EQ(browser.visits().at(1)->answer, "HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(browser.visits().at(2)->answer, LoopbackAuthServer::notFoundAnswer());
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return browser.visits().at(3)->closed; }));
    EXPECT_EQ(browser.visits().at(3)->answer, LoopbackAuthServer::successAnswer());
    // Checked after the real redirect was answered, which shows that the open, silent connection
    // did not hold up the others.
    EXPECT_TRUE(browser.visits().at(0)->answer.isEmpty()) << "the silent client is never answered";
}

// Two Connects at once, the first window finished first: its redirect is
// told to use the newest window, and the newest attempt connects.
TEST_F(DirectOAuthTest, ASecondAttemptEndsTheFirstSilentlyAndTheNewestConnects)
{
    // Finds a free port and releases it again. Both attempts need one known port, so that the old
    // window's redirect reaches the listener of the new attempt.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 registered = probe.serverPort();
    probe.close();
    const std::unique_ptr<IntegrationService> fixedPort = makeService(registered);

    // A QCoro task starts running at the call, so the page is already open on the next line. No
    // script is set yet, which leaves this attempt waiting.
    QCoro::Task<std::optional<QUrl>> first = fixedPort->connectURL(u"google"_s);
    ASSERT_EQ(browser.opened.size(), 1) << "the first attempt waits on its consent page";
    const QString firstState = pageItem(browser.opened.at(0), "state");
    std::shared_ptr<LoopbackBrowser::Visit> firstWindow;
    // Runs while the second attempt opens its page. It sends the old window's redirect first, with
    // the first attempt's state, and only then lets the new one through.
    browser.consent = [&](const QUrl& page) -> std::optional<QString> {
        firstWindow = browser.send(registered, LoopbackBrowser::redirectRequest(
                                                   registered, u"code=4%2F0Ab-old&state="_s + firstState));
        google.authorize(u"4/0Ab-code"_s, pageItem(page, "code_challenge"), pageItem(page, "redirect_uri"));
        return u"state="_s + pageItem(page, "state") + u"&code=4%2F0Ab-code"_s;
    };
    EXPECT_EQ(connect(*fixedPort, u"google"_s).value_or(u"<none>"_s), u"<none>"_s);
    EXPECT_TRUE(fixedPort->googleConnected());
    // The second page names the same port, so the new attempt took over the address that the first
    // was waiting on.
    EXPECT_EQ(pageItem(browser.opened.at(1), "redirect_uri"), u"http://127.0.0.1:"_s + QString::number(registered));
    ASSERT_TRUE(firstWindow);
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return firstWindow->closed; }));
    EXPECT_EQ(firstWindow->answer, LoopbackAuthServer::replacedAnswer());
    // The first task must still finish: being replaced ends it with no address instead of leaving
    // it suspended.
    EXPECT_FALSE(QCoro::waitFor(std::move(first)));
    EXPECT_FALSE(fixedPort->errorMessage()) << "the replaced attempt says nothing";
}

// Any web page can send the loopback port a redirect: one without this
// attempt's state gets a failure page and the Connect goes on waiting,
// until the provider's own redirect connects.
TEST_F(DirectOAuthTest, AForgedRedirectLeavesTheConnectWaitingAndTheRealOneConnects)
{
    QList<std::shared_ptr<LoopbackBrowser::Visit>> forged;
    browser.consent = [&](const QUrl& page) -> std::optional<QString> {
        const quint16 port = quint16(QUrl(pageItem(page, "redirect_uri")).port());
        // One query has a code with a wrong state, one an error without a state and one an error
        // with a wrong state. The error cases matter because an error accepted without its state
        // would end the wait.
        for (const QString& query : {u"code=4%2F0Ab-evil&state=forged"_s, u"error=access_denied"_s,
                                     u"error=access_denied&state=forged"_s})
            forged.append(browser.send(port, LoopbackBrowser::redirectRequest(port, query)));
        // The genuine grant is registered after the forged requests were sent, so the connect has
        // to get past them.
        google.authorize(u"4/0Ab-code"_s, pageItem(page, "code_challenge"), pageItem(page, "redirect_uri"));
        return u"state="_s + pageItem(page, "state") + u"&code=4%2F0Ab-code"_s;
    };
    EXPECT_EQ(connectGoogle().value_or(u"<none>"_s), u"<none>"_s);
    EXPECT_TRUE(service->googleConnected());
    ASSERT_EQ(forged.size(), 3);
    for (const std::shared_ptr<LoopbackBrowser::Visit>& visit : std::as_const(forged)) {
        ASSERT_TRUE(TestWaiting::waitUntil([&] { return visit->closed; }));
        EXPECT_EQ(visit->answer, LoopbackAuthServer::failureAnswer(
                                     u"the request did not come from the connection Quenbridge is waiting for"_s))
            << visit->sent.toStdString();
    }
    // The script's own redirect goes out after the forged ones, so it is the last visit.
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return browser.visits().last()->closed; }));
    EXPECT_EQ(browser.visits().last()->answer, LoopbackAuthServer::successAnswer());
}

// Square's exchange differs from Google's: it is sent as JSON, holds no client secret, and its
// expiry times are stored as the text Square returned instead of being computed.
TEST_F(DirectOAuthTest, SquareExchangesItsVerifierAsJsonAndKeepsEveryToken)
{
    useSquare();
    squareSandbox.setTokenReply(
        R"({"access_token":"EAAAdirect","token_type":"bearer","expires_at":"2026-03-31T09:00:00Z",)"
        R"("merchant_id":"MLDIRECT","refresh_token":"EQAAdirect","short_lived":false,)"
        R"("refresh_token_expires_at":"2026-05-30T09:00:00Z"})");
    consentAtSquare();

    EXPECT_EQ(connect(*service, u"square"_s).value_or(u"<none>"_s), u"<none>"_s);
    const QUrl page = browser.opened.first();
    EXPECT_EQ(page.toString(QUrl::RemoveQuery), squareSandbox.baseUrl() + u"/oauth2/authorize"_s);
    EXPECT_EQ(QUrlQuery(page).queryItems().size(), 7);
    EXPECT_EQ(pageItem(page, "scope"), u"ITEMS_READ ITEMS_WRITE INVENTORY_READ INVENTORY_WRITE MERCHANT_PROFILE_READ"_s);
    const QJsonObject sent = QJsonDocument::fromJson(squareSandbox.requests().first().body).object();
    // useSquare() did store an app secret, so its absence here shows that the exchange relies on
    // the verifier instead.
    EXPECT_FALSE(sent.contains(u"client_secret"_s));
    // The address must equal the one on the page, as the code was granted for that address.
    EXPECT_EQ(sent.value(u"redirect_uri"_s).toString(), pageItem(page, "redirect_uri"));
    EXPECT_EQ(token("square", "accessToken"), u"EAAAdirect"_s);
    EXPECT_EQ(token("square", "merchantId"), u"MLDIRECT"_s);
    EXPECT_EQ(token("square", "expiresAt"), u"2026-03-31T09:00:00Z"_s);
    EXPECT_EQ(token("square", "refreshTokenExpiresAt"), u"2026-05-30T09:00:00Z"_s);
    EXPECT_TRUE(service->squareConnected());
}

// Square refuses a code it never gave, and any request while it
// rate-limits the application.
TEST_F(DirectOAuthTest, ARefusedSquareExchangeConnectsNothing)
{
    useSquare();
    // The state is right but the code was never registered with the fake, so the redirect is
    // accepted and the failure comes from the exchange.
    const auto forgedCode = [this] {
        browser.consent = [](const QUrl& page) -> std::optional<QString> {
            return u"code=sq0cgp-forged&state="_s + pageItem(page, "state");
        };
    };
    // Here the code is good; the next request is refused for its rate, which must give a different
    // message from a bad code.
    const auto rateLimited = [this] {
        consentAtSquare();
        squareSandbox.rateLimitNext();
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        QString failure;
    };
    const QList<Case> cases = {
        {"unknown code", forgedCode, u"Direct OAuth failed: Unauthorized — session expired or credentials invalid"_s},
        {"rate limited", rateLimited, u"Direct OAuth failed: Rate limited, please try again later"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the script anew for each case, so nothing carries over from the case before.
        c.before();
        EXPECT_EQ(connect(*service, u"square"_s).value_or(u"<none>"_s), c.failure);
        EXPECT_EQ(token("square", "accessToken"), u"<none>"_s);
        EXPECT_EQ(token("square", "merchantId"), u"<none>"_s);
        EXPECT_FALSE(service->squareConnected());
    }
    EXPECT_EQ(squareSandbox.tokensGiven(), 0);
}

// Three attempts: a foreign shop in the redirect, the right shop, and a configured domain that is
// not a bare host name.
TEST_F(DirectOAuthTest, ShopifyConnectsOnlyWithItsSignatureAndItsOwnShopHost)
{
    useShopify();
    // The redirect is signed with the right secret, so it is the host name and not the signature
    // that gets it refused.
    consentAtShopify(u"evil.com"_s);
    EXPECT_EQ(connect(*service, u"shopify"_s).value_or(u"<none>"_s),
              u"Direct OAuth failed: Token exchange failed: Invalid shop hostname: evil.com"_s);
    EXPECT_EQ(token("shopify", "accessToken"), u"<none>"_s);

    consentAtShopify(QLatin1String(kShop));
    EXPECT_EQ(connect(*service, u"shopify"_s).value_or(u"<none>"_s), u"<none>"_s);
    // The refused attempt opened a page too, so the successful one is the last.
    const QUrl page = browser.opened.last();
    EXPECT_EQ(page.toString(QUrl::RemoveQuery), shopify.baseUrl() + u"/admin/oauth/authorize"_s);
    EXPECT_EQ(QUrlQuery(page).queryItems().size(), 4);
    EXPECT_EQ(token("shopify", "accessToken"), QLatin1String(FakeShopify::kToken));
    EXPECT_TRUE(service->shopifyConnected());

    // With a path and a query in the domain, the text added behind it would no longer form the
    // intended address. It is refused while the page address is being built, before the browser
    // opens.
    DevCredentials::shopifyShopDomainSetting().setValue(u"demo.example.com/admin?x="_s);
    // Emptied so that the check below speaks for this attempt alone.
    browser.opened.clear();
    EXPECT_EQ(connect(*service, u"shopify"_s).value_or(u"<none>"_s),
              u"Direct OAuth failed: Missing credentials: Invalid shop URL"_s);
    EXPECT_TRUE(browser.opened.isEmpty());
}

}

// The wait is an hour long here: each attempt ends on the redirect itself,
// and the browser's page says why it failed, in text, never as markup.
TEST_F(DirectOAuthTest, ARefusedOrDeclinedRedirectEndsTheWaitAtOnceAndTheBrowserPageSaysWhy)
{
    const std::unique_ptr<IntegrationService> patient = makeService(0, std::chrono::hours(1));
    // The order matters: useShopify() stores the matching secret, which is then overwritten. The
    // redirect is still signed with the old one, so the service computes a different signature.
    const auto badSignature = [this] {
        useShopify();
        consentAtShopify(QLatin1String(kShop));
        keychain.setProviderToken(u"dev.shopify"_s, u"apiSecret"_s, u"another-secret"_s);
        return u"shopify"_s;
    };
    // Builds the step for one error value, which the caller passes already percent-encoded. The
    // state is the right one, so the listener accepts the redirect as an answer to this attempt.
    const auto refusedWith = [this](const QString& error) {
        return [this, error] {
            browser.consent = [error](const QUrl& page) -> std::optional<QString> {
                return u"error="_s + error + u"&state="_s + pageItem(page, "state");
            };
            return u"google"_s;
        };
    };
    // arrange prepares the browser and keychain and returns the provider to connect; reason is the
    // text that both the error message and the browser page must carry.
    struct Case {
        const char* name;
        std::function<QString()> arrange;
        QString reason;
    };
    const QList<Case> cases{
        {"bad HMAC", badSignature, u"Token exchange failed: Shopify HMAC validation failed — callback may be forged"_s},
        {"declined", refusedWith(u"access_denied"_s), u"Authorization was declined (access_denied)"_s},
        {"markup", refusedWith(u"%3Cb%3Edenied%3C%2Fb%3E"_s), u"Authorization was declined (<b>denied</b>)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString provider = c.arrange();
        // One browser serves all the cases, so visits are counted from here on.
        const qsizetype visited = browser.visits().size();
        EXPECT_EQ(connect(*patient, provider).value_or(u"<none>"_s), u"Direct OAuth failed: "_s + c.reason);
        ASSERT_EQ(browser.visits().size(), visited + 1);
        const std::shared_ptr<LoopbackBrowser::Visit> visit = browser.visits().last();
        ASSERT_TRUE(TestWaiting::waitUntil([&] { return visit->closed; }));
        EXPECT_EQ(visit->answer, LoopbackAuthServer::failureAnswer(c.reason));
        // The reason appears escaped: <b>denied</b> reaches the page as &lt;b&gt;denied&lt;/b&gt;.
        EXPECT_TRUE(visit->answer.contains(u"Authorization failed: "_s.append(c.reason).toHtmlEscaped().toUtf8()));
        EXPECT_FALSE(visit->answer.contains("<b>"));
        EXPECT_EQ(token(provider.toLatin1().constData(), "accessToken"), u"<none>"_s);
    }
    EXPECT_TRUE(google.requests().isEmpty()) << "no code was exchanged";
}
