/*
 * Tests the production order form, mostly through its model and in places through the real
 * widgets. The usual path is to seed the store, open a form with form() or a view, edit lines and
 * customer, save, and then read the orders back from the context. Orders and lines are deleted
 * softly, so lists taken from the store can still hold replaced lines. Several tests make writes
 * to one table fail and check that the form keeps the input while the context returns to its
 * earlier state, then some save again.
 */
#include "GuiTestSupport.h"
#include "ProductionFixture.h"
#include "StoreFiles.h"

#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/SqliteConnection.h"
#include "Views/Production/NewCustomerSheet.h"
#include "Views/Production/ProductionOrderFormModel.h"
#include "Views/Production/ProductionOrderFormView.h"
#include "Views/Production/ProductionOrderLinesEditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

// The time of day is not midnight, so a date that lost its time on the way through the form would
// not compare equal.
const QDateTime kFormNow = QDateTime(QDate(2026, 3, 4), QTime(15, 41), Qt::UTC);

class ProductionOrderFormTest : public ::testing::Test {
protected:
    ProductionFixture fixture;
    ToastManager toasts;
    // The clock is not passed to the form, yet the saved dates follow it: creating it is enough to
    // set the time the code reads. Tests move it with advance(), in milliseconds.
    FixedClock clock{kFormNow};

    ModelContext& context() { return fixture.context(); }

    // Made without serial tracking but flagged as manufactured, which is what gets an item offered
    // in the form's lines. It does not save, so a test that needs the item on disk saves the
    // context itself.
    QBInventoryItem* manufactured(const QString& name, const QString& sku)
    {
        QBInventoryItem* item = fixture.item(name, sku, false);
        item->setIsManufactured(true);
        return item;
    }
    // Inserts the tags without saving. Without them the form has no Pending tag to preselect.
    void seedTags()
    {
        for (auto& tag : QBProgressTag::defaultTags())
            context().insert(std::move(tag));
    }
    // Saves everything pending in the context, not just the order, so items and tags created
    // before it are stored too.
    QBProductionOrder* storedOrder(const QString& number)
    {
        auto* order = context().create<QBProductionOrder>(number);
        EXPECT_TRUE(context().save().ok());
        return order;
    }
    // prepare() has run before the caller gets the model, so the order number or the lines of the
    // edited order can be read at once.
    std::unique_ptr<ProductionOrderFormModel> form(ProductionOrderFormMode mode = ProductionOrderFormMode::add())
    {
        auto model = std::make_unique<ProductionOrderFormModel>(context(), mode, toasts);
        model->prepare();
        return model;
    }
    QList<QBProductionOrder*> orders() { return context().fetch<QBProductionOrder>().value(); }
    // Saving an edit marks the old lines as deleted and leaves them on the order, so a count over
    // items() alone would include them.
    static QList<QBProductionOrderItem*> liveLines(const QBProductionOrder& order)
    {
        QList<QBProductionOrderItem*> lines;
        for (QBProductionOrderItem* line : order.items()) {
            if (line->syncStatus() != SyncStatus::Deleted)
                lines.append(line);
        }
        return lines;
    }
    std::optional<ToastMessage> toast() const { return toasts.currentToast(); }
};

}

