/*
 * Tests the rules behind the work order form without any widgets: what may be saved, what a
 * template fills in, how customers are searched, copied or created, and what a failed save leaves
 * behind. form() builds a model and loads its data at once, for a new work order or an existing
 * one. A test then sets values, calls save() and reads the work order back from a temporary store.
 * A recording sender and a toast manager show the side effects of a save, and the fixed clock
 * makes dates exact.
 */
#include "StoreFiles.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBCustomer.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WorkOrderFormModelTest : public ::testing::Test {
protected:
    // Loading is a separate step from construction: it brings in an edited record's values and
    // applies the initial template. A model used without it would start empty.
    std::unique_ptr<WorkOrderFormModel> form(WorkOrderFormMode mode = WorkOrderFormMode::add(),
                                             QBWorkOrderTemplate* initial = nullptr)
    {
        auto model = std::make_unique<WorkOrderFormModel>(store.context(), mode, initial, email, toasts);
        model->loadExistingData();
        return model;
    }
    QBWorkOrderTemplate* repairTemplate()
    {
        auto* source = store.context().create<QBWorkOrderTemplate>(u"Repair"_s);
        source->setDefaultTitle(u"Amp repair"_s);
        source->setDefaultNotes(u""_s);
        // The sort orders are deliberately out of sequence and contain a tie. Sorted by order they
        // give Open (1), Clean (1), Test (2), so lines with equal order must keep the sequence in
        // which they were listed.
        source->setChecklistItems({ChecklistTemplateItem(u"Test"_s, false, 2), ChecklistTemplateItem(u"Open"_s, false, 1),
                                   ChecklistTemplateItem(u"Clean"_s, true, 1)});
        // Another tie: Brand and Size share order 1 and Hours has 2, so the form shows Brand,
        // Size, Hours. The three types also differ in their starting values.
        source->setCustomFields({CustomFieldDefinition(u"Hours"_s, CustomFieldType::Number, std::nullopt, 2),
                                 CustomFieldDefinition(u"Brand"_s, CustomFieldType::Text, std::nullopt, 1),
                                 CustomFieldDefinition(u"Size"_s, CustomFieldType::Select, QStringList{u"S"_s}, 1)});
        EXPECT_TRUE(store.context().save());
        return source;
    }
    QList<QBWorkOrder*> workOrders()
    {
        return store.context().fetchLive(FetchDescriptor<QBWorkOrder>{}).value();
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(15, 52), Qt::UTC)};
    TempStore store;
    RecordingEmailSender email;
    ToastManager toasts;
};

TEST_F(WorkOrderFormModelTest, ATrimmedTitleAloneMakesAPlainPendingWorkOrder)
{
    auto model = form();
    EXPECT_EQ(model->navigationTitle(), u"Create Work Order"_s);
    model->setTitle(u" \t \t"_s);
    // Tabs count as blank too, so this title is empty after trimming and save() refuses it without
    // writing.
    EXPECT_FALSE(model->isValid());
    EXPECT_FALSE(model->save());
    EXPECT_TRUE(workOrders().isEmpty());

    model->setTitle(u"  Fix  "_s);
    ASSERT_TRUE(model->save());
    ASSERT_EQ(workOrders().size(), 1);
    QBWorkOrder* saved = workOrders().first();
    EXPECT_EQ(model->savedWorkOrder(), saved);
    EXPECT_EQ(saved->title(), u"Fix"_s);
    EXPECT_EQ(saved->status(), WorkOrderStatus::Pending);
    EXPECT_EQ(saved->quantity(), 1);
    EXPECT_EQ(saved->syncStatusRaw(), u"created"_s);
    // Fields left blank are stored as absent, not as empty text. The detail page depends on the
    // difference, since an empty address there blocks the customer's.
    for (const auto& absent : {saved->workOrderDescription(), saved->notes(), saved->headerText(),
                               saved->customerName(), saved->customerEmail(), saved->customerPhone(),
                               saved->customerCompany(), saved->customerAddress()}) {
        EXPECT_FALSE(absent.has_value());
    }
    EXPECT_FALSE(saved->dueDate() || saved->dateRequested());
    EXPECT_FALSE(saved->customer() || saved->workOrderTemplate());
    EXPECT_TRUE(saved->tagIds().isEmpty() && saved->checklistStatus().isEmpty()
                && saved->customFieldValues().isEmpty());
    EXPECT_EQ(toast(), u"Work order created"_s);
    // Without a customer e-mail address there is nobody to write to, so creating the work order
    // sends nothing.
    EXPECT_TRUE(email.calls.isEmpty());
}

