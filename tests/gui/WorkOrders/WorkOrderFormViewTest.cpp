/*
 * Tests the work order form as the user meets it, by typing, clicking and using shortcuts, and
 * then the whole path from the list through form, print sheet, card and detail page. The first
 * fixture opens a lone form with a fake print sheet and counts how often it asks to be closed. The
 * second supplies only a store and fakes, and its tests build the list themselves, so sheets open
 * as they do in the program. Sheets close and cards appear with a delay, so those tests wait for
 * them before going on.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBCustomer.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/GrowingTextEdit.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/ToastOverlay.h"
#include "Views/WorkOrders/WorkOrderCardList.h"
#include "Views/WorkOrders/WorkOrderCardView.h"
#include "Views/WorkOrders/WorkOrderColumnView.h"
#include "Views/WorkOrders/WorkOrderCustomFieldsSection.h"
#include "Views/WorkOrders/WorkOrderCustomerSection.h"
#include "Views/WorkOrders/WorkOrderDetailModel.h"
#include "Views/WorkOrders/WorkOrderDetailView.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"
#include "Views/WorkOrders/WorkOrderFormView.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderListView.h"
#include "Views/WorkOrders/WorkOrderPrintSheet.h"
#include "Views/WorkOrders/WorkOrderTagsSection.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WorkOrderFormViewTest : public ::testing::Test {
protected:
    // Replaces the form opened before, if there is one. A reference from an earlier call is
    // dangling afterwards, so a test must finish with one form before it opens the next.
    WorkOrderFormView& open(WorkOrderFormMode mode = WorkOrderFormMode::add(), QBWorkOrderTemplate* initial = nullptr)
    {
        form = std::make_unique<WorkOrderFormView>(store.context(), mode, initial, email, printSheet, toasts);
        form->setDismiss([this] { ++dismissed; });
        form->resize(600, 800);
        form->show();
        return *form;
    }
    // Runs pending events after the save, so that whatever listens to the store has caught up
    // before the test goes on.
    void save()
    {
        ASSERT_TRUE(store.context().save());
        QCoreApplication::processEvents();
    }

    TempStore store;
    RecordingEmailSender email;
    FakePrintSheet printSheet;
    ToastManager toasts;
    std::unique_ptr<WorkOrderFormView> form;
    int dismissed = 0;
};

TEST_F(WorkOrderFormViewTest, SearchShowsAtMostFiveRowsWithDividersBetween)
{
    for (int i = 0; i < 7; ++i)
        store.context().create<QBCustomer>(u"Ann%1"_s.arg(i), u"Lee"_s);
    store.context().create<QBCustomer>(u"Bob"_s, u"Stone"_s)->setCompany(u"Works"_s);
    save();
    WorkOrderCustomerSection* section = open().customerSection();
    EXPECT_FALSE(section->resultsPanel()->isVisibleTo(section));

    // Typed in lower case to find "Ann". Key presses go through the field's own signals, as a
    // user's would.
    QTest::keyClicks(section->searchField(), u"a"_s);
    EXPECT_TRUE(section->resultsPanel()->isVisibleTo(section));
    EXPECT_EQ(section->resultRows().size(), 5);
    // Dividers stand only between rows, so there is one fewer than rows: five rows give 4, a
    // single row gives 0.
    EXPECT_EQ(section->dividerCount(), 4);
    // Without this the next keys would be appended and the search would be for "aworks".
    section->searchField()->clear();
    QTest::keyClicks(section->searchField(), u"works"_s);
    ASSERT_EQ(section->resultRows().size(), 1);
    EXPECT_EQ(section->dividerCount(), 0);

    section->resultRows().first()->click();
    EXPECT_FALSE(section->resultsPanel()->isVisibleTo(section));
    EXPECT_TRUE(section->selectedLine()->isVisibleTo(section));
    EXPECT_EQ(section->nameField()->text(), u"Bob Stone"_s);
    EXPECT_EQ(section->companyField()->text(), u"Works"_s);
    EXPECT_FALSE(section->createCustomerToggle()->isVisibleTo(section));
    section->clearButton()->click();
    EXPECT_FALSE(section->selectedLine()->isVisibleTo(section));
    // Clearing the customer removes the link but leaves the copied company in its field.
    EXPECT_EQ(section->companyField()->text(), u"Works"_s);
    EXPECT_TRUE(section->createCustomerToggle()->isVisibleTo(section));
}

TEST_F(WorkOrderFormViewTest, OnlyTheUsersPickAppliesATemplate)
{
    auto* source = store.context().create<QBWorkOrderTemplate>(u"Repair"_s);
    source->setDefaultTitle(u"Amp repair"_s);
    source->setChecklistItems({ChecklistTemplateItem(u"Open"_s, false, 1)});
    // Both fields carry the label "Brand" on purpose. Values are stored by label, so the two
    // inputs have to share one.
    source->setCustomFields({CustomFieldDefinition(u"Brand"_s, CustomFieldType::Text, std::nullopt, 1),
                             CustomFieldDefinition(u"Brand"_s, CustomFieldType::Text, std::nullopt, 2)});
    auto* workOrder = store.context().create<QBWorkOrder>(u"Kept"_s);
    workOrder->setWorkOrderTemplate(source);
    save();

    WorkOrderFormView& edit = open(WorkOrderFormMode::edit(*workOrder));
    EXPECT_EQ(edit.templatePicker()->currentText(), u"Repair"_s);
    EXPECT_EQ(edit.titleField()->text(), u"Kept"_s);
    // The picker shows the linked template, but filling it in must not count as a pick; the
    // template's "Open" line would otherwise appear here.
    EXPECT_TRUE(edit.model().checklistItems().isEmpty());

    WorkOrderFormView& add = open();
    EXPECT_EQ(add.templatePicker()->currentText(), u"None"_s);
    EXPECT_FALSE(add.confirmButton()->isEnabled());
    // Entry 0 is "None" and entry 1 the template. Setting the index in code does not emit
    // activated(), which Qt keeps for the user's choice, so the test emits it itself.
    add.templatePicker()->setCurrentIndex(1);
    Q_EMIT add.templatePicker()->activated(1);
    EXPECT_EQ(add.titleField()->text(), u"Amp repair"_s);
    // The title that came with the template is enough to enable the button.
    EXPECT_TRUE(add.confirmButton()->isEnabled());

    // Two fields of one label show one value.
    const QList<QWidget*>& inputs = add.customFieldsSection()->inputs();
    ASSERT_EQ(inputs.size(), 2);
    QTest::keyClicks(qobject_cast<QLineEdit*>(inputs.at(0)), u"Fender"_s);
    // Only the first input was typed into; the second follows because it shows the same stored
    // value.
    EXPECT_EQ(qobject_cast<QLineEdit*>(inputs.at(1))->text(), u"Fender"_s);
}

TEST_F(WorkOrderFormViewTest, TagChipsFlowInColumnsOfAtLeast120Points)
{
    for (const char* name : {"A", "B", "C", "D", "E"})
        store.context().create<QBProgressTag>(QString::fromLatin1(name), u"3B82F6"_s);
    save();
    WorkOrderTagsSection* tags = open().tagsSection();
    ASSERT_EQ(tags->chips().size(), 5);
    // The section is resized directly to give the chips a known width, and the layout needs a
    // round of events before the columns can be counted.
    tags->resize(400, tags->height());
    QCoreApplication::processEvents();
    const int width = tags->contentsRect().width() - tags->layout()->contentsMargins().left()
                      - tags->layout()->contentsMargins().right();
    // With n columns there are n - 1 gaps, so the width plus one extra gap is divided by column
    // plus gap. For example, with 400 points, a minimum of 120 and gaps of 10, 410 / 130 gives 3:
    // three columns need 380 points, four would need 510.
    EXPECT_EQ(tags->columnCount(), (width + WorkOrderTagsSection::kSpacing)
                                       / (WorkOrderTagsSection::kMinimumColumnWidth + WorkOrderTagsSection::kSpacing));
    EXPECT_GE(tags->chips().first()->width(), 100);
    tags->chips().at(1)->click();
    EXPECT_TRUE(tags->chips().at(1)->isChecked());
    EXPECT_EQ(form->model().selectedTagIds().size(), 1);
}

TEST_F(WorkOrderFormViewTest, AfterSavingThePrintSheetFollowsAndClosingItClosesTheForm)
{
    WorkOrderFormView& view = open();
    QTest::keyClicks(view.titleField(), u"Amp"_s);
    view.confirmButton()->click();
    ASSERT_EQ(printSheet.opened.size(), 1);
    // Saving alone must not close the form, because the print sheet still depends on it.
    EXPECT_EQ(dismissed, 0);
    ASSERT_TRUE(printSheet.dismiss);
    // The test plays the user closing the print sheet by calling the callback that the form handed
    // over.
    printSheet.dismiss();
    EXPECT_EQ(dismissed, 1);
    // Once the print sheet is done, the form forgets the saved work order.
    EXPECT_EQ(view.model().savedWorkOrder(), nullptr);
}

TEST_F(WorkOrderFormViewTest, CtrlReturnAndCtrlSCreateWhileCreateIsEnabledAndReturnStaysInTheField)
{
    // The fake print sheet belongs to the fixture and keeps its list over both rounds, so the
    // expected count is carried along: 1 after the first key and 2 after the second.
    int creations = 0;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_S}) {
        WorkOrderFormView& view = open();
        view.activateWindow();
        // Shortcuts reach only an active window, so the keys below would be lost without this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(view.titleField(), key, Qt::ControlModifier);
        // The title is still empty, so Create is disabled and the shortcut must do nothing.
        EXPECT_EQ(printSheet.opened.size(), creations);

        QTest::keyClicks(view.titleField(), u"Amp"_s);
        view.descriptionField()->setFocus();
        QTest::keyClicks(view.descriptionField(), u"Noise"_s);
        // A plain Return only breaks the line in the description, which is why the saved text ends
        // with "\n".
        QTest::keyClick(view.descriptionField(), Qt::Key_Return);
        EXPECT_EQ(printSheet.opened.size(), creations);
        QTest::keyClick(view.descriptionField(), key, Qt::ControlModifier);
        ASSERT_EQ(printSheet.opened.size(), ++creations);
        EXPECT_EQ(printSheet.opened.last()->workOrderDescription(), u"Noise\n"_s);
    }
}

// Each text field sits on a row titled as its placeholder reads.
TEST_F(WorkOrderFormViewTest, TextFieldsCarryTheirTitlesOnFormRows)
{
    WorkOrderFormView& view = open();
    WorkOrderCustomerSection* customer = view.customerSection();
    // Looks up the label on the field's row. A field outside a form layout, or without a label,
    // gives an empty string, which fails the comparison below instead of crashing. Labels write
    // "&&" for a visible "&", because a single one marks a shortcut letter, so the pair is folded
    // before comparing.
    const auto rowTitle = [](QWidget* field) {
        auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
        auto* label = form ? qobject_cast<QLabel*>(form->labelForField(field)) : nullptr;
        return label ? label->text().replace(u"&&"_s, u"&"_s) : QString();
    };
    const QList<std::pair<QWidget*, QString>> fields{
        {view.titleField(), view.titleField()->placeholderText()},
        {view.descriptionField(), view.descriptionField()->placeholderText()},
        {customer->nameField(), customer->nameField()->placeholderText()},
        {customer->emailField(), customer->emailField()->placeholderText()},
        {customer->phoneField(), customer->phoneField()->placeholderText()},
        {customer->companyField(), customer->companyField()->placeholderText()},
        {customer->addressField(), customer->addressField()->placeholderText()},
        {view.notesField(), view.notesField()->placeholderText()},
        {view.headerTextField(), view.headerTextField()->placeholderText()},
    };
    for (const auto& [field, placeholder] : fields) {
        // Needed besides the comparison: a field with neither placeholder nor row title would
        // otherwise match as empty against empty.
        EXPECT_FALSE(placeholder.isEmpty()) << field->accessibleName().toStdString();
        EXPECT_EQ(rowTitle(field), placeholder);
    }
    EXPECT_EQ(rowTitle(view.headerTextField()), u"Header / Terms & Conditions"_s);
}

TEST_F(WorkOrderFormViewTest, TheDuePickerWritesTheDayAsTheCardsDo)
{
    for (const char* localeName : {"en_US", "de_DE"}) {
        // Lives for one round only. The form is opened after it, so the picker is built under the
        // locale being tested.
        const DefaultLocale locale(QString::fromLatin1(localeName));
        WorkOrderFormView& view = open();
        view.dueDateToggle()->click();
        QDateEdit* picker = view.dueDatePicker();
        ASSERT_TRUE(picker->isVisibleTo(&view));
        // The formatter takes a date with a time, so the picked day is paired with noon. Only the
        // day appears in the text.
        EXPECT_EQ(picker->text(), LocaleFormatter::shared().abbreviatedDate(QDateTime(picker->date(), QTime(12, 0))))
            << localeName;
    }
}

// For tests that start at the list and reach the other views through it. Each test builds its own
// list, since they differ in the services they pass or in the window around it.
class WorkOrderAreaTest : public ::testing::Test {
protected:
    TempStore store;
    RecordingEmailSender email;
    FakeWorkOrderCsv csv;
};

TEST_F(WorkOrderAreaTest, CreateShowsTheCardWhichOpensTheDetail)
{
    WorkOrderListView list(store.context(), email, csv);
    list.resize(1400, 900);
    list.show();
    list.createButton()->click();
    ASSERT_TRUE(list.formSheet());
    auto* form = list.formSheet()->findChild<WorkOrderFormView*>();
    ASSERT_TRUE(form);
    QTest::keyClicks(form->titleField(), u"Amp"_s);
    form->confirmButton()->click();
    // The print sheet follows the save; skipping it closes the form too.
    auto* printSheet = list.formSheet()->findChild<WorkOrderPrintSheet*>();
    ASSERT_TRUE(printSheet);
    printSheet->skipButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !list.formSheet(); }));
    EXPECT_FALSE(list.model().showingAddSheet());

    // A new work order is pending and appears in the first column. Its card arrives after the
    // save, hence the wait.
    WorkOrderCardList* cards = list.columns().at(0)->cardList();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !cards->visibleCards().isEmpty(); }));
    WorkOrderCardView* card = cards->visibleCards().first();
    EXPECT_EQ(card->workOrder()->title(), u"Amp"_s);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(list.detailSheet());
    EXPECT_EQ(list.detailSheet()->findChild<WorkOrderDetailView*>()->model().workOrder().title(), u"Amp"_s);
    list.detailSheet()->close();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !list.detailSheet(); }));
    // Closing the detail has to reset the selection as well; it is what says which detail is open.
    EXPECT_EQ(list.model().selectedWorkOrder(), nullptr);

    // A dashboard request opens the detail once.
    DashboardNavigation::shared().setPendingWorkOrder(card->workOrder());
    // The list picks up a pending request when it is shown. It is visible already, so it has to be
    // hidden and shown again.
    list.hide();
    list.show();
    ASSERT_TRUE(list.detailSheet());
    EXPECT_EQ(DashboardNavigation::shared().pendingWorkOrder(), nullptr);
    list.detailSheet()->close();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !list.detailSheet(); }));
    list.hide();
    list.show();
    // The request was used up the first time, so showing the list again must not reopen the
    // detail.
    EXPECT_FALSE(list.detailSheet());
}

TEST_F(WorkOrderAreaTest, CreatingAWorkOrderShowsOneToast)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new WorkOrderListView(store.context(), email, csv);
    layout->addWidget(list);
    // The window owns the overlay through the parent pointer, so nothing here deletes it.
    new ToastOverlay(&window);
    window.resize(1200, 800);
    window.show();
    list->createButton()->click();
    ASSERT_TRUE(list->formSheet());
    auto* form = list->formSheet()->findChild<WorkOrderFormView*>();
    QTest::keyClicks(form->titleField(), u"Amp"_s);
    form->confirmButton()->click();

    // A set, because an overlay can be met twice: a dialog is a top-level widget itself and may
    // also be a child of the window, whose search goes down through all its children.
    QSet<const ToastOverlay*> overlays;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        for (const ToastOverlay* overlay : top->findChildren<ToastOverlay*>())
            overlays.insert(overlay);
    }
    QStringList shown;
    for (const ToastOverlay* overlay : overlays) {
        if (!overlay->shownText().isEmpty())
            shown.append(overlay->shownText());
    }
    // Several overlays may exist while the form is open over the window, but only one of them may
    // show the message.
    EXPECT_EQ(shown, QStringList{u"Work order created"_s});
    list->formSheet()->findChild<WorkOrderPrintSheet*>()->skipButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !list->formSheet(); }));
}

TEST_F(WorkOrderAreaTest, PrintFromTheListGoesThroughThePrintSheetOpener)
{
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
    ASSERT_TRUE(store.context().save());
    FakePrintSheet printSheet;
    WorkOrderListView list(store.context(), email, csv, FileDialogs::shared(), printSheet);
    list.model().setPrintWorkOrder(workOrder);
    EXPECT_EQ(printSheet.opened, QList<QBWorkOrder*>{workOrder});
    // The request is cleared as soon as it has been passed on, so the same work order can be
    // printed again later.
    EXPECT_EQ(list.model().printWorkOrder(), nullptr);

    // Without an opener passed in, the list falls back to the real print sheet, which then turns
    // up among its children.
    WorkOrderListView shared(store.context(), email, csv);
    shared.model().setPrintWorkOrder(workOrder);
    EXPECT_TRUE(shared.findChild<WorkOrderPrintSheet*>());
}

TEST_F(WorkOrderAreaTest, EditAndAddFromATemplateOpenTheFormAndCancelWritesNothing)
{
    auto* source = store.context().create<QBWorkOrderTemplate>(u"Repair"_s);
    source->setDefaultTitle(u"Amp repair"_s);
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
    ASSERT_TRUE(store.context().save());
    WorkOrderListView list(store.context(), email, csv);
    list.show();

    list.model().setEditingWorkOrder(workOrder);
    ASSERT_TRUE(list.formSheet());
    auto* form = list.formSheet()->findChild<WorkOrderFormView*>();
    // Setting the model's property is enough to open the form, and the form must edit that very
    // record, not a copy.
    EXPECT_EQ(form->model().mode().editing, workOrder);
    EXPECT_EQ(form->titleField()->text(), u"Amp"_s);
    form->cancelButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !list.formSheet(); }));
    // Cancelling also clears the request in the model, which leaves it free for the next one.
    EXPECT_EQ(list.model().editingWorkOrder(), nullptr);

    list.model().setAddFromTemplate(source);
    ASSERT_TRUE(list.formSheet());
    form = list.formSheet()->findChild<WorkOrderFormView*>();
    // The template was applied while the form opened, so its default title is already in the
    // field.
    EXPECT_EQ(form->titleField()->text(), u"Amp repair"_s);
    form->cancelButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !list.formSheet(); }));
    EXPECT_EQ(list.model().addFromTemplate(), nullptr);
    // Still only the work order created above. Together with the next check this shows that the
    // cancelled forms neither stored a record nor left one waiting for the next save.
    EXPECT_EQ(store.context().fetchLive(FetchDescriptor<QBWorkOrder>{}).value().size(), 1);
    EXPECT_FALSE(store.context().hasChanges());
}

}
