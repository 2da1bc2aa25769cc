/*
 * Exercises the two screens that edit progress tags, the manager sheet and the settings screen,
 * together with the hub entry that opens the latter. The manager keeps the five default names from
 * being deleted, while the settings screen lets them go like other tags. Most steps go through the
 * widgets; failing saves are tried on the models alone. Deletion marks a tag and leaves it in the
 * store, so fetches still return it and the tests look at its status or at its row on the screen.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBProgressTag.h"
#include "Platform/FixedClock.h"
#include "Views/Production/ColorSwatchButton.h"
#include "Views/Production/StatusTagManagerModel.h"
#include "Views/Production/StatusTagManagerView.h"
#include "Views/Settings/ProgressTagsSettingsModel.h"
#include "Views/Settings/ProgressTagsSettingsView.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/ColorWell.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/IconActionButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

// Answers the colour panel with `answer`, or with cancel when it is none.
class AnsweringColorPicker : public ColorPicker {
public:
    // Stays in force for later calls too, until a test sets another answer.
    std::optional<QColor> answer;
    int asked = 0;

    // Returns at once without opening a dialog, so a click on a colour well cannot block the test.
    std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override
    {
        ++asked;
        return answer;
    }
};

// The store starts without tags; a test that needs the defaults calls seedTags() before it builds
// its screen.
class ProgressTagScreensTest : public ::testing::Test {
protected:
    TempStore store;
    ToastManager toasts;

    ModelContext& context() { return store.context(); }
    // The tags are moved into the context, which owns them from then on, and one save stores them
    // together.
    void seedTags()
    {
        for (auto& tag : QBProgressTag::defaultTags())
            context().insert(std::move(tag));
        ASSERT_TRUE(context().save().ok());
    }
    // Fetches anew at each call and compares the exact name, so "pending" and "Pending" are
    // different tags. Deleted tags are found as well, and null means that no record has the name.
    QBProgressTag* tagNamed(const QString& name)
    {
        for (QBProgressTag* tag : context().fetch<QBProgressTag>().value()) {
            if (tag->name() == name)
                return tag;
        }
        return nullptr;
    }
    static QStringList names(const QList<QBProgressTag*>& tags)
    {
        QStringList found;
        for (const QBProgressTag* tag : tags)
            found.append(tag->name());
        return found;
    }
};

QWidget* rowNamed(QWidget* rows, const QString& name)
{
    // Looks at direct children, so a widget deeper inside a row cannot be taken for a row. A
    // hidden row counts as gone, and the tag's name is read from the accessible name.
    for (QWidget* row : rows->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!row->isHidden() && row->accessibleName() == name)
            return row;
    }
    return nullptr;
}

}

TEST_F(ProgressTagScreensTest, TheManagerAddsATrimmedTagInTheChosenSwatchColour)
{
    seedTags();
    StatusTagManagerView sheet(context(), toasts);
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), u"Status Tags"_s);
    ASSERT_EQ(sheet.swatches().size(), 8);
    EXPECT_TRUE(sheet.swatches().first()->isOutlined()) << "Gray to begin with";
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    QTest::keyClicks(sheet.nameField(), u" \t "_s);
    // Blanks alone do not make a name, so the button stays disabled.
    EXPECT_FALSE(sheet.addButton()->isEnabled());

    // Clears the blanks so that the field holds just what is typed next.
    sheet.nameField()->clear();
    QTest::keyClicks(sheet.nameField(), u"  Rush  "_s);
    ColorSwatchButton* red = sheet.swatches().at(4);
    EXPECT_EQ(red->hex(), u"EF4444"_s);
    red->click();
    sheet.addButton()->click();
    // Looked up by the trimmed name; with its spaces kept, the tag would not be found.
    QBProgressTag* rush = tagNamed(u"Rush"_s);
    ASSERT_TRUE(rush);
    EXPECT_EQ(rush->colorHex(), u"EF4444"_s);
    EXPECT_TRUE(sheet.nameField()->text().isEmpty());
    // Adding empties the name but keeps the colour, ready for the next tag.
    EXPECT_TRUE(red->isOutlined());
    EXPECT_FALSE(sheet.swatches().first()->isOutlined());
    // By name the order is Canceled, Completed, In Progress, Pending, Rush, Waiting on Parts,
    // which puts Rush at index 4.
    EXPECT_EQ(names(sheet.model().tags()).indexOf(u"Rush"_s), 4) << "at its place by name";
    EXPECT_FALSE(toasts.currentToast()) << "no toast";
}

TEST_F(ProgressTagScreensTest, OnlyTheExactDefaultNamesAreProtected)
{
    seedTags();
    // Differs from a default name in its first letter's case alone, which is enough to make it
    // deletable.
    context().create<QBProgressTag>(u"pending"_s, u"6B7280"_s);
    ASSERT_TRUE(context().save().ok());
    StatusTagManagerView sheet(context(), toasts);
    sheet.show();
    for (const QString& name : {u"Pending"_s, u"In Progress"_s, u"Waiting on Parts"_s, u"Completed"_s, u"Canceled"_s}) {
        QWidget* row = rowNamed(sheet.tagRows(), name);
        ASSERT_TRUE(row) << name.toStdString();
        // A protected row has no action button, and its last label says "Default" instead.
        EXPECT_FALSE(row->findChild<IconActionButton*>());
        EXPECT_EQ(row->findChildren<QLabel*>().last()->text(), u"Default"_s);
    }
    QWidget* lower = rowNamed(sheet.tagRows(), u"pending"_s);
    ASSERT_TRUE(lower);
    IconActionButton* trash = lower->findChild<IconActionButton*>();
    ASSERT_TRUE(trash);
    trash->click();
    QMessageBox* alert = sheet.deleteAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), u"Delete Status Tag"_s);
    EXPECT_EQ(alert->text(), u"Are you sure you want to delete \"pending\"?"_s);
    GuiTestSupport::clickButton(alert, u"Delete"_s);
    // The row leaves through the event loop. The tag itself can still be looked up afterwards
    // because its record is kept.
    ASSERT_TRUE(waitUntil([&] { return !rowNamed(sheet.tagRows(), u"pending"_s); }));
    EXPECT_EQ(tagNamed(u"pending"_s)->syncStatus(), SyncStatus::Deleted);
}

TEST_F(ProgressTagScreensTest, AFailedAddKeepsTheNameAndLeavesNoTag)
{
    StatusTagManagerModel manager(context(), toasts);
    EXPECT_TRUE(manager.tags().isEmpty());
    // The name is set on the model directly; no sheet is needed to see what a failed save leaves
    // behind.
    manager.setNewTagName(u"Rush"_s);
    StoreFiles::failWrites(store.path(), u"QBProgressTag"_s);
    EXPECT_FALSE(manager.addTag());
    EXPECT_EQ(manager.newTagName(), u"Rush"_s);
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    // The failed tag has been taken out of the context again. Otherwise the second try below would
    // end with two tags instead of one.
    EXPECT_TRUE(context().fetch<QBProgressTag>().value().isEmpty());
    StoreFiles::allowWrites(store.path(), u"QBProgressTag"_s);
    // The name is not entered again: the retry uses the one the failed attempt kept.
    EXPECT_TRUE(manager.addTag());
    EXPECT_EQ(context().fetch<QBProgressTag>().value().size(), 1);
}

TEST_F(ProgressTagScreensTest, TheSettingsAddEditAndDeleteAnyTag)
{
    seedTags();
    AnsweringColorPicker picker;
    ProgressTagsSettingsView view(context(), toasts, picker);
    view.resize(700, 500);
    view.show();
    EXPECT_FALSE(view.emptyState()->isVisible());
    // "Completed" is one of the names the manager sheet protects.
    EXPECT_TRUE(rowNamed(view.tagList(), u"Completed"_s)->findChild<IconActionButton*>()) << "nothing protected";

    // The first tag takes the starting amber as it is.
    QTest::keyClicks(view.newTagNameField(), u"  Rush  "_s);
    // Return in the name field adds the tag just as the button does.
    QTest::keyClick(view.newTagNameField(), Qt::Key_Return);
    ASSERT_TRUE(tagNamed(u"Rush"_s));
    EXPECT_EQ(tagNamed(u"Rush"_s)->colorHex(), u"F59E0B"_s);
    EXPECT_TRUE(view.newTagNameField()->text().isEmpty());

    picker.answer = QColor::fromRgbF(0.999f, 0.0f, 0.0f);
    view.newTagColorWell()->click();
    QTest::keyClicks(view.newTagNameField(), u"Hot"_s);
    view.addButton()->click();
    // 0.999 of 255 is about 254.7. The fraction is dropped, which gives 254 or FE; rounding would
    // have given FF.
    EXPECT_EQ(tagNamed(u"Hot"_s)->colorHex(), u"FE0000"_s);

    QTest::keyClicks(view.newTagNameField(), u"   "_s);
    QTest::keyClick(view.newTagNameField(), Qt::Key_Return);
    // The five defaults, Rush and Hot make seven.
    EXPECT_EQ(context().fetch<QBProgressTag>().value().size(), 7) << "blanks add nothing";

    // An unchanged edit writes the colour back byte for byte.
    QBProgressTag* rush = tagNamed(u"Rush"_s);
    // Finds the button by its accessible name, and looks up the row afresh at each call so that a
    // rebuilt row does no harm. The row must exist, since the result of rowNamed() is used
    // unchecked.
    const auto pencil = [&](const QString& name) {
        for (IconActionButton* button : rowNamed(view.tagList(), name)->findChildren<IconActionButton*>()) {
            if (button->accessibleName() == u"Edit"_s)
                return button;
        }
        // The cast gives both returns the same type, as a lambda without a stated return type
        // requires.
        return static_cast<IconActionButton*>(nullptr);
    };
    ASSERT_TRUE(pencil(u"Rush"_s));
    pencil(u"Rush"_s)->click();
    EXPECT_EQ(view.model().editingTag(), rush);
    // Looked up by the tag itself rather than by a name shown in the row, which may be in the
    // middle of an edit.
    QWidget* editing = view.rowOf(rush);
    ASSERT_TRUE(editing && editing->property("editing").toBool());
    auto* nameField = editing->findChild<QLineEdit*>();
    nameField->selectAll();
    QTest::keyClicks(nameField, u"  "_s);
    QTest::keyClick(nameField, Qt::Key_Return);
    EXPECT_EQ(view.model().editingTag(), rush) << "a blank name stays in edit form";
    EXPECT_EQ(rush->name(), u"Rush"_s);
    // Sets the name through the model, spaces included; saveEdit() does the trimming.
    view.model().setEditName(u" Rush Order "_s);
    ASSERT_TRUE(view.model().saveEdit());
    EXPECT_FALSE(view.model().editingTag());
    EXPECT_EQ(rush->name(), u"Rush Order"_s);
    // Turning a colour into hex drops fractions, as with Hot above, so converting back and forth
    // could shift a channel by one.
    EXPECT_EQ(rush->colorHex(), u"F59E0B"_s);
    // A tag still marked as created keeps that status when it is edited.
    EXPECT_EQ(rush->syncStatus(), SyncStatus::Created);
    // No fixed clock is set in this fixture, and the two times may coincide, so equality is
    // allowed.
    EXPECT_GE(rush->updatedAt(), rush->createdAt());

    view.model().setTagToDelete(rush);
    QMessageBox* alert = view.deleteAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), u"Delete Tag"_s);
    EXPECT_EQ(alert->text(), u"Delete tag \"Rush Order\"?"_s);
    GuiTestSupport::clickButton(alert, u"Cancel"_s);
    // Waits for the first question to be closed before the same tag is asked about again.
    ASSERT_TRUE(waitUntil([&] { return !view.model().tagToDelete(); }));
    EXPECT_NE(rush->syncStatus(), SyncStatus::Deleted);
    view.model().setTagToDelete(rush);
    // The alert is fetched again, since the pointer from the first question may no longer be
    // valid.
    GuiTestSupport::clickButton(view.deleteAlert(), u"Delete"_s);
    ASSERT_TRUE(waitUntil([&] { return !view.rowOf(rush); }));
    EXPECT_EQ(rush->syncStatus(), SyncStatus::Deleted);
}

TEST_F(ProgressTagScreensTest, AFailedEditStaysInEditFormWithTheStoredTagUnchanged)
{
    seedTags();
    ProgressTagsSettingsModel model(context(), toasts);
    QBProgressTag* pending = tagNamed(u"Pending"_s);
    model.startEditing(pending);
    model.setEditName(u"Queued"_s);
    StoreFiles::failWrites(store.path(), u"QBProgressTag"_s);
    EXPECT_FALSE(model.saveEdit());
    // After the failure the form and the record differ: the form keeps "Queued" for another try,
    // and the tag has gone back to "Pending".
    EXPECT_EQ(model.editingTag(), pending);
    EXPECT_EQ(model.editName(), u"Queued"_s);
    EXPECT_EQ(pending->name(), u"Pending"_s);
}

TEST_F(ProgressTagScreensTest, TheSettingsShowAnEmptyStateWithoutTags)
{
    ProgressTagsSettingsView view(context(), toasts);
    view.show();
    EXPECT_TRUE(view.emptyState()->isVisible());
    EXPECT_FALSE(view.tagList()->isVisible());
}

TEST_F(ProgressTagScreensTest, TheSettingsHubShowsProgressTagsUnderData)
{
    seedTags();
    SettingsView hub(context());
    hub.resize(1000, 700);
    hub.show();
    QListWidget* list = hub.sectionList();
    const QList<QListWidgetItem*> found = list->findItems(u"Progress Tags"_s, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The item right above must be the group's title, so this holds as long as Progress Tags is
    // the first entry under "Data".
    EXPECT_EQ(list->item(list->row(found.first()) - 1)->text(), u"Data"_s);
    hub.selectSection(u"progressTags"_s);
    EXPECT_TRUE(qobject_cast<ProgressTagsSettingsView*>(hub.currentScreen()));
}
