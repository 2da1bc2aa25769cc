/*
 * Checks when a stored Google or Square access token is renewed, what a renewal changes in the
 * keychain, and which token the caller gets when it fails. Each test stores a connection with a
 * chosen expiry, calls the refresh through the shared access object and counts the requests at the
 * fake provider. Due times are measured against a fixed clock, so limits can be tested to the
 * second. A failed renewal is not an error for the caller: it gets the stored token, and the next
 * call asks again.
 */
#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"

#include "../IntegrationBackendFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets up direct mode with developer credentials for both providers. The fakes accept only refresh
// tokens granted to them, so a test provokes a refusal by storing another one.
class IntegrationTokenRefreshTest : public ::testing::Test, protected IntegrationBackendFixture {
protected:
    IntegrationTokenRefreshTest()
    {
        IntegrationService::directOAuthSetting().setValue(true);
        DevCredentials::googleClientIdSetting().setValue(QLatin1String(FakeGoogleOAuth::kClientId));
        keychain.setProviderToken(u"dev.google"_s, u"clientSecret"_s, QLatin1String(FakeGoogleOAuth::kClientSecret));
        // Only the app id is stored for Square, no secret, and the renewals below succeed with
        // that.
        keychain.setProviderToken(u"dev.square.sandbox"_s, u"appId"_s, QLatin1String(FakeSquareOAuth::kAppId));
        google.grant(u"1//google-refresh"_s);
        squareSandbox.grant(u"EQAA-refresh"_s);
    }

    // A Google connection whose token expires at `expiresAt`, none to leave it out.
    void storeGoogle(const std::optional<QString>& expiresAt, const QString& refreshToken = u"1//google-refresh"_s)
    {
        // Clears first, so that leaving out the expiry really means a missing entry and not the
        // one from an earlier case.
        keychain.clearProviderTokens(u"google"_s);
        keychain.setProviderToken(u"google"_s, u"accessToken"_s, u"ya29.stored"_s);
        keychain.setProviderToken(u"google"_s, u"refreshToken"_s, refreshToken);
        if (expiresAt)
            keychain.setProviderToken(u"google"_s, u"expiresAt"_s, *expiresAt);
    }

    void storeSquare(const QString& expiresAt)
    {
        keychain.clearProviderTokens(u"square"_s);
        keychain.setProviderToken(u"square"_s, u"accessToken"_s, u"EAAA-stored"_s);
        keychain.setProviderToken(u"square"_s, u"refreshToken"_s, u"EQAA-refresh"_s);
        // Set apart from the merchant in the fake's reply, so a test can see whether a renewal
        // overwrites it.
        keychain.setProviderToken(u"square"_s, u"merchantId"_s, u"M1"_s);
        keychain.setProviderToken(u"square"_s, u"expiresAt"_s, expiresAt);
    }

    // Seconds from the fixed now, as Google's expiry is kept.
    QString googleExpiryIn(qint64 seconds) const
    {
        // Written as a decimal number of seconds: with the clock at 1772355600, an offset of 300
        // gives "1772355900.0".
        return QString::number(Clock::now().toSecsSinceEpoch() + seconds) + u".0";
    }

    std::optional<QString> refreshGoogle() { return QCoro::waitFor(access.refreshGoogleTokenIfNeeded()); }
    std::optional<QString> refreshSquare() { return QCoro::waitFor(access.refreshSquareTokenIfNeeded()); }
};

}

