#pragma once

#include "Models/QBInventoryItem.h"
#include "Platform/FixedClock.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"

#include "DeviceKeychain.h"
#include "TempStore.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

// An integration service with a short time-out whose waits are recorded and
// move a fixed clock rather than passing. A fixture for one fake provider
// derives from it and calls connect() with endpoints pointing at its fake.
class IntegrationServiceFixture : public DeviceKeychain {
public:
    static constexpr std::chrono::milliseconds kTimeout{600};

    IntegrationServiceFixture() : shortNetwork(reporter, kTimeout) {}

    void connect(IntegrationEndpoints endpoints)
    {
        service = std::make_unique<IntegrationService>(
            shortNetwork, keychain, session, std::move(endpoints),
            [this](std::chrono::milliseconds wait) { return recordWait(this, wait); });
    }

    // Reopens the store file and hands it to the service: what it holds is
    // read afresh, and records taken before are gone.
    void reread(TempStore& db)
    {
        db.reopen();
        service->setModelContainer(&db.container());
    }

    // The item of this name as the store file holds it, read afresh; null when none.
    QBInventoryItem* storedItem(TempStore& db, const QString& name)
    {
        reread(db);
        const auto items = db.context().fetch(
            FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(QBInventoryItem::Name, name)}));
        return items && !items.value().isEmpty() ? items.value().constFirst() : nullptr;
    }

    static QCoro::Task<> recordWait(IntegrationServiceFixture* fixture, std::chrono::milliseconds wait)
    {
        fixture->waits.append(wait);
        fixture->clock.advance(wait.count());
        co_return;
    }

    // 1 March 2026, 09:00 UTC.
    FixedClock clock{QDateTime::fromSecsSinceEpoch(1'772'355'600, Qt::UTC)};
    NetworkService shortNetwork;
    SupabaseAuthService session{{}, shortNetwork, keychain};
    QList<std::chrono::milliseconds> waits;
    std::unique_ptr<IntegrationService> service;
};
