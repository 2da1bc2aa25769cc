#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Decimal.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/ModelContext.h"
#include "Views/COGS/COGSLedgerCard.h"
#include "Views/COGS/COGSLedgerRows.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/COGS/COGSSummaryCard.h"
#include "Views/COGS/RecordTransactionModel.h"
#include "Views/COGS/RecordTransactionView.h"
#include "Views/Shared/DecimalField.h"
#include "Views/Shared/LiveItemPicker.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/WholeNumberField.h"

#include "DefaultLocale.h"
#include "ScopedTimeZone.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kRecordTransactionNow(QDate(2025, 3, 31), QTime(12, 0), Qt::UTC);

class RecordTransactionTest : public ::testing::Test {
protected:
    DefaultLocale locale{u"en_US"_s};
    FixedClock clock{kRecordTransactionNow};
    TempStore store;
    ToastManager toasts;

    ModelContext& context() { return store.context(); }
    QBInventoryItem* item(const QString& name, qint64 stock)
    {
        auto* made = context().create<QBInventoryItem>(name, name.left(3).toUpper(), stock, Decimal(1), 0, 0);
        return made;
    }
    void save() { ASSERT_TRUE(context().save().ok()); }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    QStringList stored(const char* table, const char* column)
    {
        return StoreFiles::readStrings(store.path(),
                                       u"SELECT %1 FROM %2 ORDER BY _pk"_s.arg(QLatin1String(column), QLatin1String(table)), 0);
    }
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        field->clearFocus();
    }
};

TEST_F(RecordTransactionTest, RecordNeedsAnItemAndAQuantityOtherThanZero)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, 10);
    save();
    RecordTransactionView view(context(), toasts);
    EXPECT_EQ(view.typePicker()->currentText(), u"Purchase"_s);
    EXPECT_EQ(view.itemPicker()->currentText(), u"Select item..."_s);
    EXPECT_EQ(view.quantityField()->value(), 1);
    EXPECT_EQ(view.unitCostField()->value(), Decimal());
    EXPECT_EQ(view.model().transactionDate(), kRecordTransactionNow);
    EXPECT_FALSE(view.recordButton()->isEnabled());
    EXPECT_EQ(view.unitCostTitle()->text(), u"Unit Cost"_s);
    EXPECT_EQ(view.totalTitle()->text(), u"Total Cost"_s);
    view.model().setTransactionType(InventoryTransactionType::Sale);
    EXPECT_EQ(view.unitCostTitle()->text(), u"Unit Price"_s) << "a sale is priced";
    EXPECT_EQ(view.totalTitle()->text(), u"Total"_s);
    view.model().setTransactionType(InventoryTransactionType::Purchase);

    view.model().setSelectedItem(bolt);
    EXPECT_TRUE(view.recordButton()->isEnabled());
    typeInto(view.quantityField(), u"0"_s);
    EXPECT_FALSE(view.recordButton()->isEnabled());
    typeInto(view.quantityField(), u"-2"_s);
    EXPECT_TRUE(view.recordButton()->isEnabled());
}

TEST_F(RecordTransactionTest, TheUnitCostReadsWithOrWithoutTheCurrencySignAndTheTotalIsWhatIsStored)
{
    RecordTransactionView view(context(), toasts);
    typeInto(view.quantityField(), u"3"_s);
    for (const QString& typed : {u"2.50"_s, u"$2.50"_s, u" $2.5 "_s}) {
        typeInto(view.unitCostField(), u"0"_s);
        typeInto(view.unitCostField(), typed);
        EXPECT_EQ(view.unitCostField()->value(), Decimal(25) / Decimal(10)) << typed.toStdString();
        EXPECT_EQ(view.totalCost()->text(), u"$7.50"_s);
    }
    typeInto(view.quantityField(), u"-4"_s);
    EXPECT_EQ(view.totalCost()->text(), u"$10.00"_s) << "a purchase of -4 stores the cost of 4";
}