TEST_F(ProductionOrderFormTest, ANewOrderTakesTheNextNumberAndSavesAsAPendingStockOrder)
{
    seedTags();
    QBInventoryItem* widget = manufactured(u"Widget"_s, u"W-1"_s);
    storedOrder(u"PO-0007"_s);
    // The highest number belongs to a deleted order and still counts, so the next one is PO-0013
    // and not PO-0008. A number once given out is not used again. The deletion comes after the
    // save in storedOrder(), hence the further save.
    storedOrder(u"PO-0012"_s)->markDeleted();
    ASSERT_TRUE(context().save().ok());

    auto model = form();
    EXPECT_EQ(model->orderNumber(), u"PO-0013"_s);
    ASSERT_TRUE(model->statusTag());
    EXPECT_EQ(model->statusTag()->name(), u"Pending"_s);
    EXPECT_FALSE(model->canSave()) << "no line yet";
    model->addLine();
    EXPECT_FALSE(model->canSave()) << "a line without item";
    model->setLineItem(0, widget);
    // A new line starts with a quantity that would be valid, so 0 has to be set to show that it
    // blocks the save.
    model->setLineQuantity(0, 0);
    EXPECT_FALSE(model->canSave()) << "a quantity of 0";
    model->setLineQuantity(0, 1);
    ASSERT_TRUE(model->canSave());

    // Five seconds pass between opening and saving, which separates a date taken at the save from
    // one taken when the form opened.
    clock.advance(5000);
    ASSERT_TRUE(model->save());
    QBProductionOrder* order = nullptr;
    // The order is looked up by its number because the context also holds the orders made at the
    // start.
    for (QBProductionOrder* stored : orders()) {
        if (stored->orderNumber() == u"PO-0013"_s)
            order = stored;
    }
    ASSERT_TRUE(order);
    EXPECT_EQ(order->orderTypeRaw(), u"stock"_s);
    EXPECT_EQ(order->statusRaw(), u"Pending"_s);
    EXPECT_TRUE(order->isTBD());
    EXPECT_FALSE(order->dateDue());
    EXPECT_EQ(order->dateOrdered(), kFormNow.addMSecs(5000)) << "taken at the save";
    EXPECT_FALSE(order->customer());
    // A stock order stores no value for these fields, which differs from storing an empty text.
    EXPECT_FALSE(order->customerName());
    EXPECT_FALSE(order->notes());
    EXPECT_EQ(order->syncStatus(), SyncStatus::Created);
    ASSERT_EQ(liveLines(*order).size(), 1);
    EXPECT_EQ(liveLines(*order).first()->inventoryItem(), widget);
    EXPECT_EQ(toast(), (ToastMessage{u"Order created"_s, u"checkmark.circle.fill"_s, ToastStyle::Success}));
}

TEST_F(ProductionOrderFormTest, AFailedNumberingIsShownAndKeepsCreateDisabled)
{
    manufactured(u"Widget"_s, u"W-1"_s);
    storedOrder(u"PO-0007"_s);
    // Dropping the table makes the query for the highest number fail, whereas an empty table would
    // correctly lead to a first number. The items are in another table, so a line can still be
    // filled in below.
    ASSERT_TRUE(fixture.store.container().connection().execute(u"DROP TABLE QBProductionOrder"_s).ok());

    ProductionOrderFormView view(context(), ProductionOrderFormMode::add(), toasts);
    view.show();
    ProductionOrderFormModel& model = view.model();
    EXPECT_TRUE(model.orderNumber().isEmpty()) << "never PO-0001 again";
    ASSERT_TRUE(model.numberingError());
    EXPECT_TRUE(view.numberingErrorLabel()->isVisible());
    EXPECT_TRUE(view.numberingErrorLabel()->text().startsWith(u"The next order number could not be read: "_s));
    model.addLine();
    model.setLineItem(0, model.manufacturedItems().first());
    // The fields are complete, so isValid() is true, but the failed numbering blocks the save on
    // its own. save() refuses as well, so the rule does not depend on the button being disabled.
    EXPECT_TRUE(model.isValid());
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    EXPECT_FALSE(model.save());
}

