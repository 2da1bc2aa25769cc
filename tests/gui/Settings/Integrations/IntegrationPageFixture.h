#pragma once

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

#include "FakeGoogleSheets.h"
#include "FakeShopify.h"
#include "FakeSquare.h"
#include "RecordingOpener.h"
#include "SignInBackend.h"
#include "TempStore.h"

#include <QCoroTask>

// The outside world of a provider's settings page: the maker's backend with
// its integration relay and sign-in (signed in), a Square seller, a Shopify
// store and a Google Sheets service whose tokens the relay hands out, a
// store file, the page's own toasts and sync manager, and a desktop that
// records what it is asked to open. Settings
// it or its tests write are removed at the end.
class IntegrationPageFixture : public SignInBackend {
public:
    IntegrationPageFixture()
    {
        IntegrationService::backendURLSetting().setValue(baseUrl());
        answerRelay(QStringLiteral("GET"), QStringLiteral("square/token"), 200,
                    QByteArray(R"({"access_token":")") + FakeSquare::kToken + "\"}");
        answerRelay(QStringLiteral("GET"), QStringLiteral("shopify/token"), 200,
                    QByteArray(R"({"access_token":")") + FakeShopify::kToken + "\"}");
        answerRelay(QStringLiteral("GET"), QStringLiteral("google/token"), 200,
                    QByteArray(R"({"access_token":")") + FakeGoogleSheets::kToken + "\"}");
    }

    ~IntegrationPageFixture() override
    {
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"dev.") || key.startsWith(u"direct."))
                UserDefaults::store().remove(key);
        }
    }

    // The backend's answer to "/api/v1/integrations/<path>".
    void answerRelay(const QString& method, const QString& path, int status, const QByteArray& body,
                     bool held = false)
    {
        Answer reply{status, body};
        reply.held = held;
        answer(method, QStringLiteral("/api/v1/integrations/") + path, reply);
    }

    // The relay's status: Square connected or not, with its settings.
    void answerStatus(bool squareConnected, const QByteArray& squareConfig = "{}", bool held = false)
    {
        answerProviderStatus("square", squareConnected, squareConfig, held);
    }

    // The relay's status: Shopify connected or not, with its settings.
    void answerShopifyStatus(bool connected, const QByteArray& shopifyConfig = "{}", bool held = false)
    {
        answerProviderStatus("shopify", connected, shopifyConfig, held);
    }

    // The relay's status: Google connected or not, with its settings.
    void answerGoogleStatus(bool connected, const QByteArray& googleConfig = "{}", bool held = false)
    {
        answerProviderStatus("google", connected, googleConfig, held);
    }

    // The relay's status: `provider` connected or not, with its settings,
    // the other two not connected.
    void answerProviderStatus(const QByteArray& provider, bool connected, const QByteArray& config, bool held)
    {
        QByteArray status = "{";
        for (const QByteArray& other : {QByteArray("google"), QByteArray("shopify"), QByteArray("square")}) {
            if (other != provider)
                status += '"' + other + R"(":{"connected":false},)";
        }
        status += '"' + provider + R"(":{"connected":)" + (connected ? "true" : "false") + R"(,"config":)" + config
                  + "}}";
        answerRelay(QStringLiteral("GET"), QStringLiteral("status"), 200, status, held);
    }

    // The requests to the integration relay, as "PUT /api/v1/integrations/square/config".
    QStringList relayLines() const
    {
        QStringList lines = requestLines();
        lines.removeIf([](const QString& line) { return !line.contains(u" /api/v1/integrations/"); });
        return lines;
    }

    static QCoro::Task<> noWait(std::chrono::milliseconds)
    {
        co_return;
    }

    static IntegrationEndpoints endpointsAt(const FakeSquare& square, const FakeShopify& shopify,
                                            const FakeGoogleSheets& sheets)
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.squareProductionURL = square.baseUrl();
        endpoints.squareSandboxURL = square.baseUrl();
        endpoints.shopifyOrigin = [origin = shopify.baseUrl()](const QString&) { return origin; };
        endpoints.googleSheetsURL = sheets.baseUrl();
        return endpoints;
    }

    FakeSquare square;
    FakeShopify shopify;
    FakeGoogleSheets sheets;
    TempStore store;
    ToastManager toasts;
    RecordingOpener opener;
    ScopedOpener openerInUse{opener};
    IntegrationService service{network, keychain, session, endpointsAt(square, shopify, sheets), &noWait};
    SyncManager syncManager{service};
};
