/*
 * Checks the PKCE pair and the Shopify callback signature that IntegrationService computes. The
 * challenge is held against a published example, and the verifier against its length and alphabet.
 * For Shopify, the test signs a text of its own with Qt's HMAC, stores the same key in the
 * fixture's keychain, and then spoils a valid callback in one way at a time.
 */
#include "Services/Integrations/IntegrationService.h"

#include "../IntegrationBackendFixture.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kPrimitivesShopifySecret = "shpss_app_secret";

// HMAC-SHA256 over the UTF-8 bytes, as 64 hexadecimal digits. toHex() writes them in lower case,
// which the upper-case check below relies on.
QString signature(const QString& text, const QString& key)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(text.toUtf8(), key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

TEST(PkceTest, VerifiersAreFreshAndTheChallengeIsRfc7636s)
{
    const std::optional<QString> first = IntegrationService::generateCodeVerifier();
    const std::optional<QString> second = IntegrationService::generateCodeVerifier();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    // 64 bytes are 512 bits, which at 6 bits a character take 86 base64url characters without
    // padding. The pattern is anchored, so a longer verifier fails as well.
    static const QRegularExpression base64Url(QRegularExpression::anchoredPattern(u"[A-Za-z0-9_-]{86}"_s));
    EXPECT_TRUE(base64Url.match(*first).hasMatch()) << first->toStdString();
    // RFC 7636, Appendix B.
    EXPECT_EQ(IntegrationService::generateCodeChallenge(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s),
              u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
    // A SHA-256 digest has 32 bytes, so its 256 bits take 43 characters without padding.
    EXPECT_EQ(IntegrationService::generateCodeChallenge(*first).size(), 43);
}

class ShopifyHmacTest : public ::testing::Test, protected IntegrationBackendFixture {};

TEST_F(ShopifyHmacTest, OnlyTheLowerCaseSignatureOfTheSortedOtherParametersUnderTheSecretPasses)
{
    // The keys stand in alphabetical order, without hmac, and the "&" and "=" inside the state
    // value are signed as they are, not escaped.
    const QString signedText = u"code=0907a61c&shop=demo.myshopify.com&state=a&b=c&timestamp=1337178173"_s;
    const QString good = signature(signedText, QLatin1String(kPrimitivesShopifySecret));
    const QMap<QString, QString> callback{{u"code"_s, u"0907a61c"_s},
                                          {u"timestamp"_s, u"1337178173"_s},
                                          {u"state"_s, u"a&b=c"_s},
                                          {u"shop"_s, u"demo.myshopify.com"_s},
                                          {u"hmac"_s, good}};
    EXPECT_FALSE(service->validateShopifyHMAC(callback)) << "no secret stored: nothing passes";

    // The callback refused above is tried again unchanged, so the secret is the one thing that
    // makes the difference.
    keychain.setProviderToken(u"dev.shopify"_s, u"apiSecret"_s, QLatin1String(kPrimitivesShopifySecret));
    EXPECT_TRUE(service->validateShopifyHMAC(callback));
    QMap<QString, QString> changed = callback;
    changed[u"hmac"_s] = good.toUpper();
    EXPECT_FALSE(service->validateShopifyHMAC(changed)) << "upper-case hexadecimal";
    // Starting again from the valid callback leaves the timestamp as the one thing wrong.
    changed = callback;
    changed[u"timestamp"_s] = u"1337178174"_s;
    EXPECT_FALSE(service->validateShopifyHMAC(changed)) << "a parameter changed after signing";
    changed = callback;
    changed.remove(u"hmac"_s);
    EXPECT_FALSE(service->validateShopifyHMAC(changed)) << "no signature";
    EXPECT_FALSE(service->validateShopifyHMAC({}));
}

}
