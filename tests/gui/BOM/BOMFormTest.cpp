#include "BOMFixture.h"

#include "Views/BOM/BOMComponentsEditor.h"
#include "Views/BOM/BOMFormView.h"
#include "Views/BOM/BOMListView.h"
#include "Views/BOM/BOMTableModel.h"
#include "Views/BOM/BOMTableView.h"
#include "Views/Shared/DecimalField.h"
#include "Views/Shared/GrowingTextEdit.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LiveItemChoices.h"
#include "Views/Shared/LiveItemPicker.h"
#include "Views/Shared/RecordPicker.h"
#include "Views/Shared/WholeNumberField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class BOMFormTest : public BOMFixture {
protected:
    BOMFormView& form(BOMFormMode mode)
    {
        view = std::make_unique<BOMFormView>(context(), mode, toasts);
        view->setDismiss([this] { ++dismissed; });
        view->show();
        return *view;
    }
    BOMFormModel& model() { return view->model(); }
    QList<BOMComponentsEditor::Row> rows() { return view->components()->rows(); }
    // The user adds a row and picks its item and quantity.
    void addRow(QBInventoryItem* component, QStringView quantity)
    {
        view->components()->addButton()->click();
        const BOMComponentsEditor::Row row = rows().constLast();
        choose(row.picker, component);
        type(row.quantity, quantity.toString());
    }
    static void choose(LiveItemPicker* picker, QBInventoryItem* component)
    {
        // Opened as the user would: the shared list is read then.
        picker->showPopup();
        picker->hidePopup();
        const int index = picker->findData(RecordPicker::valueOf(component), LiveItemChoices::kItemRole);
        ASSERT_GE(index, 0);
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    QStringList costTexts()
    {
        QStringList texts;
        for (const BOMComponentsEditor::Row& row : rows())
            texts.append(row.cost->text());
        return texts;
    }

    std::unique_ptr<BOMFormView> view;
    int dismissed = 0;
};

}

TEST_F(BOMFormTest, CreatingStoresTheTrimmedNameTheDescriptionAsTypedAndQuantitiesAboveZeroAsTyped)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s);
    QBInventoryItem* nut = item(u"Nut"_s, u"N-1"_s);
    QBInventoryItem* washer = item(u"Washer"_s, u"W-1"_s);
    QBInventoryItem* spring = item(u"Spring"_s, u"S-1"_s);
    saveAll();
    BOMFormView& sheet = form(BOMFormMode::add());
    EXPECT_EQ(sheet.model().navigationTitle(), u"Create BOM"_s);
    EXPECT_EQ(sheet.confirmButton()->text(), u"Create"_s);
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    QTest::keyClicks(sheet.nameField(), u"   "_s);
    EXPECT_FALSE(sheet.confirmButton()->isEnabled()) << "a name of spaces is no name";

    model().setName(u"  Main Assy\t"_s);
    EXPECT_TRUE(sheet.confirmButton()->isEnabled());
    type(sheet.outputQuantityField(), u"0"_s);
    addRow(bolt, u"0");
    addRow(nut, u"-2");
    addRow(washer, u"0.5");
    addRow(spring, u"1.5");
    const auto refused = [&] {
        QList<bool> marks;
        for (const BOMComponentsEditor::Row& row : rows())
            marks.append(row.quantity->property(BOMComponentsEditor::kRefusedProperty).toBool());
        return marks;
    };
    EXPECT_FALSE(sheet.confirmButton()->isEnabled()) << "quantities of 0 and below are refused";
    EXPECT_EQ(refused(), (QList<bool>{true, true, false, false}));
    EXPECT_FALSE(rows().at(0).quantity->toolTip().isEmpty());
    type(rows().at(0).quantity, u"2"_s);
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    rows().at(1).remove->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(refused(), (QList<bool>{false, false, false}));
    EXPECT_TRUE(sheet.confirmButton()->isEnabled());
    view->components()->addButton()->click();
    EXPECT_EQ(rows().constLast().picker->currentText(), u"Select..."_s);
    sheet.confirmButton()->click();

    EXPECT_EQ(toast(), u"BOM saved"_s);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(storedBills("name"), QStringList{u"Main Assy"_s});
    EXPECT_EQ(storedBills("bomDescription"), QStringList{u"<absent>"_s});
    EXPECT_EQ(storedBills("outputQuantity"), QStringList{u"1"_s});
    EXPECT_EQ(storedLines("quantity"), (QStringList{u"2"_s, u"0.5"_s, u"1.5"_s}))
        << "the row without an item makes no line";
    EXPECT_EQ(storedLines("syncStatusRaw"), QStringList(3, u"created"_s));

    // A description of one blank is kept; two rows of one item make two lines.
    form(BOMFormMode::add());
    model().setName(u"Sub"_s);
    view->descriptionField()->setPlainText(u" "_s);
    type(view->outputQuantityField(), u"5"_s);
    addRow(bolt, u"2");
    addRow(bolt, u"3");
    view->confirmButton()->click();
    EXPECT_EQ(storedBills("bomDescription"), (QStringList{u"<absent>"_s, u" "_s}));
    EXPECT_EQ(storedBills("outputQuantity"), (QStringList{u"1"_s, u"5"_s}));
    EXPECT_EQ(storedLines("quantity").mid(3), (QStringList{u"2"_s, u"3"_s}));
}

