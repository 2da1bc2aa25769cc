#pragma once

#include "FakeItemIntegration.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Platform/UserDefaults.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QLocale>

// The inventory screen on a temporary store, in US English, with the
// default columns, its own toasts and sync manager, and fake pushes that end
// at once and are recorded.
class InventoryScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        UserDefaults::store().remove(QStringLiteral("inventory.visibleColumns"));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QBInventoryItem* add(const QString& name, qint64 quantity = 1, qint64 reorderPoint = 0)
    {
        return store.context().create<QBInventoryItem>(name, QStringLiteral("S-") + name, quantity, Decimal(2),
                                                       reorderPoint, 0);
    }
    InventoryFormServices services() { return {&toasts, &manager, integration.integration()}; }
    // Saves what the test made and shows the screen.
    InventoryListView& open()
    {
        EXPECT_TRUE(store.context().save());
        view = std::make_unique<InventoryListView>(store.context(), nullptr, services());
        view->resize(1200, 900);
        view->show();
        return *view;
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    TempStore store;
    ToastManager toasts;
    SyncManager manager;
    FakeItemIntegration integration{false};
    std::unique_ptr<InventoryListView> view;
};
