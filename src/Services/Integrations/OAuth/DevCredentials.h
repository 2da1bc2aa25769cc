#pragma once

#include "Platform/UserDefaults.h"

#include <QString>

class KeychainService;

// The developer overrides of direct mode: the shop, the Square environment
// and the OAuth apps the system connects with when it talks to the
// providers itself. The application ids are settings; the secrets live in
// the token store. No screen writes any of them: backend mode, the
// default, needs none, and a developer sets them from outside.
class DevCredentials {
public:
    explicit DevCredentials(const KeychainService& keychain) : m_keychain(keychain) {}

    // The shop's host name ("dev.shopify.shopDomain"); empty when unset.
    QString shopifyShopDomain() const;
    // "dev.square.environment"; "sandbox" when unset.
    QString squareEnvironment() const;
    // "dev.google.clientId"; empty when unset.
    QString googleClientId() const;
    // Google refuses a desktop client's refresh without its secret (token
    // store "dev.google", "clientSecret"); empty when absent.
    QString googleClientSecret() const;
    // Under "dev.square.production" when the environment is "production",
    // else "dev.square.sandbox"; empty when absent.
    QString squareAppId() const;
    QString squareAppSecret() const;
    // The Shopify app's client id and secret (token store "dev.shopify",
    // "apiKey" and "apiSecret"); empty when absent. The secret also signs
    // the shop's OAuth redirect.
    QString shopifyApiKey() const;
    QString shopifyApiSecret() const;

    static const Setting<QString>& shopifyShopDomainSetting();
    static const Setting<QString>& squareEnvironmentSetting();
    static const Setting<QString>& googleClientIdSetting();

private:
    QString squareCredential(const QString& key) const;

    const KeychainService& m_keychain;
};