TEST_F(BOMFormTest, EditingKeepsEachRowsLineAndStampsOnlyWhatChanged)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s);
    QBInventoryItem* nut = item(u"Nut"_s, u"N-1"_s);
    QBBOM* bill = bom(u"Main Assy"_s);
    QBBOMItem* boltLine = line(bill, bolt, u"1");
    QBBOMItem* nutLine = line(bill, nut, u"2");
    saveAll();
    for (SyncableModel* record : std::initializer_list<SyncableModel*>{bill, boltLine, nutLine})
        record->confirmSynced(u"server"_s, 1);
    saveAll();
    const QDateTime before = nutLine->lastModifiedLocally();
    clock.advance(60000);

    BOMFormView& sheet = form(BOMFormMode::edit(*bill));
    EXPECT_EQ(sheet.model().navigationTitle(), u"Edit BOM"_s);
    EXPECT_EQ(sheet.confirmButton()->text(), u"Save"_s);
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(rows().at(0).picker->currentText(), u"Bolt (B-1)"_s);
    type(rows().at(0).quantity, u"2"_s);
    addRow(bolt, u"3");
    sheet.confirmButton()->click();

    EXPECT_EQ(toast(), u"BOM saved"_s);
    EXPECT_EQ(storedLines("quantity"), (QStringList{u"2"_s, u"2"_s, u"3"_s}))
        << "the row of the bolt line keeps it; a second bolt row adds its own line";
    EXPECT_EQ(storedLines("syncStatusRaw"), (QStringList{u"modified"_s, u"synced"_s, u"created"_s}));
    EXPECT_EQ(nutLine->lastModifiedLocally(), before) << "an unchanged row leaves its line alone";
    EXPECT_EQ(storedBills("syncStatusRaw"), QStringList{u"modified"_s});
    EXPECT_EQ(bill->updatedAt(), Clock::now()) << "the bill is always stamped";

    // Saved again unchanged: the lines stay as they are, the bill is stamped anew.
    clock.advance(60000);
    form(BOMFormMode::edit(*bill));
    ASSERT_EQ(rows().size(), 3);
    view->confirmButton()->click();
    EXPECT_EQ(storedLines("quantity"), (QStringList{u"2"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(boltLine->updatedAt(), Clock::now().addMSecs(-60000));
    EXPECT_EQ(bill->updatedAt(), Clock::now());
}

TEST_F(BOMFormTest, TwoLinesOfOneItemMatchTheirRowsOneToOne)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s, u"1");
    QBBOM* bill = bom(u"Frame"_s);
    QBBOMItem* first = line(bill, bolt, u"2");
    QBBOMItem* second = line(bill, bolt, u"3");
    saveAll();

    form(BOMFormMode::edit(*bill));
    ASSERT_EQ(rows().size(), 2);
    type(rows().at(0).quantity, u"4"_s);
    view->confirmButton()->click();
    EXPECT_EQ(storedLines("quantity"), (QStringList{u"4"_s, u"3"_s}));
    EXPECT_EQ(storedLines("syncStatusRaw"), (QStringList{u"created"_s, u"created"_s}));
    EXPECT_EQ(first->quantity(), dec(u"4"));
    EXPECT_EQ(second->quantity(), dec(u"3"));

    // The first row removed: one line of 3 is left, the other marked deleted.
    form(BOMFormMode::edit(*bill));
    ASSERT_EQ(rows().size(), 2);
    rows().at(0).remove->click();
    QCoreApplication::processEvents();
    view->confirmButton()->click();
    EXPECT_EQ(storedLines("syncStatusRaw"), (QStringList{u"deleted"_s, u"created"_s}));
    EXPECT_EQ(bill->liveItems(), QList<QBBOMItem*>{second});
    EXPECT_EQ(second->quantity(), dec(u"3"));
}