// The limit is inclusive: 300 seconds left renews, 301 does not. An expiry that is missing,
// unreadable, zero or negative counts as due, because the token's remaining life is then unknown.
TEST_F(IntegrationTokenRefreshTest, GoogleIsRenewedFromFiveMinutesBeforeItsExpiry)
{
    struct Case {
        std::optional<QString> expiresAt;
        bool renews;
    };
    const QList<Case> cases = {
        {googleExpiryIn(300), true}, {googleExpiryIn(301), false}, {googleExpiryIn(-10), true},
        {std::nullopt, true},        {u"soon"_s, true},            {u"0"_s, true},
        {u"-5"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expiresAt.value_or(u"<missing>"_s).toStdString());
        storeGoogle(c.expiresAt);
        // The fake keeps its requests across the cases, so each case looks only at the difference.
        const qsizetype asked = google.requests().size();

        const std::optional<QString> given = refreshGoogle();

        EXPECT_EQ(google.requests().size() - asked, c.renews ? 1 : 0);
        if (c.renews) {
            // The number in the token is the fake's count of renewals. The 301 case adds none, so
            // the expired one after it gets ya29.renewed-2.
            EXPECT_EQ(given, u"ya29.renewed-"_s + QString::number(google.renewals()));
            EXPECT_EQ(token("google", "accessToken"), given.value_or(QString()));
            // The new expiry counts from now, 3599 seconds on, whatever the old one said.
            EXPECT_EQ(token("google", "expiresAt"), googleExpiryIn(3599));
        } else {
            EXPECT_EQ(given, u"ya29.stored"_s);
        }
        EXPECT_FALSE(service->isRefreshingGoogle());
    }

    // Every renewal is built the same way, so the last request stands for its form: the
    // credentials go in the body and not in an Authorization header.
    const Request sent = google.requests().constLast();
    EXPECT_EQ(sent.contentType, u"application/x-www-form-urlencoded"_s);
    QStringList names;
    for (const auto& [name, value] : QUrlQuery(QString::fromUtf8(sent.body)).queryItems())
        names.append(name);
    EXPECT_EQ(names, (QStringList{u"client_id"_s, u"client_secret"_s, u"refresh_token"_s, u"grant_type"_s}));
    EXPECT_TRUE(sent.headerValues("Authorization").isEmpty());
}

// With 60 seconds left both calls find the token due. The second starts while the first is still
// waiting for its reply, and must join it instead of sending its own request.
TEST_F(IntegrationTokenRefreshTest, OverlappingCallersShareOneRenewal)
{
    storeGoogle(googleExpiryIn(60));
    // The task runs at once up to its request, so the flag is already set on the next line.
    QCoro::Task<std::optional<QString>> first = access.refreshGoogleTokenIfNeeded();
    EXPECT_TRUE(service->isRefreshingGoogle());
    // Must start before the first is waited for, or the two calls would not overlap.
    QCoro::Task<std::optional<QString>> second = access.refreshGoogleTokenIfNeeded();

    EXPECT_EQ(QCoro::waitFor(std::move(first)), u"ya29.renewed-1"_s);
    EXPECT_EQ(QCoro::waitFor(std::move(second)), u"ya29.renewed-1"_s) << "not the token being replaced";
    EXPECT_EQ(google.requests().size(), 1);
    EXPECT_FALSE(service->isRefreshingGoogle());
}

TEST_F(IntegrationTokenRefreshTest, AFailedRenewalGivesTheStoredTokenAndTheNextCallTriesAgain)
{
    // This refresh token was never granted to the fake, so the renewal is refused.
    storeGoogle(googleExpiryIn(60), u"1//revoked"_s);
    EXPECT_EQ(refreshGoogle(), u"ya29.stored"_s);
    EXPECT_EQ(token("google", "expiresAt"), googleExpiryIn(60)) << "nothing stored";
    EXPECT_FALSE(service->isRefreshingGoogle());
    EXPECT_EQ(refreshGoogle(), u"ya29.stored"_s);
    // Two calls, two requests: a failure is not remembered and does not block the next try.
    EXPECT_EQ(google.requests().size(), 2);
    EXPECT_EQ(service->errorMessage(), std::nullopt) << "silent";

    // From here the refresh token is valid and the secret is empty, so the secret is the only
    // reason left for a refusal.
    google.grant(u"1//revoked"_s);
    keychain.setProviderToken(u"dev.google"_s, u"clientSecret"_s, u""_s);
    EXPECT_EQ(refreshGoogle(), u"ya29.stored"_s) << "Google refuses a renewal without the secret";
    EXPECT_EQ(google.renewals(), 0);
}

