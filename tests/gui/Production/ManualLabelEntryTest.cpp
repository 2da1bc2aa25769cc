/*
 * Drives the sheet for adding a label by hand: choosing a design, typing values, watching the
 * preview and queueing the result. Most tests create designs in a temporary store, open the sheet
 * over a host window, act on its widgets and then read the stored queue entries back. The last one
 * goes through the print queue view to check that both work together. Closing is only seen after
 * the event loop has run, so tests wait for it.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Platform/Decimal.h"
#include "Platform/LocaleFormatter.h"
#include "Views/Production/ManualLabelEntryView.h"
#include "Views/Production/PrintQueueRows.h"
#include "Views/Production/PrintQueueView.h"
#include "Views/Shared/LabelPreviewView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

class ManualLabelEntryTest : public ::testing::Test {
protected:
    ModelContext& context() { return store.context(); }

    // A design counts for the sheet only when it is marked for production. Leaving out the size
    // makes one without a template, which has no dimensions to show.
    QBLabelDesign* design(const QString& name, bool production = true, bool withSize = true)
    {
        auto* made = context().create<QBLabelDesign>(name);
        made->setIsProductionLabel(production);
        if (withSize)
            made->setLabelTemplate(context().create<QBLabelTemplate>(u"Serial"_s, *Decimal::fromString(u"2.25"),
                                                                     *Decimal::fromString(u"1.25"), false));
        return made;
    }
    // The sheet as the print queue opens it, over a window of its own.
    ManualLabelEntryView* present()
    {
        // The designs are saved before the sheet opens, so it starts from a store with no pending
        // changes.
        EXPECT_TRUE(context().save());
        host = std::make_unique<QWidget>();
        host->show();
        sheet = ManualLabelEntryView::present(host.get(), context(), PrintQueueService::shared(), toasts);
        return sheet->findChild<ManualLabelEntryView*>();
    }
    static QStringList choices(const QComboBox* picker)
    {
        QStringList texts;
        for (int i = 0; i < picker->count(); ++i)
            texts.append(picker->itemText(i));
        return texts;
    }
    // Acts like a user's choice. setCurrentIndex() does not send activated(), so it is sent
    // separately, after the index has changed. The text must match an entry in full, size
    // included.
    static void choose(ManualLabelEntryView* form, const QString& text)
    {
        QComboBox* picker = form->designPicker();
        picker->setCurrentIndex(picker->findText(text));
        Q_EMIT picker->activated(picker->currentIndex());
    }
    // Reads the entries from the context rather than from the form, so it shows what was really
    // queued.
    QList<QMap<QString, QString>> queued()
    {
        QList<QMap<QString, QString>> values;
        for (const QBPrintQueueEntry* entry : context().fetch<QBPrintQueueEntry>().value())
            values.append(entry->resolvedFields());
        return values;
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    // Members are destroyed in reverse order, so the host window, with any sheet still on it, goes
    // before the toasts and the store they refer to.
    TempStore store;
    ToastManager toasts;
    std::unique_ptr<QWidget> host;
    // Turns null by itself once the dialog is destroyed, which is how the tests notice that the
    // sheet has closed.
    QPointer<QDialog> sheet;
};

}

TEST_F(ManualLabelEntryTest, WithoutAProductionDesignTheSheetSaysWhereToMakeOneAndCannotAdd)
{
    design(u"Shelf"_s, false);
    // A production design, but marked deleted, so it must not be offered either. Both ways of
    // being left out are covered.
    design(u"Old"_s)->setSyncStatusRaw(u"deleted"_s);
    ManualLabelEntryView* form = present();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(sheet->windowTitle(), u"Manual Label"_s);
    EXPECT_TRUE(form->noDesignsText()->isVisible());
    EXPECT_EQ(form->noDesignsText()->text(),
              u"No production label designs found. Create one in Settings → Label Designs."_s);
    EXPECT_FALSE(form->designPicker()->isVisible());
    EXPECT_FALSE(form->addButton()->isEnabled());
    EXPECT_EQ(form->preview(), nullptr);
}

TEST_F(ManualLabelEntryTest, DesignsAreOfferedInStoreOrderAndTheValuesAreQueuedExactlyAsTyped)
{
    design(u"Serial Tag"_s);
    design(u"Bare"_s, true, false);
    design(u"Shelf"_s, false);
    ManualLabelEntryView* form = present();
    // The first entry is only a prompt. A design with a size shows it after its name, one without
    // shows the name alone, and Shelf is missing because it is not for production.
    EXPECT_EQ(choices(form->designPicker()),
              (QStringList{u"Select a design..."_s, u"Serial Tag (2.25\" x 1.25\")"_s, u"Bare"_s}));
    EXPECT_FALSE(form->addButton()->isEnabled());
    EXPECT_TRUE(form->includeDateToggle()->isChecked());

    choose(form, u"Bare"_s);
    ASSERT_NE(form->preview(), nullptr);
    EXPECT_FALSE(form->preview()->drawnSize());
    choose(form, u"Serial Tag (2.25\" x 1.25\")"_s);
    EXPECT_TRUE(form->addButton()->isEnabled());
    ASSERT_TRUE(form->preview()->drawnSize());
    // The preview is 250 wide and keeps the label's proportions: 250 * 1.25 / 2.25 is about 138.9
    // high.
    EXPECT_NEAR(form->preview()->drawnSize()->width(), 250, 1e-9);
    EXPECT_NEAR(form->preview()->drawnSize()->height(), 138.9, 0.05);

    // The spaces around the serial are meant to survive, since values are queued without trimming.
    QTest::keyClicks(form->serialField(), u" SN-1 "_s);
    QTest::keyClicks(form->productNameField(), u"Fuzz"_s);
    form->dateField()->setDate(QDate(2024, 2, 3));
    form->includeDateToggle()->click();
    EXPECT_FALSE(form->dateField()->isVisible());
    // The one product name fills two placeholders, so designs that use either of them print it.
    // There is no date entry while the toggle is off.
    const QMap<QString, QString> typed{{u"{{serial_number}}"_s, u" SN-1 "_s},
                                       {u"{{product_name}}"_s, u"Fuzz"_s},
                                       {u"{{item_name}}"_s, u"Fuzz"_s}};
    EXPECT_EQ(form->model().buildFields(), typed);
    EXPECT_EQ(form->preview()->resolvedFields(), typed);

    // The date chosen before the toggle went off comes back with it.
    form->includeDateToggle()->click();
    EXPECT_TRUE(form->dateField()->isVisible());
    EXPECT_EQ(form->dateField()->date(), QDate(2024, 2, 3));
    QMap<QString, QString> dated = typed;
    // The expected date goes through the same formatter as the form, so the test does not depend
    // on the machine's locale. Noon keeps the moment well away from a change of day.
    dated.insert(u"{{mfg_date}}"_s,
                 LocaleFormatter::shared().abbreviatedDate(QDateTime(QDate(2024, 2, 3), QTime(12, 0))));
    EXPECT_EQ(form->preview()->resolvedFields(), dated);

    form->addButton()->click();
    EXPECT_EQ(toast(), u"Label added to queue"_s);
    EXPECT_TRUE(waitUntil([&] { return sheet.isNull(); }));
    EXPECT_EQ(queued(), (QList<QMap<QString, QString>>{dated}));
}

TEST_F(ManualLabelEntryTest, ADesignAloneWithTheDateOffQueuesNoValues)
{
    design(u"Serial Tag"_s);
    ManualLabelEntryView* form = present();
    choose(form, u"Serial Tag (2.25\" x 1.25\")"_s);
    form->includeDateToggle()->click();
    form->addButton()->click();
    EXPECT_TRUE(waitUntil([&] { return sheet.isNull(); }));
    // One entry with an empty map, which is not the same as an empty queue: the label is queued
    // although no field has a value.
    EXPECT_EQ(queued(), (QList<QMap<QString, QString>>{QMap<QString, QString>()}));
}

TEST_F(ManualLabelEntryTest, AFailedSaveSaysSoAndKeepsTheSheetWithItsValues)
{
    design(u"Serial Tag"_s);
    ManualLabelEntryView* form = present();
    choose(form, u"Serial Tag (2.25\" x 1.25\")"_s);
    QTest::keyClicks(form->serialField(), u"SN-9"_s);
    // Set up only after the sheet is open and filled in, because present() has to save the designs
    // first.
    StoreFiles::failWrites(store.path(), u"QBPrintQueueEntry"_s);

    form->addButton()->click();

    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    // Gives the event loop time to carry out a delayed close; without it the sheet would look open
    // even if it were about to go.
    QTest::qWait(50);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(form->serialField()->text(), u"SN-9"_s);
    EXPECT_TRUE(form->addButton()->isEnabled());
    EXPECT_TRUE(queued().isEmpty());
    StoreFiles::allowWrites(store.path(), u"QBPrintQueueEntry"_s);
    // Now that writing works again, another save must not bring the failed entry back, so none may
    // be left waiting in the context.
    ASSERT_TRUE(context().save());
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(ManualLabelEntryTest, TheQueueOpensTheSheetAndListsTheLabelItAdds)
{
    design(u"Serial Tag"_s);
    ASSERT_TRUE(context().save());
    PrintQueueView queue(context(), PrintQueueService::shared(), toasts);
    queue.show();
    queue.manualLabelButton()->click();
    QDialog* opened = queue.manualEntrySheet();
    ASSERT_NE(opened, nullptr);
    auto* form = opened->findChild<ManualLabelEntryView*>();
    choose(form, u"Serial Tag (2.25\" x 1.25\")"_s);
    QTest::keyClicks(form->serialField(), u"SN-2"_s);
    form->addButton()->click();

    // The queue view learns of the new entry through the event loop, so its model is polled rather
    // than read at once.
    ASSERT_TRUE(waitUntil([&] { return queue.model().pendingEntries().size() == 1; }));
    // A single pending entry gives two rows here, so the row count is not the number of entries.
    EXPECT_EQ(queue.rows().rowCount(), 2);
    EXPECT_EQ(queue.model().pendingEntries().first()->resolvedFields().value(u"{{serial_number}}"_s), u"SN-2"_s);
    // The view must also let go of the closed sheet and not keep returning it.
    EXPECT_TRUE(waitUntil([&] { return queue.manualEntrySheet() == nullptr; }));
}