TEST_F(WorkOrderFormModelTest, QuantityAndDatesFollowTheirRules)
{
    auto model = form();
    model->setTitle(u"Amp"_s);
    model->setQuantity(-3);
    model->setHasDueDate(true);
    ASSERT_TRUE(model->save());
    QBWorkOrder* saved = workOrders().first();
    // A negative quantity is raised to 0, not to the default of 1.
    EXPECT_EQ(saved->quantity(), 0);
    // Switching the due date on without picking a day takes the current time, which the fixed
    // clock makes exact.
    EXPECT_EQ(saved->dueDate(), Clock::now());
    EXPECT_FALSE(saved->dateRequested());

    // Editing a synced record: turning the due date off removes it.
    saved->setSyncStatusRaw(u"synced"_s);
    ASSERT_TRUE(store.context().save());
    // From here on the current time and the stored due date are 60,000 ms apart, so a date that
    // was kept can be told from one that was set anew.
    clock.advance(60'000);
    auto edit = form(WorkOrderFormMode::edit(*saved));
    EXPECT_EQ(edit->confirmTitle(), u"Save"_s);
    EXPECT_TRUE(edit->hasDueDate());
    // Off and on again keeps the loaded date.
    edit->setHasDueDate(false);
    edit->setHasDueDate(true);
    ASSERT_TRUE(edit->save());
    EXPECT_EQ(saved->dueDate(), Clock::now().addMSecs(-60'000));
    // The same model is saved a second time, this time with the date off, and it must update the
    // record again rather than add one.
    edit->setHasDueDate(false);
    ASSERT_TRUE(edit->save());
    EXPECT_FALSE(saved->dueDate());
    EXPECT_EQ(saved->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(saved->updatedAt(), Clock::now());
    EXPECT_EQ(toast(), u"Work order saved"_s);
    EXPECT_EQ(workOrders().size(), 1);
}

TEST_F(WorkOrderFormModelTest, PickingATemplateAppliesTheFormsOwnRules)
{
    QBWorkOrderTemplate* source = repairTemplate();
    auto* tag = store.context().create<QBProgressTag>(u"Rush"_s, u"EF4444"_s);
    ASSERT_TRUE(store.context().save());
    auto model = form();
    model->setTitle(u"Typed"_s);
    model->toggleTag(tag->tagId());
    model->chooseTemplate(source);

    // A template's default title replaces even a title the user has typed.
    EXPECT_EQ(model->title(), u"Amp repair"_s);
    EXPECT_EQ(model->notes(), QString());
    QStringList lines;
    for (const ChecklistItem& line : model->checklistItems()) {
        lines.append(line.item);
        EXPECT_FALSE(line.checked);
    }
    // Orders 2, 1, 1 for Test, Open, Clean come out as Open, Clean, Test: sorted by order, with
    // the tied lines as listed.
    EXPECT_EQ(lines, (QStringList{u"Open"_s, u"Clean"_s, u"Test"_s}));
    // Number fields start at "0" and the others empty. A select field does not preselect its first
    // option, so Size is empty and not "S".
    EXPECT_EQ(model->customFieldValues(),
              (QMap<QString, QString>{{u"Hours"_s, u"0"_s}, {u"Brand"_s, u""_s}, {u"Size"_s, u""_s}}));
    QStringList shown;
    for (const CustomFieldDefinition& field : model->sortedCustomFieldDefinitions())
        shown.append(field.label);
    EXPECT_EQ(shown, (QStringList{u"Brand"_s, u"Size"_s, u"Hours"_s}));
    // Tags are the user's own choice, and picking a template leaves them alone.
    EXPECT_TRUE(model->selectedTagIds().contains(tag->tagId()));

    // A template without a default title leaves the typed one.
    auto* plain = store.context().create<QBWorkOrderTemplate>(u"Plain"_s);
    plain->setDefaultTitle(u""_s);
    model->setTitle(u"Mine"_s);
    // An empty default title is skipped, but the checklist and custom fields are replaced even
    // when the new template has none.
    model->chooseTemplate(plain);
    EXPECT_EQ(model->title(), u"Mine"_s);
    EXPECT_TRUE(model->checklistItems().isEmpty());
    EXPECT_TRUE(model->customFieldValues().isEmpty());

    // "None" keeps what the template brought and saves no link.
    model->chooseTemplate(source);
    model->chooseTemplate(nullptr);
    EXPECT_EQ(model->checklistItems().size(), 3);
    ASSERT_TRUE(model->save());
    QBWorkOrder* saved = workOrders().first();
    EXPECT_EQ(saved->workOrderTemplate(), nullptr);
    EXPECT_EQ(saved->checklistStatus().size(), 3);
    EXPECT_EQ(saved->customFieldValues().value(u"Hours"_s), u"0"_s);
    EXPECT_EQ(saved->tagIds(), QList<QUuid>{tag->tagId()});
}

TEST_F(WorkOrderFormModelTest, OpeningAppliesAnInitialTemplateOnceAndAnEditNone)
{
    QBWorkOrderTemplate* source = repairTemplate();
    auto added = form(WorkOrderFormMode::add(), source);
    EXPECT_EQ(added->selectedTemplate(), source);
    // Three lines, where applying the template twice by appending would give six.
    EXPECT_EQ(added->checklistItems().size(), 3);
    EXPECT_EQ(added->title(), u"Amp repair"_s);

    auto* workOrder = store.context().create<QBWorkOrder>(u"Old"_s);
    workOrder->setWorkOrderTemplate(source);
    workOrder->setChecklistStatus({ChecklistItem(u"Own line"_s, true)});
    workOrder->setCustomFieldValues({{u"Gone"_s, u"kept"_s}});
    // The template is deleted since: the link stays though it is not offered.
    source->markDeleted();
    ASSERT_TRUE(store.context().save());
    // Lets the news of the deletion go round before the form collects the templates it offers.
    QCoreApplication::processEvents();

    auto edit = form(WorkOrderFormMode::edit(*workOrder));
    EXPECT_EQ(edit->title(), u"Old"_s);
    EXPECT_FALSE(edit->templates().contains(source));
    EXPECT_EQ(edit->selectedTemplate(), source);
    // An edit shows the record's own single line. The linked template must not push its three
    // lines over it.
    ASSERT_EQ(edit->checklistItems().size(), 1);
    EXPECT_EQ(edit->checklistItems().first().item, u"Own line"_s);
    // The field definitions, by contrast, are still taken from the linked template, although it
    // has been deleted.
    EXPECT_EQ(edit->customFieldDefinitions().size(), 3);
    ASSERT_TRUE(edit->save());
    EXPECT_EQ(workOrder->workOrderTemplate(), source);
    // A field the template gained shows empty and stores nothing unless typed.
    EXPECT_EQ(workOrder->customFieldValues(), (QMap<QString, QString>{{u"Gone"_s, u"kept"_s}}));
}

TEST_F(WorkOrderFormModelTest, ChecklistNotesAndCustomValuesKeepTheirEmptyForms)
{
    auto model = form(WorkOrderFormMode::add(), repairTemplate());
    // Lines are addressed by id, not by position, so the id is taken once and used for all the
    // changes below.
    const QUuid first = model->checklistItems().first().id;
    model->setChecklistNotes(first, u"loose"_s);
    model->setChecklistNotes(first, u""_s);
    // Clearing the text makes the notes absent again. A single space counts as text and is kept,
    // because nothing is trimmed here.
    EXPECT_FALSE(model->checklistItems().first().notes.has_value());
    model->setChecklistNotes(first, u" "_s);
    EXPECT_EQ(model->checklistItems().first().notes, u" "_s);
    model->toggleChecklistItem(first);
    EXPECT_TRUE(model->checklistItems().first().checked);
    model->setCustomFieldValue(u"Hours"_s, u"abc"_s);
    // The model does not check that a Number field holds a number; it keeps the text exactly as
    // typed.
    EXPECT_EQ(model->customFieldValue(u"Hours"_s), u"abc"_s);
    model->setCustomFieldValue(u"Hours"_s, u""_s);
    // Emptying a custom value keeps its key, unlike checklist notes, which become absent.
    EXPECT_TRUE(model->customFieldValues().contains(u"Hours"_s));
    EXPECT_EQ(model->customFieldValue(u"Hours"_s), u""_s);
}

TEST_F(WorkOrderFormModelTest, ANewCustomerSplitsAtTheFirstSpaceAndTakesTheDetails)
{
    auto model = form();
    model->setTitle(u"Amp"_s);
    // The spaces matter. Trimmed, the name is "Ann  Lee" with two blanks; cut at the first one it
    // gives "Ann" and " Lee", so the last name keeps the second blank. The work order itself
    // stores the name untrimmed.
    model->setCustomerName(u" Ann  Lee "_s);
    model->setCustomerEmail(u"ann@example.com"_s);
    model->setCustomerPhone(u"555"_s);
    model->setCustomerCompany(u"Lee Audio"_s);
    model->setCustomerAddress(u"1 Main St"_s);
    EXPECT_TRUE(model->showsCreateCustomerToggle());
    model->setCreateCustomerOnSave(true);
    ASSERT_TRUE(model->save());

    const QList<QBCustomer*> customers = store.context().fetchLive(FetchDescriptor<QBCustomer>{}).value();
    ASSERT_EQ(customers.size(), 1);
    QBCustomer* customer = customers.first();
    EXPECT_EQ(customer->firstName(), u"Ann"_s);
    EXPECT_EQ(customer->lastName(), u" Lee"_s);
    EXPECT_EQ(customer->email(), u"ann@example.com"_s);
    EXPECT_EQ(customer->phone(), u"555"_s);
    EXPECT_EQ(customer->company(), u"Lee Audio"_s);
    EXPECT_EQ(customer->address(), u"1 Main St"_s);
    QBWorkOrder* saved = workOrders().first();
    EXPECT_EQ(saved->customer(), customer);
    EXPECT_EQ(saved->customerName(), u" Ann  Lee "_s);
    EXPECT_EQ(saved->customerAddress(), u"1 Main St"_s);
    // The "work order created" e-mail goes out once, for the new work order with an address.
    ASSERT_EQ(email.calls.size(), 1);
    EXPECT_EQ(email.calls.first().function, EmailFunction::WorkOrderCreated);
    EXPECT_EQ(email.calls.first().workOrder, saved);

    // The address is still there on the edit, so the unchanged count shows that the e-mail depends
    // on creating, not on having an address.
    auto edit = form(WorkOrderFormMode::edit(*saved));
    ASSERT_TRUE(edit->save());
    EXPECT_EQ(email.calls.size(), 1);
}

TEST_F(WorkOrderFormModelTest, SearchOffersFiveMatchesAndPickingCopiesEveryDetail)
{
    // Seven customers match, to be over the limit of five that the result list shows. Bob contains
    // no "a" in his name or company, so he stays out of that count.
    for (int i = 0; i < 7; ++i)
        store.context().create<QBCustomer>(u"Ann%1"_s.arg(i), u"Lee"_s);
    auto* bob = store.context().create<QBCustomer>(u"Bob"_s, u"Stone"_s);
    bob->setPhone(u"555"_s);
    bob->setCompany(u"BOB Works"_s);
    ASSERT_TRUE(store.context().save());
    auto model = form();
    EXPECT_FALSE(model->showsCustomerResults());
    model->setCustomerSearchText(u"A"_s);
    EXPECT_EQ(model->filteredCustomers().size(), 7);
    ASSERT_EQ(model->customerResults().size(), 5);
    EXPECT_EQ(model->customerResults().first()->firstName(), u"Ann0"_s);
    // Finds "BOB Works" through the company and without regard to case.
    model->setCustomerSearchText(u"works"_s);
    EXPECT_EQ(model->customerResults(), QList<QBCustomer*>{bob});
    // Bob's phone number is 555, yet he is not found: phone numbers are not searched.
    model->setCustomerSearchText(u"555"_s);
    EXPECT_TRUE(model->customerResults().isEmpty());

    // Bob has no e-mail address, so picking him must empty this typed one. Otherwise his work
    // order would carry somebody else's address.
    model->setCustomerEmail(u"typed@example.com"_s);
    model->setCreateCustomerOnSave(true);
    model->selectCustomer(*bob);
    EXPECT_EQ(model->customerSearchText(), QString());
    EXPECT_FALSE(model->showsCustomerResults());
    // With a customer linked there is none to create, so the toggle goes away even though it was
    // on.
    EXPECT_FALSE(model->showsCreateCustomerToggle());
    EXPECT_EQ(model->customerName(), u"Bob Stone"_s);
    EXPECT_EQ(model->customerEmail(), QString());
    EXPECT_EQ(model->customerPhone(), u"555"_s);

    model->clearCustomer();
    EXPECT_EQ(model->selectedCustomer(), nullptr);
    // Clearing removes only the link. The copied details stay as plain text, which is why a new
    // customer can be created from them again.
    EXPECT_EQ(model->customerPhone(), u"555"_s);
    EXPECT_EQ(model->customerCompany(), u"BOB Works"_s);
    EXPECT_TRUE(model->showsCreateCustomerToggle());
}

TEST_F(WorkOrderFormModelTest, AFailedSaveKeepsTheInputAndARetryWritesOnce)
{
    auto model = form();
    model->setTitle(u"Amp"_s);
    model->setCustomerName(u"Ann Lee"_s);
    model->setCustomerEmail(u"ann@example.com"_s);
    model->setCreateCustomerOnSave(true);
    int saves = 0;
    QObject::connect(model.get(), &WorkOrderFormModel::saved, [&] { ++saves; });
    // Only work order writes fail, while the new customer belongs to the same save. This is the
    // case where a customer could be left behind without its work order.
    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);

    EXPECT_FALSE(model->save());
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(model->savedWorkOrder(), nullptr);
    // The customer made for the failed attempt must not stay selected, or the retry would link to
    // a record that was never stored.
    EXPECT_EQ(model->selectedCustomer(), nullptr);
    EXPECT_EQ(model->title(), u"Amp"_s);
    EXPECT_TRUE(email.calls.isEmpty());

    StoreFiles::allowWrites(store.path(), u"QBWorkOrder"_s);
    ASSERT_TRUE(model->save());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(workOrders().size(), 1);
    // One customer after two attempts: the first attempt left none in the store, and the retry
    // made its own.
    EXPECT_EQ(store.context().fetchLive(FetchDescriptor<QBCustomer>{}).value().size(), 1);
    EXPECT_EQ(email.calls.size(), 1);
    EXPECT_EQ(toast(), u"Work order created"_s);
}

}