TEST_F(IntegrationTokenRefreshTest, GoogleWithoutALifetimeOrARefreshToken)
{
    // Makes the fake leave the lifetime out of its reply, so there is nothing to compute a new
    // expiry from.
    google.setExpiresIn(std::nullopt);
    storeGoogle(googleExpiryIn(60));
    EXPECT_EQ(refreshGoogle(), u"ya29.renewed-1"_s);
    // The old expiry, 60 seconds away, still lies inside the 300 second limit, which is why the
    // next call renews once more.
    EXPECT_EQ(token("google", "expiresAt"), googleExpiryIn(60)) << "the expiry stays as it was";
    EXPECT_EQ(token("google", "refreshToken"), u"1//google-refresh"_s);
    EXPECT_EQ(refreshGoogle(), u"ya29.renewed-2"_s) << "so the next call renews again";

    storeGoogle(googleExpiryIn(60), u""_s);
    EXPECT_EQ(refreshGoogle(), u"ya29.stored"_s);
    EXPECT_EQ(google.requests().size(), 2) << "an empty refresh token sends nothing";

    // Without a stored access token there is nothing to fall back on, so the caller gets nothing
    // at all.
    keychain.clearProviderTokens(u"google"_s);
    EXPECT_EQ(refreshGoogle(), std::nullopt);
    // A full connection is stored again, so the nullopt below can only come from the switched-off
    // mode.
    storeGoogle(googleExpiryIn(60));
    IntegrationService::directOAuthSetting().setValue(false);
    EXPECT_EQ(refreshGoogle(), std::nullopt) << "outside direct mode there is no direct token";
    EXPECT_EQ(refreshSquare(), std::nullopt);
    EXPECT_EQ(google.requests().size(), 2);
}

// Square's limit is a day, also inclusive, and its expiry may be a date text or a number of
// seconds.
TEST_F(IntegrationTokenRefreshTest, SquareIsRenewedFromADayBeforeItsExpiry)
{
    // Carries a different merchant and no refresh token, so the checks after the loop can show
    // that neither stored value changes.
    squareSandbox.setTokenReply(
        R"({"access_token":"EAAA-renewed","token_type":"bearer","expires_at":"2026-03-31T09:00:00Z",)"
        R"("merchant_id":"M-OTHER","refresh_token_expires_at":"2026-08-28T09:00:00Z","short_lived":false})");
    struct Case {
        QString expiresAt;
        bool renews;
    };
    // The clock stands at 2026-03-01T09:00:00Z, so the first case has exactly 86400 seconds left
    // and renews, while one second or even half a second more does not. 10:00+01:00 is the same
    // moment as 09:00Z and renews too. Unreadable and empty texts count as due.
    const QList<Case> cases = {
        {u"2026-03-02T09:00:00Z"_s, true},
        {u"2026-03-02T09:00:01Z"_s, false},
        {u"2026-03-02T09:00:00.500Z"_s, false},
        {u"2026-03-02T10:00:00+01:00"_s, true},
        {QString::number(Clock::now().toSecsSinceEpoch() + 86400) + u".0", true},
        {QString::number(Clock::now().toSecsSinceEpoch() + 86401), false},
        {u"tomorrow"_s, true},
        {u""_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expiresAt.toStdString());
        storeSquare(c.expiresAt);
        const qsizetype asked = squareSandbox.requests().size();

        const std::optional<QString> given = refreshSquare();

        EXPECT_EQ(squareSandbox.requests().size() - asked, c.renews ? 1 : 0);
        EXPECT_EQ(given, c.renews ? u"EAAA-renewed"_s : u"EAAA-stored"_s);
        // Without a renewal the stored text must stay exactly as it was, in whichever form it was
        // written.
        EXPECT_EQ(token("square", "expiresAt"), c.renews ? u"2026-03-31T09:00:00Z"_s : c.expiresAt);
    }
    EXPECT_EQ(token("square", "refreshToken"), u"EQAA-refresh"_s) << "a reply without one keeps it";
    EXPECT_EQ(token("square", "refreshTokenExpiresAt"), u"2026-08-28T09:00:00Z"_s);
    EXPECT_EQ(token("square", "merchantId"), u"M1"_s) << "never changed by a renewal";
    const QJsonObject sent = QJsonDocument::fromJson(squareSandbox.requests().constLast().body).object();
    // QJsonObject lists its keys alphabetically, so this checks the set of fields and not the
    // order they were sent in. No client secret is among them.
    EXPECT_EQ(sent.keys(), (QStringList{u"client_id"_s, u"grant_type"_s, u"refresh_token"_s}));
    EXPECT_TRUE(squareProduction.requests().isEmpty()) << "the sandbox environment is the developer default";
}