TEST_F(ProductionOrderFormTest, EachEditReplacesTheLinesAndStampsTheOrder)
{
    QBInventoryItem* widget = manufactured(u"Widget"_s, u"W-1"_s);
    QBInventoryItem* gadget = manufactured(u"Gadget"_s, u"G-1"_s);
    QBProductionOrder* order = storedOrder(u"PO-0003"_s);
    auto* first = context().create<QBProductionOrderItem>(2);
    first->setInventoryItem(widget);
    first->setProductionOrder(order);
    // The order counts as synced from here on, so the Modified status at the end must come from
    // the edits.
    order->confirmSynced(u"server-1"_s, 1);
    ASSERT_TRUE(context().save().ok());

    for (const qint64 quantity : {4, 7}) {
        // Each round moves the clock by a minute, so the stamp after two saves is 120000 ms past
        // the start; a stamp set only by the first edit would show 60000.
        clock.advance(60000);
        auto model = form(ProductionOrderFormMode::edit(*order));
        ASSERT_EQ(model->lineItems().size(), 1) << "only the live lines load";
        model->setLineItem(0, gadget);
        model->setLineQuantity(0, quantity);
        ASSERT_TRUE(model->save());
        EXPECT_EQ(toast(), (ToastMessage{u"Order updated"_s, u"checkmark.circle.fill"_s, ToastStyle::Success}));
    }
    const QList<QBProductionOrderItem*> live = liveLines(*order);
    ASSERT_EQ(live.size(), 1);
    EXPECT_EQ(live.first()->quantity(), 7);
    EXPECT_EQ(live.first()->inventoryItem(), gadget);
    // The quantities 2, 4 and 7 were written one after the other, and each save deleted the line
    // before it, which leaves three lines with one alive.
    EXPECT_EQ(order->items().size(), 3) << "the earlier lines stay, deleted";
    // This count is the sum of the live quantities, not the number of lines: 7, where the deleted
    // lines would raise it to 13.
    EXPECT_EQ(order->itemCount(), 7);
    EXPECT_EQ(order->syncStatus(), SyncStatus::Modified);
    EXPECT_EQ(order->updatedAt(), kFormNow.addMSecs(120000));
    EXPECT_EQ(order->orderNumber(), u"PO-0003"_s);
}

TEST_F(ProductionOrderFormTest, AFailedSaveKeepsTheFormAndARetryWritesOneOrder)
{
    QBInventoryItem* widget = manufactured(u"Widget"_s, u"W-1"_s);
    ASSERT_TRUE(context().save().ok());
    auto model = form();
    // The form asks to be closed through this signal, so the counter shows whether a failed save
    // would have thrown the user's input away.
    int dismissals = 0;
    QObject::connect(model.get(), &ProductionOrderFormModel::dismissRequested, [&] { ++dismissals; });
    model->addLine();
    model->setLineItem(0, widget);
    model->setNotes(u"Rush job"_s);

    // Only the line table refuses. Order and lines are saved together, so the order must not
    // survive without its line.
    StoreFiles::failWrites(fixture.store.path(), u"QBProductionOrderItem"_s);
    EXPECT_FALSE(model->save());
    EXPECT_EQ(dismissals, 0);
    ASSERT_TRUE(toast());
    EXPECT_TRUE(toast()->message.startsWith(u"Save failed: "_s));
    EXPECT_TRUE(orders().isEmpty()) << "nothing left in the context";
    EXPECT_EQ(model->lineItems().size(), 1);
    EXPECT_EQ(model->notes(), u"Rush job"_s);

    StoreFiles::allowWrites(fixture.store.path(), u"QBProductionOrderItem"_s);
    ASSERT_TRUE(model->save());
    EXPECT_EQ(dismissals, 1);
    // Reopening makes the check read what reached the file. If the failed try had left an order
    // behind, the retry would show up here as a second one.
    fixture.store.reopen();
    const QList<QBProductionOrder*> stored = fixture.store.context().fetch<QBProductionOrder>().value();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->items().size(), 1);
}

TEST_F(ProductionOrderFormTest, AFailedEditPutsTheOrderAndItsLinesBack)
{
    QBInventoryItem* widget = manufactured(u"Widget"_s, u"W-1"_s);
    QBProductionOrder* order = storedOrder(u"PO-0001"_s);
    auto* line = context().create<QBProductionOrderItem>(2);
    line->setInventoryItem(widget);
    line->setProductionOrder(order);
    ASSERT_TRUE(context().save().ok());

    auto model = form(ProductionOrderFormMode::edit(*order));
    model->setNotes(u"Changed"_s);
    model->setLineQuantity(0, 9);
    // The order itself is refused this time, so the edit has to be undone on objects that existed
    // before the form and that others may be showing.
    StoreFiles::failWrites(fixture.store.path(), u"QBProductionOrder"_s);
    EXPECT_FALSE(model->save());
    EXPECT_FALSE(order->notes());
    EXPECT_EQ(order->syncStatus(), SyncStatus::Created);
    EXPECT_EQ(line->syncStatus(), SyncStatus::Created);
    // The list is compared as a whole: the old line is back and the replacement that the failed
    // save had made is gone.
    EXPECT_EQ(order->items(), QList<QBProductionOrderItem*>{line});

    StoreFiles::allowWrites(fixture.store.path(), u"QBProductionOrder"_s);
    // The model still holds the quantity of 9, so saving again needs no new input. It leaves the
    // old line deleted beside the new one, two in all.
    ASSERT_TRUE(model->save());
    EXPECT_EQ(order->itemCount(), 9);
    EXPECT_EQ(order->items().size(), 2);
}