TEST_F(BOMFormTest, AHalfOfAnItemCostsHalfInTheFormTheSavedBillAndTheList)
{
    QBInventoryItem* widget = item(u"Widget"_s, u"W-1"_s, u"2.50");
    saveAll();
    form(BOMFormMode::add());
    model().setName(u"Half"_s);
    addRow(widget, u"0.5");
    EXPECT_EQ(costTexts(), QStringList{u"$1.25"_s});
    EXPECT_EQ(model().estimatedCost(), dec(u"1.25"));
    view->confirmButton()->click();
    EXPECT_EQ(storedLines("quantity"), QStringList{u"0.5"_s});
    const QList<QBBOM*> bills = context().fetchLive<QBBOM>().value();
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills.first()->estimatedCost(), dec(u"1.25"));

    BOMListView list(context(), toasts);
    const QAbstractItemModel* table = list.table()->model();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->index(0, BOMTableModel::EstimatedCost).data().toString(), u"$1.25"_s);
}

TEST_F(BOMFormTest, RemovedRowsAndLinesWithoutItemAreMarkedDeletedAndStayHidden)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s);
    QBInventoryItem* nut = item(u"Nut"_s, u"N-1"_s);
    QBBOM* bill = bom(u"Main Assy"_s);
    line(bill, bolt, u"1");
    line(bill, nut, u"2");
    line(bill, nullptr, u"7");
    saveAll();

    form(BOMFormMode::edit(*bill));
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().at(2).picker->currentText(), u"Select..."_s);
    rows().at(1).remove->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(rows().size(), 2);
    view->confirmButton()->click();
    EXPECT_EQ(storedLines("syncStatusRaw"), (QStringList{u"created"_s, u"deleted"_s, u"deleted"_s}));
    EXPECT_EQ(storedLines("bom"), QStringList(3, QString::number(bill->persistentModelID().id)))
        << "marked deleted, the lines stay linked";

    // A line an earlier save removed is not shown, and a row of its item adds a line.
    form(BOMFormMode::edit(*bill));
    ASSERT_EQ(rows().size(), 1);
    addRow(nut, u"4");
    view->confirmButton()->click();
    EXPECT_EQ(storedLines("quantity"), (QStringList{u"1"_s, u"2"_s, u"7"_s, u"4"_s}));
    EXPECT_EQ(storedLines("syncStatusRaw"), (QStringList{u"created"_s, u"deleted"_s, u"deleted"_s, u"created"_s}));
}

TEST_F(BOMFormTest, AFailedSaveSaysSoKeepsTheRowsAndASecondSaveWritesEachLineOnce)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s);
    QBInventoryItem* nut = item(u"Nut"_s, u"N-1"_s);
    QBBOM* bill = bom(u"Main Assy"_s);
    QBBOMItem* boltLine = line(bill, bolt, u"1");
    saveAll();
    boltLine->confirmSynced(u"server"_s, 1);
    saveAll();

    form(BOMFormMode::edit(*bill));
    model().setName(u"Renamed"_s);
    type(rows().at(0).quantity, u"2"_s);
    addRow(nut, u"5");
    StoreFiles::failWrites(store.path(), u"QBBOMItem"_s);
    view->confirmButton()->click();

    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(rows().size(), 2) << "the form keeps its rows";
    EXPECT_EQ(model().name(), u"Renamed"_s);
    EXPECT_EQ(bill->name(), u"Main Assy"_s) << "the stored bill is as it was";
    EXPECT_EQ(boltLine->quantity(), dec(u"1"));
    EXPECT_EQ(boltLine->syncStatus(), SyncStatus::Synced);
    EXPECT_EQ(storedLines("quantity"), QStringList{u"1"_s});

    StoreFiles::allowWrites(store.path(), u"QBBOMItem"_s);
    view->confirmButton()->click();
    EXPECT_EQ(toast(), u"BOM saved"_s);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(storedBills("name"), QStringList{u"Renamed"_s});
    EXPECT_EQ(storedLines("quantity"), (QStringList{u"2"_s, u"5"_s}));
    EXPECT_EQ(storedLines("syncStatusRaw"), (QStringList{u"modified"_s, u"created"_s}));
    EXPECT_FALSE(context().hasChanges());
}

TEST_F(BOMFormTest, AFailedCreationLeavesNothingBehind)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s);
    saveAll();
    form(BOMFormMode::add());
    model().setName(u"Main Assy"_s);
    addRow(bolt, u"2");
    StoreFiles::failWrites(store.path(), u"QBBOM"_s);
    view->confirmButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_FALSE(context().hasChanges()) << "nothing left for the autosave";
    EXPECT_TRUE(context().fetch<QBBOMItem>().value().isEmpty());

    StoreFiles::allowWrites(store.path(), u"QBBOM"_s);
    view->confirmButton()->click();
    EXPECT_EQ(storedBills("name"), QStringList{u"Main Assy"_s});
    EXPECT_EQ(storedLines("quantity"), QStringList{u"2"_s});
}