TEST_F(RecordTransactionTest, APurchaseMovesTheItemOnlyAndASaleMovesItsWholesaleLinkToo)
{
    QBInventoryItem* retail = item(u"Bolt"_s, 100);
    QBInventoryItem* box = item(u"Bolt Box"_s, 10);
    box->setIsWholesale(true);
    box->setWholesaleLinkedItem(retail);
    save();
    const QDateTime stamped = retail->lastModifiedLocally();

    clock.advance(60'000);
    RecordTransactionModel purchase(context(), toasts);
    purchase.setSelectedItem(box);
    purchase.setQuantity(5);
    purchase.setUnitCost(Decimal(2));
    purchase.setReference(u"  "_s);
    ASSERT_TRUE(purchase.record());
    EXPECT_EQ(toast(), u"Transaction recorded"_s);
    EXPECT_EQ(box->quantity(), 15);
    EXPECT_EQ(retail->quantity(), 100);
    EXPECT_EQ(retail->lastModifiedLocally(), stamped);

    clock.advance(60'000);
    RecordTransactionModel sale(context(), toasts);
    sale.setTransactionType(InventoryTransactionType::Sale);
    sale.setSelectedItem(box);
    sale.setQuantity(2);
    ASSERT_TRUE(sale.record());
    EXPECT_EQ(box->quantity(), 13);
    EXPECT_EQ(retail->quantity(), 98);
    EXPECT_GT(retail->lastModifiedLocally(), stamped);
    EXPECT_EQ(box->lastModifiedLocally(), retail->lastModifiedLocally());

    EXPECT_EQ(stored("QBInventoryItem", "quantity"), (QStringList{u"98"_s, u"13"_s}));
    EXPECT_EQ(stored("QBInventoryTransaction", "quantity"), (QStringList{u"5"_s, u"2"_s}));
    EXPECT_EQ(stored("QBInventoryTransaction", "transactionTypeRaw"), (QStringList{u"purchase"_s, u"sale"_s}));
    EXPECT_EQ(stored("QBInventoryTransaction", "totalCost"), (QStringList{u"10"_s, u"0"_s}));
    EXPECT_EQ(stored("QBInventoryTransaction", "IFNULL(reference, 'none')"), (QStringList{u"  "_s, u"none"_s}));
}

TEST_F(RecordTransactionTest, AStockOutOfRangeRecordsNothing)
{
    QBInventoryItem* retail = item(u"Bolt"_s, std::numeric_limits<qint64>::min() + 1);
    QBInventoryItem* box = item(u"Bolt Box"_s, 10);
    box->setIsWholesale(true);
    box->setWholesaleLinkedItem(retail);
    QBInventoryItem* full = item(u"Nut"_s, std::numeric_limits<qint64>::max());
    save();
    const struct {
        QBInventoryItem* chosen;
        InventoryTransactionType type;
        const char* named;
    } cases[] = {
        {full, InventoryTransactionType::Purchase, "Nut"},
        {box, InventoryTransactionType::WorkOrderUsage, "Bolt"},
    };
    for (const auto& c : cases) {
        RecordTransactionModel model(context(), toasts);
        model.setTransactionType(c.type);
        model.setSelectedItem(c.chosen);
        model.setQuantity(2);
        EXPECT_FALSE(model.record());
        EXPECT_EQ(toast(), u"Stock of \"%1\" would be out of range"_s.arg(QLatin1String(c.named)));
    }
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(box->quantity(), 10);
    EXPECT_TRUE(stored("QBInventoryTransaction", "_pk").isEmpty());
}

TEST_F(RecordTransactionTest, AFailedSaveKeepsTheSheetAndPutsTheStockBack)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, 10);
    save();
    const SyncStatus stockedStatus = bolt->syncStatus();
    QWidget host;
    QDialog* sheet = RecordTransactionView::presentSheet(&host, context(), toasts);
    auto* view = sheet->findChild<RecordTransactionView*>();
    ASSERT_TRUE(view);
    QPointer<QDialog> open(sheet);
    view->model().setSelectedItem(bolt);
    typeInto(view->quantityField(), u"5"_s);
    StoreFiles::failWrites(store.path(), u"QBInventoryTransaction"_s);
    view->recordButton()->click();

    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    EXPECT_EQ(bolt->quantity(), 10);
    EXPECT_EQ(stored("QBInventoryItem", "quantity"), QStringList{u"10"_s});
    EXPECT_TRUE(context().fetch<QBInventoryTransaction>().value().isEmpty()) << "nothing left for the autosave";
    EXPECT_EQ(bolt->syncStatus(), stockedStatus);
    EXPECT_TRUE(open && open->isVisible());
    EXPECT_EQ(view->quantityField()->value(), 5);

    StoreFiles::allowWrites(store.path(), u"QBInventoryTransaction"_s);
    view->recordButton()->click();
    EXPECT_EQ(toast(), u"Transaction recorded"_s);
    EXPECT_EQ(stored("QBInventoryItem", "quantity"), QStringList{u"15"_s});
    QTRY_VERIFY(!open);
}

TEST_F(RecordTransactionTest, APurchaseRecordedLaterTodayCountsAtOnceWithoutTouchingThePeriod)
{
    const ScopedTimeZone zone("Europe/Berlin");
    QBInventoryItem* bolt = item(u"Bolt"_s, 10);
    save();
    COGSReportView report(context(), toasts);
    report.resize(1200, 800);
    report.show();
    const QDateTime start = report.model().startDate();
    const QDateTime end = report.model().endDate();
    EXPECT_EQ(report.ledgerCard()->emptyLine()->text(), u"No transactions in this date range."_s);

    // Hours after the screen opened, still the day the "To" picker shows.
    clock.advance(3 * 3600 * 1000);
    report.recordTransactionButton()->click();
    QDialog* sheet = report.recordTransactionSheet();
    ASSERT_TRUE(sheet);
    auto* view = sheet->findChild<RecordTransactionView*>();
    ASSERT_TRUE(view);
    view->model().setSelectedItem(bolt);
    view->model().setUnitCost(*Decimal::fromString(u"2.50"_s));
    view->recordButton()->click();
    EXPECT_EQ(bolt->quantity(), 11);

    EXPECT_EQ(report.model().startDate(), start);
    EXPECT_EQ(report.model().endDate(), end);
    EXPECT_EQ(report.toPicker()->date(), kRecordTransactionNow.toLocalTime().date());
    // The store announces changes once the event loop turns.
    QTRY_COMPARE(report.model().totalCOGS(), *Decimal::fromString(u"2.50"_s));
    EXPECT_EQ(report.summaryCards().at(1)->value(), u"$2.50"_s);
    QTRY_COMPARE(report.ledgerCard()->rows().rowCount(), 1);
    EXPECT_FALSE(report.ledgerCard()->emptyLine()->isVisible());
}

}