TEST_F(ProductionOrderFormTest, LoadingAnOrderFallsBackToItsSubmissionDayAndPendingStatus)
{
    seedTags();
    // This item is not flagged as manufactured, so the form does not offer it, though an existing
    // line still refers to it.
    QBInventoryItem* retired = fixture.item(u"Retired"_s, u"R-1"_s, false);
    QBProductionOrder* order = storedOrder(u"PO-0002"_s);
    // The status is stored as a tag name. No seeded tag has this one, so the form shows no tag,
    // and saving it that way writes Pending over the old name.
    order->setStatusRaw(u"Gone Tag"_s);
    order->setIsTBD(false);
    order->setDateDue(kFormNow.addDays(3));
    auto* line = context().create<QBProductionOrderItem>(1);
    line->setInventoryItem(retired);
    line->setProductionOrder(order);
    ASSERT_TRUE(context().save().ok());

    auto model = form(ProductionOrderFormMode::edit(*order));
    // The order has no order date of its own. The form takes the submission date and switches
    // "now" off; otherwise saving an old order would date it to the moment of the edit.
    EXPECT_FALSE(model->dateOrderedNow());
    EXPECT_EQ(model->dateOrdered(), order->dateSubmitted());
    EXPECT_FALSE(model->statusTag()) << "no tag carries that name";
    EXPECT_FALSE(model->isTBD());
    EXPECT_EQ(model->dateDue(), kFormNow.addDays(3));
    ASSERT_TRUE(model->save()) << "a line whose item is no longer offered keeps it";
    EXPECT_EQ(order->statusRaw(), u"Pending"_s);
    EXPECT_EQ(order->dateOrdered(), order->dateSubmitted());
    EXPECT_EQ(order->dateDue(), kFormNow.addDays(3));
    EXPECT_EQ(liveLines(*order).first()->inventoryItem(), retired);
}

TEST_F(ProductionOrderFormTest, CustomerFieldsAreStoredOnlyForCustomerOrders)
{
    QBInventoryItem* widget = manufactured(u"Widget"_s, u"W-1"_s);
    QBCustomer* ann = fixture.customer(u"Ann"_s, u"Lee"_s);
    ASSERT_TRUE(context().save().ok());
    // Fills in the customer fields while the form is set to a customer order and switches to the
    // wanted type afterwards. For the stock case this leaves both fields filled, so the save must
    // be what drops them. It returns the last order fetched, relying on the newest one coming
    // last.
    const auto saveWith = [&](ProductionOrderType type, QBCustomer* customer, const QString& typed) {
        auto model = form();
        model->setOrderType(ProductionOrderType::Customer);
        model->setSelectedCustomer(customer);
        model->setCustomerName(typed);
        model->setOrderType(type);
        model->addLine();
        model->setLineItem(0, widget);
        EXPECT_TRUE(model->save());
        return orders().last();
    };
    QBProductionOrder* both = saveWith(ProductionOrderType::Customer, ann, u" Walk-in "_s);
    EXPECT_EQ(both->orderTypeRaw(), u"customer"_s);
    EXPECT_EQ(both->customer(), ann);
    EXPECT_EQ(both->customerName(), u" Walk-in "_s) << "as typed";
    // With nothing chosen or typed, the name is stored as absent and not as an empty text.
    QBProductionOrder* neither = saveWith(ProductionOrderType::Customer, nullptr, QString());
    EXPECT_FALSE(neither->customer());
    EXPECT_FALSE(neither->customerName());
    QBProductionOrder* stock = saveWith(ProductionOrderType::Stock, ann, u"Walk-in"_s);
    EXPECT_EQ(stock->orderTypeRaw(), u"stock"_s);
    EXPECT_FALSE(stock->customer());
    EXPECT_FALSE(stock->customerName());
}