TEST_F(IntegrationTokenRefreshTest, ARefusedSquareRenewalGivesTheStoredToken)
{
    squareSandbox.setTokenReply(R"({"access_token":"EAAA-renewed"})");
    // One hour from the fixed now and so always due: each refresh below sends a request until one
    // succeeds.
    storeSquare(u"2026-03-01T10:00:00Z"_s);
    keychain.setProviderToken(u"square"_s, u"refreshToken"_s, u"EQAA-revoked"_s);
    EXPECT_EQ(refreshSquare(), u"EAAA-stored"_s);
    EXPECT_EQ(refreshSquare(), u"EAAA-stored"_s);
    EXPECT_EQ(squareSandbox.requests().size(), 2);
    EXPECT_FALSE(service->isRefreshingSquare());

    // Back to the granted token, so that the rate limit is the only cause of the next refusal.
    keychain.setProviderToken(u"square"_s, u"refreshToken"_s, u"EQAA-refresh"_s);
    squareSandbox.rateLimitNext();
    EXPECT_EQ(refreshSquare(), u"EAAA-stored"_s) << "a rate-limited renewal is a refused one";
    // The limit applied to one request only, and no retry happened within that call.
    EXPECT_EQ(refreshSquare(), u"EAAA-renewed"_s) << "and the next call tries again";
    EXPECT_EQ(squareSandbox.tokensGiven(), 1);
}

// Square gives a PKCE application a new refresh token with each renewal and
// takes back the one used: only the new one renews again.
TEST_F(IntegrationTokenRefreshTest, ASquareRenewalKeepsTheNewRefreshTokenItWasGiven)
{
    // The reply now brings a refresh token of its own, which must replace the stored one or the
    // following renewal would fail.
    squareSandbox.setTokenReply(R"({"access_token":"EAAA-renewed","token_type":"bearer",)"
                                R"("expires_at":"2026-03-31T09:00:00Z","refresh_token":"EQAA-next"})");
    storeSquare(u"2026-03-01T10:00:00Z"_s);
    EXPECT_EQ(refreshSquare(), u"EAAA-renewed"_s);
    EXPECT_EQ(token("square", "refreshToken"), u"EQAA-next"_s);

    // Puts the used refresh token back, which the fake no longer accepts, so the stored access
    // token is returned.
    storeSquare(u"2026-03-01T10:00:00Z"_s);
    EXPECT_EQ(refreshSquare(), u"EAAA-stored"_s) << "the used refresh token is spent";
    keychain.setProviderToken(u"square"_s, u"refreshToken"_s, u"EQAA-next"_s);
    EXPECT_EQ(refreshSquare(), u"EAAA-renewed"_s);
    // The refused attempt in between gave no token, so two renewals make two.
    EXPECT_EQ(squareSandbox.tokensGiven(), 2);
}
