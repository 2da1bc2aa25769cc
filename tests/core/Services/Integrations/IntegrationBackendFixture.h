#pragma once

#include "Platform/FixedClock.h"
#include "Services/Integrations/IntegrationService.h"

#include "FakeGoogleOAuth.h"
#include "FakeShopify.h"
#include "FakeSquareOAuth.h"
#include "IntegrationServiceTestAccess.h"
#include "TeamBackend.h"

#include <QCoroTask>

#include <memory>

// An integration service whose outside world is on 127.0.0.1: the maker's
// backend named by "dev.backend.url" (its cloud-sync address there is
// this machine's, which the relay would otherwise refuse), its sign-in
// service, a Shopify store for any shop, Google's token endpoint and both
// Square environments with their token endpoint; the OAuth listeners take
// any free port (or the one given) and wait ten seconds (or as long as
// given). The clock stands still. Settings it or its tests write are
// removed at the end.
class IntegrationBackendFixture : public TeamBackend {
public:
    IntegrationBackendFixture() { IntegrationService::backendURLSetting().setValue(baseUrl()); }

    ~IntegrationBackendFixture() override
    {
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"dev.") || key.startsWith(u"direct."))
                UserDefaults::store().remove(key);
        }
    }

    std::unique_ptr<IntegrationService> makeService(quint16 callbackPort = 0,
                                                    std::chrono::milliseconds callbackWait = std::chrono::seconds(10))
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.googleCallbackPort = callbackPort;
        endpoints.squareCallbackPort = callbackPort;
        endpoints.shopifyCallbackPort = callbackPort;
        endpoints.callbackWait = callbackWait;
        endpoints.shopifyOrigin = [origin = shopify.baseUrl()](const QString&) { return origin; };
        endpoints.googleTokenURL = google.tokenURL();
        endpoints.squareProductionURL = squareProduction.baseUrl();
        endpoints.squareSandboxURL = squareSandbox.baseUrl();
        return std::make_unique<IntegrationService>(network, keychain, session, std::move(endpoints), &noWait);
    }

    static QCoro::Task<> noWait(std::chrono::milliseconds)
    {
        co_return;
    }

    // The backend's answer to GET "/api/v1/integrations/<path>".
    void answerRelay(const QString& method, const QString& path, int status, const QByteArray& body)
    {
        answer(method, QStringLiteral("/api/v1/integrations/") + path, {status, body});
    }

    // The requests to the integration relay, as "GET /api/v1/integrations/status".
    QStringList relayLines() const
    {
        QStringList lines = requestLines();
        lines.removeIf([](const QString& line) { return !line.contains(u" /api/v1/integrations/"); });
        return lines;
    }

    QList<Request> relayRequests() const
    {
        QList<Request> found = requests();
        found.removeIf([](const Request& request) { return !request.path.startsWith(u"/api/v1/integrations/"); });
        return found;
    }

    QString token(const char* provider, const char* key) const
    {
        return keychain.getProviderToken(QLatin1String(provider), QLatin1String(key)).value_or(QStringLiteral("<none>"));
    }

    // 1 March 2026, 09:00 UTC.
    FixedClock clock{QDateTime::fromSecsSinceEpoch(1'772'355'600, Qt::UTC)};
    FakeShopify shopify;
    FakeGoogleOAuth google;
    FakeSquareOAuth squareProduction;
    FakeSquareOAuth squareSandbox;
    std::unique_ptr<IntegrationService> service = makeService();
    IntegrationServiceTestAccess access{*service};
};