TEST_F(ProductionOrderFormTest, CustomerSearchMatchesNameOrCompanyAsTyped)
{
    fixture.customer(u"Ann"_s, u"Lee"_s)->setCompany(u"Acme Tools"_s);
    fixture.customer(u"Bob"_s, u"Stone"_s);
    ASSERT_TRUE(context().save().ok());
    auto model = form();
    // Asks the model again at each call, so the same lambda can be used after each change of the
    // search text.
    const auto names = [&] {
        QStringList found;
        for (const QBCustomer* customer : model->filteredCustomers())
            found.append(customer->fullName());
        return found;
    };
    EXPECT_EQ(names(), (QStringList{u"Ann Lee"_s, u"Bob Stone"_s}));
    model->setCustomerSearch(u"aCmE"_s);
    EXPECT_EQ(names(), QStringList{u"Ann Lee"_s}) << "by company, any case";
    // "bob " matches because the full name "Bob Stone" has a space at that place, while "stone "
    // finds nothing since the name ends there. Trimming the search would make the last check fail.
    model->setCustomerSearch(u"bob "_s);
    EXPECT_EQ(names(), QStringList{u"Bob Stone"_s});
    model->setCustomerSearch(u"stone "_s);
    EXPECT_TRUE(names().isEmpty()) << "the trailing space is searched for";
}

TEST_F(ProductionOrderFormTest, TheScreenFollowsItsModeAndTheManufacturedItems)
{
    QBProductionOrder* order = storedOrder(u"PO-0004"_s);
    ProductionOrderFormView adding(context(), ProductionOrderFormMode::add(), toasts);
    adding.show();
    EXPECT_EQ(adding.windowTitle(), u"New Production Order"_s);
    EXPECT_EQ(adding.confirmButton()->text(), u"Create"_s);
    // PO-0004 is the highest stored number, so the new form shows PO-0005.
    EXPECT_EQ(adding.orderNumberLabel()->text(), u"PO-0005"_s);
    EXPECT_FALSE(adding.numberingErrorLabel()->isVisible());
    EXPECT_TRUE(adding.linesEditor()->noItemsHint()->isVisible());
    EXPECT_EQ(adding.linesEditor()->noItemsHint()->text(),
              u"No manufactured items found. Mark items as \"Manufactured In-House\" in Inventory."_s);
    EXPECT_FALSE(adding.linesEditor()->addButton()->isEnabled());
    EXPECT_FALSE(adding.customerControls()->isVisible());
    EXPECT_FALSE(adding.dateOrderedPicker()->isVisible());
    // A new order starts with its due date to be decided, so the picker stays hidden until that
    // toggle is switched off.
    EXPECT_FALSE(adding.dueDatePicker()->isVisible());

    // The item is added while the form is open. The hint has to go away and the add button has to
    // work without opening the form again.
    manufactured(u"Widget"_s, u"W-1"_s);
    ASSERT_TRUE(context().save().ok());
    ProductionFixture::settle();
    EXPECT_FALSE(adding.linesEditor()->noItemsHint()->isVisible());
    adding.linesEditor()->addButton()->click();
    // value(0) gives null when there is no picker yet, so the assertion stops the test before the
    // pointer is used.
    QComboBox* picker = adding.linesEditor()->itemPickers().value(0);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->itemText(0), u"Select..."_s);
    EXPECT_EQ(picker->itemText(1), u"Widget (W-1)"_s);
    EXPECT_FALSE(adding.confirmButton()->isEnabled());
    // Setting the index does not send activated(), so the signal follows by hand. The index is set
    // first, so a handler that reads the current entry finds the right one.
    picker->setCurrentIndex(1);
    Q_EMIT picker->activated(1);
    EXPECT_TRUE(adding.confirmButton()->isEnabled());

    adding.customerButton()->click();
    EXPECT_TRUE(adding.customerControls()->isVisible());
    adding.dueTBDToggle()->click();
    EXPECT_TRUE(adding.dueDatePicker()->isVisible());
    adding.stockButton()->click();
    EXPECT_FALSE(adding.customerControls()->isVisible());

    ProductionOrderFormView editing(context(), ProductionOrderFormMode::edit(*order), toasts);
    editing.show();
    EXPECT_EQ(editing.windowTitle(), u"Edit Order"_s);
    EXPECT_EQ(editing.confirmButton()->text(), u"Save"_s);
    EXPECT_EQ(editing.orderNumberLabel()->text(), u"PO-0004"_s);
    // Hidden on the new form, where the order date is taken at the save, but shown here because an
    // existing order already has a date.
    EXPECT_TRUE(editing.dateOrderedPicker()->isVisible());
}

