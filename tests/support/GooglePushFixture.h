#pragma once

#include "GoogleSheetsFixture.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserDefaults.h"
#include "Services/Integrations/IntegrationService.h"

#include "TempStore.h"

#include <gtest/gtest.h>

#include <QCoroTask>

// Google Sheets runs in direct mode against the fake Sheets service: the
// access token in the token store, a real store file, the spreadsheet
// configured in the Google settings. Settings the tests write are removed
// at the end.
class GooglePushFixture : public GoogleSheetsFixture {
public:
    using SheetGrid = QList<QStringList>;
    using SheetsFault = FakeGoogleSheets::Fault;

    GooglePushFixture()
    {
        IntegrationService::directOAuthSetting().setValue(true);
        keychain.setProviderToken(QStringLiteral("google"), QStringLiteral("accessToken"), token);
        service->setModelContainer(&db.container());
        ProviderConfigDTO config;
        config.sheetId = spreadsheet;
        service->setGoogleConfig(config);
    }

    ~GooglePushFixture()
    {
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"dev.") || key.startsWith(u"direct."))
                UserDefaults::store().remove(key);
        }
    }

    // An item flagged for Google Sheets, saved.
    QBInventoryItem* flagged(const QString& name, const QString& sku, qint64 quantity = 1)
    {
        auto* made = db.context().create<QBInventoryItem>(name, sku, quantity, Decimal(2), 0, 0);
        made->setSyncToGoogle(true);
        save();
        return made;
    }

    void save() { EXPECT_TRUE(db.context().save().ok()); }

    SyncResult push(SyncDirection direction = SyncDirection::Push, IntegrationService::ItemProgress progress = {})
    {
        return QCoro::waitFor(service->sync(QStringLiteral("google"), direction, std::move(progress)));
    }

    void reread() { IntegrationServiceFixture::reread(db); }
    // The item as the context holds it, without reading the file again.
    QBInventoryItem* named(const QString& name)
    {
        const auto items = db.context().fetch(
            FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(QBInventoryItem::Name, name)}));
        return items && !items.value().isEmpty() ? items.value().constFirst() : nullptr;
    }
    // The item as the store file holds it, read afresh.
    QBInventoryItem* stored(const QString& name) { return storedItem(db, name); }

    // The inventory tab as the fake holds it, header row included.
    QList<QStringList> tab(const QString& title = QStringLiteral("Inventory")) const
    {
        return sheets.shownRows(spreadsheet, title);
    }

    TempStore db;
};
