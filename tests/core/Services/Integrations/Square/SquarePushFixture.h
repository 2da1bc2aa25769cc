#pragma once

#include "SquareFixture.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserDefaults.h"
#include "Services/Account/KeychainService.h"

#include <gtest/gtest.h>

#include <QCoroTask>

// Square runs in direct mode against the fake seller: the access token in
// the token store, the location "L1" chosen and a real store file. Settings
// it or its tests write are removed at the end.
class SquarePushFixture : public SquareFixture {
public:
    using Endpoint = FakeSquare::Endpoint;
    using Fault = FakeSquare::Fault;
    using Json = FakeSquare::Json;

    static constexpr const char* kLocation = "L1";

    SquarePushFixture()
    {
        IntegrationService::directOAuthSetting().setValue(true);
        keychain.setProviderToken(QStringLiteral("square"), QStringLiteral("accessToken"), token);
        square.addLocation({{"id", kLocation}, {"name", "Workshop"}, {"status", "ACTIVE"}});
        locationSetting.setValue(QString::fromLatin1(kLocation));
        service->setModelContainer(&db.container());
    }

    ~SquarePushFixture()
    {
        square.release();
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"dev.") || key.startsWith(u"direct."))
                UserDefaults::store().remove(key);
        }
    }

    // An item flagged for Square at 12.00, saved.
    QBInventoryItem* flagged(const QString& name, const QString& sku, qint64 quantity)
    {
        QBInventoryItem* made = db.context().create<QBInventoryItem>(name, sku, quantity, Decimal(1), 0, 0);
        made->setSyncToSquare(true);
        made->setSalePrice(Decimal(12));
        save();
        return made;
    }

    // A catalog item of one variation with the SKU, already in Square; its ids.
    IntegrationService::CreatedSquareItem catalogItem(const QString& name, const QString& sku)
    {
        FakeSquare::Variation variation;
        variation.sku = sku;
        variation.priceCents = 100;
        const QString itemId = square.addItem({QString(), name, std::nullopt, {variation}});
        const FakeSquare::Json object = square.catalogObject(itemId).value();
        return {itemId, QString::fromStdString(object["item_data"]["variations"][0]["id"].get<std::string>())};
    }

    // An item flagged for Square and linked to a catalog item Square holds.
    QBInventoryItem* listed(const QString& name, const QString& sku, qint64 quantity)
    {
        const IntegrationService::CreatedSquareItem ids = catalogItem(name, sku);
        QBInventoryItem* made = flagged(name, sku, quantity);
        made->setSquareCatalogItemId(ids.catalogId);
        made->setSquareVariationId(ids.variationId);
        save();
        return made;
    }

    void save() { EXPECT_TRUE(db.context().save().ok()); }

    SyncResult push(SyncDirection direction = SyncDirection::Push, IntegrationService::ItemProgress progress = {})
    {
        return QCoro::waitFor(service->sync(QStringLiteral("square"), direction, std::move(progress)));
    }

    QList<ImportPreviewItem> preview() { return QCoro::waitFor(service->fetchSquarePreview()); }

    // The items as the store file holds them, by name, read afresh.
    QBInventoryItem* stored(const QString& name)
    {
        return storedItem(db, name);
    }

    // The catalog items Square holds, deleted ones left out.
    QList<FakeSquare::Json> liveItems() const
    {
        QList<FakeSquare::Json> items;
        for (const FakeSquare::Json& object : square.objects()) {
            if (!object.value("is_deleted", false) && object.value("type", "") == "ITEM")
                items.append(object);
        }
        return items;
    }

    std::optional<QString> countAt(const QString& variationId) const
    {
        return square.count(variationId, QString::fromLatin1(kLocation));
    }

    TempStore db;
    Setting<QString> locationSetting{QStringLiteral("direct.square.locationId"), QString()};
};