TEST_F(ProductionOrderFormTest, TheNewCustomerSheetStoresTrimmedNamesAndSelectsTheCustomer)
{
    ProductionOrderFormView view(context(), ProductionOrderFormMode::add(), toasts);
    view.show();
    view.customerButton()->click();
    // QLineEdit sends textEdited() for typing and not for setText(), so it is sent here to get the
    // search text to the model.
    view.customerSearchField()->setText(u"zz"_s);
    Q_EMIT view.customerSearchField()->textEdited(u"zz"_s);
    view.newCustomerButton()->click();
    NewCustomerSheet* sheet = view.newCustomerSheet();
    ASSERT_TRUE(sheet);
    QTest::keyClicks(sheet->firstNameField(), u"   "_s);
    EXPECT_FALSE(sheet->addButton()->isEnabled()) << "blanks are no name";
    // Without clearing, the next keys would be added to the three blanks already in the field.
    sheet->firstNameField()->clear();
    QTest::keyClicks(sheet->firstNameField(), u" Ann "_s);
    EXPECT_TRUE(sheet->addButton()->isEnabled());
    sheet->addButton()->click();
    // The sheet closes through the event loop, so the test waits for it before reading the result.
    ASSERT_TRUE(waitUntil([&] { return !view.newCustomerSheet(); }));

    const QList<QBCustomer*> customers = context().fetch<QBCustomer>().value();
    ASSERT_EQ(customers.size(), 1);
    EXPECT_EQ(customers.first()->firstName(), u"Ann"_s);
    // A first name is enough; the last name stays empty.
    EXPECT_EQ(customers.first()->lastName(), QString());
    EXPECT_EQ(customers.first()->syncStatus(), SyncStatus::Created);
    EXPECT_EQ(view.model().selectedCustomer(), customers.first());
    EXPECT_EQ(view.customerPicker()->currentText(), u"Ann"_s);
    // The old search "zz" does not fit Ann, so leaving it in place would filter out the customer
    // who was just selected.
    EXPECT_TRUE(view.customerSearchField()->text().isEmpty());
}

TEST_F(ProductionOrderFormTest, ANewCustomerThatCannotBeSavedLeavesTheSheetOpen)
{
    auto model = form();
    model->setShowingNewCustomer(true);
    model->setNewCustomerFirst(u"Ann"_s);
    model->setNewCustomerLast(u"Lee"_s);
    // Refuses the customer table, so addCustomer() gets as far as the save and fails there.
    StoreFiles::failWrites(fixture.store.path(), u"QBCustomer"_s);
    EXPECT_FALSE(model->addCustomer());
    EXPECT_TRUE(model->showingNewCustomer());
    EXPECT_EQ(model->newCustomerFirst(), u"Ann"_s);
    EXPECT_FALSE(model->selectedCustomer());
    // The customer that could not be stored must be gone from the context too, or a retry would
    // add a second Ann and a later save could write the first.
    EXPECT_TRUE(context().fetch<QBCustomer>().value().isEmpty());
}
