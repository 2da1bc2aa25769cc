#pragma once

#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"

#include "DeviceKeychain.h"
#include "FakeGoogleSheets.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

// An integration service whose Sheets API is one fake at 127.0.0.1, with a
// short time-out; the policy's waits are recorded rather than passed.
class GoogleSheetsFixture : public DeviceKeychain {
public:
    static constexpr std::chrono::milliseconds kTimeout{600};

    GoogleSheetsFixture() : shortNetwork(reporter, kTimeout)
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.googleSheetsURL = sheets.baseUrl();
        service = std::make_unique<IntegrationService>(
            shortNetwork, keychain, session, std::move(endpoints),
            [this](std::chrono::milliseconds wait) { return recordWait(this, wait); });
    }

    static QCoro::Task<> recordWait(GoogleSheetsFixture* fixture, std::chrono::milliseconds wait)
    {
        fixture->waits.append(wait);
        co_return;
    }

    const QString spreadsheet = QStringLiteral("S1");
    const QString token = QString::fromLatin1(FakeGoogleSheets::kToken);
    FakeGoogleSheets sheets;
    NetworkService shortNetwork;
    SupabaseAuthService session{{}, shortNetwork, keychain};
    QList<std::chrono::milliseconds> waits;
    std::unique_ptr<IntegrationService> service;
};
