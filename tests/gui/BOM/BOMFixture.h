#pragma once

#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/FixedClock.h"
#include "Views/Shared/ToastManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// A real store with items and bills, US English, a clock standing still and
// a toast presenter of the test's own, for the bill-of-materials screens.
class BOMFixture : public ::testing::Test {
protected:
    static Decimal dec(QStringView text) { return *Decimal::fromString(text); }

    ModelContext& context() { return store.context(); }
    QBInventoryItem* item(const QString& name, const QString& sku, QStringView unitCost = u"0",
                          qint64 perPackage = 1)
    {
        auto* created = context().create<QBInventoryItem>(name, sku, 0, dec(unitCost), 0, 0);
        created->setUnitsPerPackage(perPackage);
        return created;
    }
    QBBOM* bom(const QString& name, QBInventoryItem* output = nullptr,
               std::optional<QString> description = std::nullopt, qint64 outputQuantity = 1)
    {
        auto* created = context().create<QBBOM>(name, outputQuantity);
        created->setOutputItem(output);
        created->setBomDescription(description);
        return created;
    }
    QBBOMItem* line(QBBOM* bill, QBInventoryItem* component, QStringView quantity)
    {
        auto* created = context().create<QBBOMItem>(dec(quantity));
        created->setBom(bill);
        created->setItem(component);
        return created;
    }
    void saveAll()
    {
        ASSERT_TRUE(context().save().ok());
        QCoreApplication::processEvents();
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // The stored column of every line row, in store order, NULL as "<absent>".
    QStringList storedLines(const char* column)
    {
        return StoreFiles::readStrings(
            store.path(),
            QStringLiteral("SELECT coalesce(%1, '<absent>') FROM QBBOMItem ORDER BY _pk").arg(QLatin1String(column)),
            0);
    }
    QStringList storedBills(const char* column)
    {
        return StoreFiles::readStrings(
            store.path(),
            QStringLiteral("SELECT coalesce(%1, '<absent>') FROM QBBOM ORDER BY _pk").arg(QLatin1String(column)), 0);
    }

    DefaultLocale locale{QStringLiteral("en_US")};
    FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
};