TEST_F(BOMFormTest, LineCostsAndTheEstimateAreExactAndRoundedOnlyWhenShown)
{
    QBInventoryItem* boxed = item(u"Boxed"_s, u"BX"_s, u"10", 4);
    QBInventoryItem* tiny = item(u"Tiny"_s, u"T"_s, u"0.004");
    QBInventoryItem* unit = item(u"Unit"_s, u"U"_s, u"1");
    saveAll();

    form(BOMFormMode::add());
    addRow(boxed, u"0.5");
    EXPECT_EQ(costTexts(), QStringList{u"$1.25"_s}) << "a fraction counts as typed before saving";
    EXPECT_EQ(view->estimatedCostLabel()->text(), u"$1.25"_s);

    form(BOMFormMode::add());
    for (int i = 0; i < 3; ++i)
        addRow(tiny, u"1");
    EXPECT_EQ(costTexts(), QStringList(3, u"$0.00"_s));
    EXPECT_EQ(view->estimatedCostLabel()->text(), u"$0.01"_s) << "the total is rounded once";

    form(BOMFormMode::add());
    addRow(unit, u"1.015");
    addRow(unit, u"1.025");
    EXPECT_EQ(costTexts(), QStringList(2, u"$1.02"_s));
    view->components()->addButton()->click();
    EXPECT_EQ(costTexts().constLast(), u"$0.00"_s) << "a row without an item costs nothing";
}

TEST_F(BOMFormTest, QuantitiesReadTheUsersLanguageExactlyAndUnreadableTextKeepsTheLast)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s, u"3");
    saveAll();
    const DefaultLocale german(u"de_DE"_s);
    form(BOMFormMode::add());
    addRow(bolt, u"0,5");
    EXPECT_EQ(model().components().at(0).quantity, dec(u"0.5"));
    EXPECT_EQ(costTexts(), QStringList{u"1,50\u00a0$"_s});
    type(rows().at(0).quantity, u"1.5"_s);
    EXPECT_EQ(model().components().at(0).quantity, dec(u"1")) << "\"1.5\" is no German number; \"1\" was";
    type(rows().at(0).quantity, u"x"_s);
    EXPECT_EQ(model().components().at(0).quantity, dec(u"1"));
}

TEST_F(BOMFormTest, AllPickersShareOneListThatKeepsADeletedItemShownButNotOffered)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s, u"2");
    QBInventoryItem* retired = item(u"Old Gear"_s, u"G-0"_s, u"4");
    QBBOM* bill = bom(u"Main Assy"_s, retired);
    line(bill, bolt, u"1");
    QBBOMItem* retiredLine = line(bill, retired, u"2");
    saveAll();
    retired->markDeleted();
    saveAll();

    BOMFormView& sheet = form(BOMFormMode::edit(*bill));
    EXPECT_FALSE(sheet.itemChoices().isRead()) << "a shop's items are read when a picker needs them";
    EXPECT_EQ(rows().at(0).picker->currentText(), u"Bolt (B-1)"_s);
    addRow(bolt, u"1");
    EXPECT_TRUE(sheet.itemChoices().isRead());
    EXPECT_EQ(sheet.findChildren<LiveItemChoices*>().size(), 1);
    EXPECT_EQ(sheet.itemChoices().items(), QList<QBInventoryItem*>{bolt});
    EXPECT_EQ(sheet.outputPicker()->count(), 2) << "\"None\" and the one live item";
    EXPECT_EQ(sheet.outputPicker()->itemText(0), u"None"_s);
    EXPECT_EQ(sheet.outputPicker()->currentText(), QString());
    EXPECT_EQ(sheet.outputPicker()->placeholderText(), u"Old Gear (G-0)"_s);
    EXPECT_EQ(rows().at(1).picker->placeholderText(), u"Old Gear (G-0)"_s);
    EXPECT_EQ(rows().at(1).picker->item(), retired);
    EXPECT_EQ(costTexts(), (QStringList{u"$2.00"_s, u"$8.00"_s, u"$2.00"_s}));

    view->confirmButton()->click();
    EXPECT_EQ(bill->outputItem(), retired) << "saving keeps the link";
    EXPECT_EQ(retiredLine->item(), retired);
    EXPECT_EQ(retiredLine->syncStatus(), SyncStatus::Created);

    // The shared list follows items added elsewhere.
    item(u"Axle"_s, u"A-1"_s);
    saveAll();
    EXPECT_EQ(sheet.itemChoices().rowCount(), 2);
}
