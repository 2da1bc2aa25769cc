#pragma once

#include "Platform/FixedClock.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"

#include "DeviceKeychain.h"
#include "FakeSquare.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

// An integration service that reaches a fake Square seller at 127.0.0.1
// with a short time-out. Its waits are recorded and move a fixed clock
// rather than passing.
class SquareFixture : public DeviceKeychain {
public:
    static constexpr std::chrono::milliseconds kTimeout{600};

    SquareFixture() : shortNetwork(reporter, kTimeout)
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.squareProductionURL = square.baseUrl();
        endpoints.squareSandboxURL = square.baseUrl();
        service = std::make_unique<IntegrationService>(
            shortNetwork, keychain, session, std::move(endpoints),
            [this](std::chrono::milliseconds wait) { return recordWait(this, wait); });
    }

    static QCoro::Task<> recordWait(SquareFixture* fixture, std::chrono::milliseconds wait)
    {
        fixture->waits.append(wait);
        fixture->clock.advance(wait.count());
        co_return;
    }

    // The requests Square received to paths starting with `prefix`.
    QList<FakeHttpPeer::Request> requestsTo(const QString& prefix) const
    {
        QList<FakeHttpPeer::Request> matching;
        for (const FakeHttpPeer::Request& request : square.requests()) {
            if (request.path.startsWith(prefix))
                matching.append(request);
        }
        return matching;
    }

    FakeSquare square;
    const QString base = square.baseUrl();
    const QString token = QString::fromLatin1(FakeSquare::kToken);
    // 1 March 2026, 09:00 UTC.
    FixedClock clock{QDateTime::fromSecsSinceEpoch(1'772'355'600, Qt::UTC)};
    NetworkService shortNetwork;
    SupabaseAuthService session{{}, shortNetwork, keychain};
    QList<std::chrono::milliseconds> waits;
    std::unique_ptr<IntegrationService> service;
};
