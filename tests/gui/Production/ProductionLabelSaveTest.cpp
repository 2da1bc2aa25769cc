/*
 * Checks what the production screen does when the store refuses to save print queue entries. Each
 * test builds the screen over a real store, makes writes to the entry table fail, starts labels
 * from one of the screen's controls and then looks at the toast, the queue and the context
 * together. The refusal must come after the fixture is built, because the constructor itself
 * saves.
 */
#include "ProductionFixture.h"
#include "StoreFiles.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBPrintQueueEntry.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Printing/PrintQueueService.h"
#include "Views/Production/MultiSelectionBar.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionUnitsPane.h"
#include "Views/Production/ProductionView.h"
#include "Views/Production/SelectedUnitStrip.h"
#include "Views/Production/SingleUnitPanel.h"
#include "Views/Production/UnitQuickAdd.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

// The Serials tab over the real print queue, with one production design, so
// queueing labels writes entries that a store can refuse.
class ProductionLabelSaveTest : public ::testing::Test {
protected:
    // The design and the units are saved before the screen is built, and settle() lets pending
    // work finish, so the item picker already knows the item. Amp is the only item, so entry 1
    // selects it.
    ProductionLabelSaveTest()
    {
        item = fixture.item(u"Amp"_s, u"AMP"_s);
        for (const QString& serial : {u"A"_s, u"B"_s})
            units[serial] = fixture.unit(item, serial);
        fixture.context().create<QBLabelDesign>(u"Serial"_s)->setIsProductionLabel(true);
        EXPECT_TRUE(fixture.context().save());
        fixture.settle();
        view = std::make_unique<ProductionView>(fixture.context(), IntegrationService::shared(), toasts,
                                                PrintQueueService::shared());
        view->resize(1400, 700);
        view->show();
        view->tabBar()->setCurrentIndex(2);
        Q_EMIT view->itemBar()->itemPicker()->activated(1);
    }

    ProductionScreenModel& screen() { return view->model(); }
    // Gives an empty text when there is no toast, so a missing message fails the comparison
    // instead of crashing the test.
    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    QStringList queuedSerials()
    {
        QStringList serials;
        for (const QBPrintQueueEntry* entry : fixture.context().fetch<QBPrintQueueEntry>().value())
            serials.append(entry->serializedUnit()->serialNumber());
        return serials;
    }
    // The refusal is set per table, which lets a test aim at the label entries alone.
    void refuseEntries() { StoreFiles::failWrites(fixture.store.path(), u"QBPrintQueueEntry"_s); }
    // The three checks belong together: the user sees the error, no entry is queued, and the
    // context holds no pending change. An entry left pending could be written by a later save and
    // print labels after the user was told that it failed.
    void expectFailureShown(const char* action)
    {
        EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s) && toastText().endsWith(u"disk is full"_s))
            << action << ": " << toastText().toStdString();
        EXPECT_TRUE(queuedSerials().isEmpty()) << action;
        EXPECT_FALSE(fixture.context().hasChanges()) << action << ": nothing left for the autosave";
    }

    ProductionFixture fixture;
    ToastManager toasts;
    QBInventoryItem* item = nullptr;
    QMap<QString, QBSerializedUnit*> units;
    std::unique_ptr<ProductionView> view;
};

}

TEST_F(ProductionLabelSaveTest, QuickAddShowsTheFailedLabelSaveAndKeepsTheRange)
{
    // The range 7 to 8 must still be in the quick-add fields after the failure, so that the user
    // can try again without typing it anew.
    refuseEntries();
    screen().quickAdder().setStartSerial(u"7"_s);
    screen().quickAdder().setEndSerial(u"8"_s);

    EXPECT_EQ(screen().quickAdder().applyQuickAdd(), UnitQuickAdd::Outcome::SaveFailed);

    expectFailureShown("quick add");
    EXPECT_EQ(screen().quickAdd().startSerial, u"7"_s);
    EXPECT_EQ(screen().quickAdd().endSerial, u"8"_s);
}

TEST_F(ProductionLabelSaveTest, ReprintAndQueueLabelsShowTheFailureInsteadOfTheirConfirmation)
{
    SingleUnitPanel& single = *view->unitsPane()->selectedUnitStrip()->singleUnitPanel();
    MultiSelectionBar& bar = *view->unitsPane()->multiSelectionBar();
    refuseEntries();

    screen().clickRow(units[u"B"_s], Qt::NoModifier);
    single.reprintButton()->click();
    expectFailureShown("reprint");

    screen().toggleMultiSelect(units[u"A"_s]);
    // B was clicked before, yet toggling it adds it to the multi-selection and does not take it
    // out, so two units are selected.
    screen().toggleMultiSelect(units[u"B"_s]);
    bar.queueLabelsButton()->click();
    expectFailureShown("queue labels");
    EXPECT_EQ(screen().selectedUnits().size(), 2) << "the selection stays for another try";

    StoreFiles::allowWrites(fixture.store.path(), u"QBPrintQueueEntry"_s);
    // The same click now works without selecting again. Exactly A and B are queued, so neither the
    // failed reprint of B nor the failed first try left an entry behind.
    bar.queueLabelsButton()->click();
    EXPECT_EQ(toastText(), u"2 unit(s) queued for labels"_s);
    EXPECT_EQ(queuedSerials(), (QStringList{u"A"_s, u"B"_s}));
}
