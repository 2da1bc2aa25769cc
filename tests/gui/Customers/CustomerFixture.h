#pragma once

#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/FixedClock.h"
#include "Views/Shared/ToastManager.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

// A real store with customers, a clock standing still and a toast presenter
// of the test's own, for the Customers screens.
class CustomerFixture : public ::testing::Test {
protected:
    static constexpr const char* kTable = "QBCustomer";

    QBCustomer* addCustomer(const QString& first, const QString& last,
                            std::initializer_list<std::pair<QBCustomer::Field, QString>> values = {})
    {
        auto* customer = store.context().create<QBCustomer>(first, last);
        for (const auto& [field, value] : values)
            customer->setValue(field, value);
        EXPECT_TRUE(store.context().save());
        QCoreApplication::processEvents();
        return customer;
    }
    QBWorkOrder* addWorkOrder(QBCustomer* customer, const QString& title, const QTime& created)
    {
        auto* workOrder = store.context().create<QBWorkOrder>(title);
        workOrder->setCustomer(customer);
        workOrder->setCreatedAt(QDateTime(QDate(2026, 3, 2), created, Qt::UTC));
        EXPECT_TRUE(store.context().save());
        QCoreApplication::processEvents();
        return workOrder;
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // The stored column of every customer row, in store order, NULL as "<absent>".
    QStringList storedColumn(const char* column)
    {
        return StoreFiles::readStrings(
            store.path(), QStringLiteral("SELECT coalesce(%1, '<absent>') FROM QBCustomer ORDER BY _pk").arg(QLatin1String(column)),
            0);
    }
    void failWrites() { StoreFiles::failWrites(store.path(), QLatin1String(kTable)); }
    void allowWrites() { StoreFiles::allowWrites(store.path(), QLatin1String(kTable)); }

    static void answer(QMessageBox* alert, QMessageBox::ButtonRole role)
    {
        ASSERT_TRUE(alert);
        for (QAbstractButton* button : alert->buttons()) {
            if (alert->buttonRole(button) == role) {
                button->click();
                return;
            }
        }
        FAIL() << "no button in that role";
    }

    FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
};
