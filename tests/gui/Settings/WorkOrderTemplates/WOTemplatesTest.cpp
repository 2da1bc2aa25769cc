/*
 * Drives the settings screen, the form and the form model for work order templates against a
 * temporary store, checking both what the widgets show and what is persisted. The fixture saves
 * templates, opens forms on the store's context and counts their dismissals. The tests click and
 * type like a user, then read the result back through the same context or with SQL from the store
 * file. Failed saves are produced by blocking writes to the template table and allowing them again
 * later. Rows, alerts and sheets may change through the event loop, so the tests wait for such a
 * change before they go on.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Settings/SettingsSections.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateChecklistEditor.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFieldsEditor.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFormModel.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFormView.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateRow.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsModel.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsView.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/GrowingTextEdit.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/WorkOrderListView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes a line as label@sortOrder, so one list comparison covers text, order and numbering
// together. "Open" with sortOrder 5 becomes "Open@5".
QStringList labels(const QList<ChecklistTemplateItem>& lines)
{
    QStringList texts;
    for (const ChecklistTemplateItem& line : lines)
        texts.append(line.label + u'@' + QString::number(line.sortOrder));
    return texts;
}

// GoogleTest builds a new fixture for each test, so the store, the toasts and the dismissal count
// start afresh. The order of the members matters, because some of them refer to others.
class WOTemplatesTest : public ::testing::Test {
protected:
    QBWorkOrderTemplate* add(const QString& name)
    {
        auto* source = store.context().create<QBWorkOrderTemplate>(name);
        EXPECT_TRUE(store.context().save());
        // Runs events already queued at this point, so that a screen that is open while a template
        // is added can react before the test goes on.
        QCoreApplication::processEvents();
        return source;
    }
    WOTemplateFormView& form(WOTemplateFormMode mode)
    {
        // The new form is built first, then the assignment destroys the old one. A reference
        // returned by an earlier call must therefore not be used after the next call.
        formView = std::make_unique<WOTemplateFormView>(store.context(), mode, toasts);
        // The count runs on across the forms of one test: cancelling the first and saving the
        // second gives 2.
        formView->setDismiss([this] { ++dismissed; });
        formView->show();
        return *formView;
    }
    QList<QBWorkOrderTemplate*> stored()
    {
        return store.context().fetchLive<QBWorkOrderTemplate>().value();
    }
    // Gives an empty string when no toast is showing, so a check can compare text without testing
    // the pointer first.
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    // Time moves when a test calls advance(), which lets timestamps be compared for equality.
    // Declared ahead of the store so that it exists before the store is built and outlives it.
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(15, 52), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
    // Declared after the store and the toasts because members are destroyed in reverse order: the
    // form has to go before the context and the toast manager it was given.
    std::unique_ptr<WOTemplateFormView> formView;
    int dismissed = 0;
};

TEST_F(WOTemplatesTest, TheScreenShowsItsEmptyStateThenRowsByNameWithTheirSummaries)
{
    // A template marked as deleted is still a record in the store. The screen has to leave it out
    // and show the empty state all the same.
    QBWorkOrderTemplate* gone = add(u"Gone"_s);
    gone->markDeleted();
    ASSERT_TRUE(store.context().save());
    WOTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    EXPECT_TRUE(screen.emptyState()->isVisible());
    EXPECT_EQ(screen.emptyState()->findChild<QLabel*>(u"emptyStateTitle"_s)->text(), u"No Templates"_s);
    EXPECT_TRUE(screen.emptyState()->findChild<QLabel*>(u"emptyStateMessage"_s)->text()
                == u"Create work order templates to speed up common tasks."_s);
    screen.emptyState()->actionButton()->click();
    ASSERT_TRUE(screen.formSheet());
    EXPECT_EQ(screen.formSheet()->windowTitle(), u"Add Template"_s);
    screen.formSheet()->close();
    // Closing the sheet has to reset the model's flag too, otherwise the model would still claim
    // that an add sheet is open.
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !screen.model().showingAddSheet(); }));

    // Beta is added before Alpha, so the row order checked below comes from the names and not from
    // the order of creation. Beta's lists and description are set after its own save; the save
    // inside add() for Alpha writes them, since both share the context.
    QBWorkOrderTemplate* beta = add(u"Beta"_s);
    beta->setChecklistItems({ChecklistTemplateItem(u"Open"_s, false, 0), ChecklistTemplateItem(u"Test"_s, true, 1),
                             ChecklistTemplateItem(u"Close"_s, false, 2)});
    beta->setCustomFields({CustomFieldDefinition(u"Serial"_s, CustomFieldType::Text, std::nullopt, 0)});
    // The line break is there for the summary, which has to fit on one line: "Bench\nwork" is
    // shown as "Bench work".
    beta->setTemplateDescription(u"Bench\nwork"_s);
    add(u"Alpha"_s);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return screen.rows().size() == 2; }));
    EXPECT_FALSE(screen.emptyState()->isVisible());
    EXPECT_EQ(screen.rows().at(0)->nameLabel()->text(), u"Alpha"_s);
    // Alpha has no checklist, fields or description, and a part without content adds no summary
    // text, not even a zero count.
    EXPECT_TRUE(screen.rows().at(0)->summaryTexts().isEmpty());
    EXPECT_EQ(screen.rows().at(1)->summaryTexts(), (QStringList{u"3 checklist"_s, u"1 fields"_s, u"Bench work"_s}));

    screen.addButton()->click();
    ASSERT_TRUE(screen.formSheet());
    screen.formSheet()->close();
    // The add sheet must be gone before Edit is clicked; otherwise formSheet() could still return
    // the old sheet and the title check would look at the wrong one.
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !screen.formSheet(); }));
    screen.rows().at(1)->editButton()->click();
    ASSERT_TRUE(screen.formSheet());
    EXPECT_EQ(screen.formSheet()->windowTitle(), u"Edit Template"_s);
    auto* editing = screen.formSheet()->findChild<WOTemplateFormView*>();
    ASSERT_TRUE(editing);
    EXPECT_EQ(editing->nameField()->text(), u"Beta"_s);
    EXPECT_EQ(editing->checklistEditor()->rows().size(), 3);
    screen.formSheet()->close();
}

TEST_F(WOTemplatesTest, DeletingAsksThenMarksTheTemplateWithoutStampingIt)
{
    QBWorkOrderTemplate* doomed = add(u"X"_s);
    // Noted before the clock moves, so the checks can tell the two timestamps apart: deleting
    // keeps updatedAt at this value while lastModifiedLocally takes the new time.
    const QDateTime updated = doomed->updatedAt();
    clock.advance(60'000);
    WOTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    ASSERT_EQ(screen.rows().size(), 1);

    screen.rows().first()->deleteButton()->click();
    ASSERT_TRUE(screen.deleteAlert());
    EXPECT_EQ(screen.deleteAlert()->windowTitle(), u"Delete Template"_s);
    EXPECT_EQ(screen.deleteAlert()->text(), u"Delete template \"X\"?"_s);
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::RejectRole);
    // Declining clears the pending template in the model. The status stays "created", the value it
    // had after the first save.
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !screen.model().templateToDelete(); }));
    EXPECT_EQ(doomed->syncStatusRaw(), u"created"_s);

    // A failed save is shown; the mark stays for the next save to write.
    StoreFiles::failWrites(store.path(), u"QBWorkOrderTemplate"_s);
    screen.rows().first()->deleteButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return screen.deleteAlert() != nullptr; }));
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::DestructiveRole);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(doomed->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(doomed->updatedAt(), updated);
    EXPECT_EQ(doomed->lastModifiedLocally(), Clock::now());
    // The row goes although the save failed, because the list follows the mark in the context and
    // not what the file holds.
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return screen.rows().isEmpty(); }));

    StoreFiles::allowWrites(store.path(), u"QBWorkOrderTemplate"_s);
    ASSERT_TRUE(store.context().save());
    // Read with SQL from the file, past the context. The record is still in the table with its
    // status changed, so deleting marks it and does not remove the row.
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT syncStatusRaw FROM QBWorkOrderTemplate"_s, 0),
              QStringList{u"deleted"_s});
}

TEST_F(WOTemplatesTest, OptionsAreSplitAtCommasAndTrimmedKeepingPiecesTrimmingEmptied)
{
    // The text is split at commas, pieces that are empty at that point are dropped, and the rest
    // are trimmed. In the first case the pieces are " a ", " b", "", "c " and " ". The third is
    // dropped, while the last one is a blank, survives the check and is trimmed to "". That is why
    // the result ends in an empty option, while ",a," gives just "a".
    const struct {
        QString text;
        QStringList options;
    } cases[] = {
        {u" a , b,,c , "_s, {u"a"_s, u"b"_s, u"c"_s, u""_s}},
        {u""_s, {}},
        {u",a,"_s, {u"a"_s}},
        {u"\ta\u00A0, b\n"_s, {u"a"_s, u"b\n"_s}},
    };
    // The last case shows what trimming takes away: the tab and the no-break space around "a" go,
    // the line break after "b" stays.
    for (const auto& entry : cases)
        EXPECT_EQ(WOTemplateFormModel::parseOptions(entry.text), entry.options) << entry.text.toStdString();
    // The trailing empty option shows up as a closing ", ". Parsing "a, b, c, " again yields the
    // same four options, so showing and reading back a list does not change it.
    EXPECT_EQ(WOTemplateFormModel::optionsText(QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s}), u"a, b, c, "_s);
    EXPECT_EQ(WOTemplateFormModel::optionsText(std::nullopt), u""_s);
}

TEST_F(WOTemplatesTest, AddingSavesLabelledLinesWithTheirPositionsAndSaysSo)
{
    WOTemplateFormView& view = form(WOTemplateFormMode::add());
    EXPECT_EQ(view.confirmButton()->text(), u"Add"_s);
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    // The second text is an em space, so blanks beyond the space and the tab count as well.
    // setText() does not emit textEdited, hence the signal is sent by hand to make the form take
    // the text.
    for (const QString& blank : {u" \t"_s, u"\u2003"_s}) {
        view.nameField()->setText(blank);
        Q_EMIT view.nameField()->textEdited(blank);
        EXPECT_FALSE(view.confirmButton()->isEnabled());
    }
    view.nameField()->clear();
    // The blanks around the name are typed on purpose: saving trims them to "Bench Repair". The
    // description of two blanks set below is stored as it is.
    QTest::keyClicks(view.nameField(), u"  Bench Repair "_s);
    EXPECT_TRUE(view.confirmButton()->isEnabled());
    view.descriptionField()->setPlainText(u"  "_s);
    QTest::keyClicks(view.defaultTitleField(), u"Repair"_s);

    WOTemplateFormModel& model = view.model();
    // The middle line is left without a label. Saving drops it but lets the others keep their
    // positions, so A has 0 and B has 2, with a gap at 1.
    for (const QString& label : {u"A"_s, u""_s, u"B"_s}) {
        view.checklistEditor()->addButton()->click();
        // The rows are asked for again after each click, so that last() is the line just added.
        QTest::keyClicks(view.checklistEditor()->rows().last().label, label);
    }
    view.customFieldsEditor()->addButton()->click();
    const WOTemplateFieldsEditor::Block block = view.customFieldsEditor()->blocks().first();
    // A new field has no options at all, which is different from an empty list, and its options
    // input is hidden until the type calls for one.
    EXPECT_EQ(model.customFields().first().options, std::nullopt);
    EXPECT_TRUE(block.options->isHidden());
    QTest::keyClicks(block.label, u"Size"_s);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so the test
    // sends it as well. Index 2 is the select type, as the saved field confirms.
    block.type->setCurrentIndex(2);
    Q_EMIT block.type->activated(2);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] {
        return !view.customFieldsEditor()->blocks().first().options->isHidden();
    }));
    // Fetched again from the editor, as changing the type may have rebuilt the blocks and the copy
    // taken earlier could refer to widgets that are gone.
    QLineEdit* options = view.customFieldsEditor()->blocks().first().options;
    EXPECT_EQ(options->text(), u""_s);
    QTest::keyClicks(options, u" a , b,,c , "_s);
    // The model has the parsed list before editing is finished. After editingFinished the input
    // shows that list joined again, so " a , b,,c , " turns into "a, b, c, ".
    EXPECT_EQ(model.customFields().first().options, (QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s}));
    Q_EMIT options->editingFinished();
    EXPECT_EQ(options->text(), u"a, b, c, "_s);

    view.confirmButton()->click();
    EXPECT_EQ(toast(), u"Template saved"_s);
    EXPECT_EQ(dismissed, 1);
    const QList<QBWorkOrderTemplate*> saved = stored();
    ASSERT_EQ(saved.size(), 1);
    const QBWorkOrderTemplate& created = *saved.first();
    EXPECT_EQ(created.name(), u"Bench Repair"_s);
    EXPECT_EQ(created.templateDescription(), u"  "_s);
    EXPECT_EQ(created.defaultTitle(), u"Repair"_s);
    // Notes that were never touched are stored as no value, not as an empty string.
    EXPECT_EQ(created.defaultNotes(), std::nullopt);
    EXPECT_EQ(created.syncStatusRaw(), u"created"_s);
    EXPECT_EQ(labels(created.checklistItems()), (QStringList{u"A@0"_s, u"B@2"_s}));
    ASSERT_EQ(created.customFields().size(), 1);
    EXPECT_EQ(created.customFields().first().type, CustomFieldType::Select);
    EXPECT_EQ(created.customFields().first().options, (QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s}));
    EXPECT_EQ(created.defaultTagIdsData(), std::nullopt);
}

TEST_F(WOTemplatesTest, AFailedSaveKeepsTheFormOpenWithItsInputAndLeavesNothingBehind)
{
    StoreFiles::failWrites(store.path(), u"QBWorkOrderTemplate"_s);
    WOTemplateFormView& view = form(WOTemplateFormMode::add());
    QTest::keyClicks(view.nameField(), u"Bench"_s);
    view.confirmButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(view.nameField()->text(), u"Bench"_s);
    // The template the form tried to add must be taken out of the context again. If it stayed, the
    // second attempt below would end with two templates instead of one.
    EXPECT_TRUE(stored().isEmpty());

    StoreFiles::allowWrites(store.path(), u"QBWorkOrderTemplate"_s);
    view.confirmButton()->click();
    EXPECT_EQ(toast(), u"Template saved"_s);
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(WOTemplatesTest, EditingRenumbersLoadedLinesKeepsHiddenOptionsAndCancelWritesNothing)
{
    QBWorkOrderTemplate* source = add(u"Bench"_s);
    ChecklistTemplateItem first(u"Open"_s, false, 5);
    ChecklistTemplateItem second(u"Test"_s, true, 9);
    // The stored order and the sortOrder values disagree on purpose: Test comes first with 9, Open
    // second with 5. Saving numbers the lines by their place in the list, giving Test 0 and Open
    // 1.
    source->setChecklistItems({second, first});
    source->setCustomFields({CustomFieldDefinition(u"Size"_s, CustomFieldType::Select, QStringList{u"S"_s}, 0)});
    source->setDefaultTagIdsData(QByteArray("[]"));
    source->setDefaultNotes(u"Careful"_s);
    // Saved here so that the context is clean before the first form opens; the later hasChanges()
    // check depends on it.
    ASSERT_TRUE(store.context().save());
    const QDateTime updated = source->updatedAt();
    clock.advance(60'000);

    {
        // The form edits its own copy. After a changed name and a removed line, cancelling leaves
        // the template with its old name and both lines, and the context with nothing to save.
        WOTemplateFormView& cancelled = form(WOTemplateFormMode::edit(*source));
        QTest::keyClicks(cancelled.nameField(), u" changed"_s);
        cancelled.checklistEditor()->rows().first().remove->click();
        cancelled.cancelButton()->click();
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(source->name(), u"Bench"_s);
        EXPECT_EQ(source->checklistItems().size(), 2);
        EXPECT_FALSE(store.context().hasChanges());
    }

    WOTemplateFormView& view = form(WOTemplateFormMode::edit(*source));
    EXPECT_EQ(view.confirmButton()->text(), u"Save"_s);
    EXPECT_EQ(view.defaultNotesField()->toPlainText(), u"Careful"_s);
    // In stored order, not by sortOrder.
    EXPECT_EQ(labels(view.model().checklistItems()), (QStringList{u"Test@9"_s, u"Open@5"_s}));
    // Emptied notes are stored as no value, the same as notes that were never entered.
    view.defaultNotesField()->clear();
    const WOTemplateFieldsEditor::Block block = view.customFieldsEditor()->blocks().first();
    EXPECT_EQ(block.options->text(), u"S"_s);
    // The signal is enough without changing the picker, since the form takes the type from the
    // index it carries. Index 0 is the text type.
    Q_EMIT block.type->activated(0);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] {
        return view.customFieldsEditor()->blocks().first().options->isHidden();
    }));

    view.confirmButton()->click();
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(labels(source->checklistItems()), (QStringList{u"Test@0"_s, u"Open@1"_s}));
    EXPECT_EQ(source->customFields().first().type, CustomFieldType::Text);
    // Options hidden by the change of type are kept, so the list is still there if the field
    // becomes a select again.
    EXPECT_EQ(source->customFields().first().options, QStringList{u"S"_s});
    EXPECT_EQ(source->defaultNotes(), std::nullopt);
    // The form has no input for the tag ids here; saving has to carry the stored bytes through
    // unchanged.
    EXPECT_EQ(source->defaultTagIdsData(), QByteArray("[]"));
    EXPECT_GT(source->updatedAt(), updated);
}

TEST_F(WOTemplatesTest, RemovingALineRenumbersTheRestAtOnce)
{
    WOTemplateFormModel model(store.context(), WOTemplateFormMode::add(), toasts);
    for (int i = 0; i < 3; ++i)
        model.addChecklistItem();
    // Lines are removed by id, not by position. Taking out the middle of 0, 1, 2 leaves 0 and 1
    // straight away, unlike a blank line dropped on saving, which leaves a gap.
    model.removeChecklistItem(model.checklistItems().at(1).id);
    ASSERT_EQ(model.checklistItems().size(), 2);
    EXPECT_EQ(model.checklistItems().at(0).sortOrder, 0);
    EXPECT_EQ(model.checklistItems().at(1).sortOrder, 1);

    // Line breaks are not blanks, neither for the check nor for the stored name.
    model.setName(u"\nBench "_s);
    EXPECT_TRUE(model.isValid());
    ASSERT_TRUE(model.save());
    EXPECT_EQ(stored().first()->name(), u"\nBench"_s);
    // The two remaining lines have no label, so saving drops both and the stored checklist is
    // empty.
    EXPECT_TRUE(stored().first()->checklistItems().isEmpty());
}

TEST_F(WOTemplatesTest, TheWorkOrdersAreaAndTheSettingsOpenTheTemplatesScreen)
{
    RecordingEmailSender email;
    FakeWorkOrderCsv csv;
    WorkOrderListView list(store.context(), email, csv);
    list.show();
    // Found by its text; the pointer stays null if the menu has no such entry, and the assertion
    // then stops the test before it is used.
    QAction* manage = nullptr;
    for (QAction* action : list.templatesButton()->menu()->actions()) {
        if (action->text() == u"Manage Templates"_s)
            manage = action;
    }
    ASSERT_TRUE(manage);
    // The store holds no templates at this point, and the entry must still be usable, or a first
    // template could not be made from here.
    ASSERT_TRUE(manage->isEnabled());
    manage->trigger();
    ASSERT_TRUE(list.templateManager());
    EXPECT_EQ(list.templateManager()->windowTitle(), u"Work Order Templates"_s);
    EXPECT_TRUE(list.templateManager()->findChild<WOTemplatesSettingsView*>());
    QPushButton* done = nullptr;
    for (QPushButton* button : list.templateManager()->findChildren<QPushButton*>()) {
        if (button->text() == u"Done"_s)
            done = button;
    }
    ASSERT_TRUE(done);
    done->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !list.templateManager(); }));

    const SettingsSection* section = SettingsSections::find(u"woTemplates"_s);
    ASSERT_TRUE(section);
    EXPECT_EQ(SettingsSections::title(*section), u"WO Templates"_s);
    // The section hands over a bare widget pointer, so the unique_ptr takes charge of deleting it.
    std::unique_ptr<QWidget> screen(section->build({store.context(), {}}));
    EXPECT_TRUE(qobject_cast<WOTemplatesSettingsView*>(screen.get()));
}

}
