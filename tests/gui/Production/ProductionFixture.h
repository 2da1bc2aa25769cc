#pragma once

#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Decimal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

// A store with serialized items and their units, as the production screen reads them.
struct ProductionFixture {
    TempStore store;

    ModelContext& context() { return store.context(); }

    QBInventoryItem* item(const QString& name, const QString& sku, bool serialized = true)
    {
        auto* item = context().create<QBInventoryItem>(name, sku, 0, Decimal(), 0, 0);
        item->setIsSerialized(serialized);
        return item;
    }

    QBSerializedUnit* unit(QBInventoryItem* item, const QString& serial, const QString& statusRaw = QStringLiteral("available"))
    {
        auto* unit = context().create<QBSerializedUnit>(serial, item);
        unit->setStatusRaw(statusRaw);
        return unit;
    }

    QBCustomer* customer(const QString& first, const QString& last)
    {
        return context().create<QBCustomer>(first, last);
    }

    // Lets the context announce its changes, as it does once per event-loop turn.
    static void settle() { QCoreApplication::processEvents(); }
};
