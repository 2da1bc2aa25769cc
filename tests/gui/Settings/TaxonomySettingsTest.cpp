/*
 * Tests the settings for categories, subcategories and item types, first through the model and
 * then through the cards of the screen. The model keeps a state for each level with the name being
 * typed, the category chosen, and the record being renamed or deleted; a test fills that state and
 * then calls add(), saveRename() or confirmDelete(). Results are mostly read from the database
 * file, so an unsaved change does not pass for a stored one. Deletion is a status on the record,
 * and links to a deleted category stay in place.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Views/Settings/TaxonomySectionCard.h"
#include "Views/Settings/TaxonomySettingsView.h"
#include "Views/Shared/TaxonomyChoices.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

class TaxonomySettingsTest : public ::testing::Test {
protected:
    TempStore store;
    ToastManager toasts;

    ModelContext& context() { return store.context(); }

    // Saves the whole context, so other pending changes are written along with the category. A
    // name may be used twice, which some tests rely on.
    QBCategory* category(const QString& name)
    {
        auto* added = context().create<QBCategory>(name);
        EXPECT_TRUE(context().save());
        return added;
    }

    // Items share one name and SKU, because the tests care about their links and their number
    // alone. Without a subcategory the link is null.
    QBInventoryItem* item(QBCategory* category, QBSubcategory* subcategory = nullptr)
    {
        auto* added = context().create<QBInventoryItem>(u"Item"_s, u"SKU"_s, 1, Decimal(), 0, 0);
        added->setCategory(category);
        added->setSubcategory(subcategory);
        EXPECT_TRUE(context().save());
        return added;
    }

    // Joins the strings found with "|", so one row gives its bare value and no row gives an empty
    // string. An unexpected second row makes a comparison fail.
    QString stored(const QString& sql) { return StoreFiles::readStrings(store.path(), sql, 0).join(u'|'); }

    QStringList texts(QWidget* parent, const QString& objectName)
    {
        QStringList found;
        for (QLabel* label : parent->findChildren<QLabel*>(objectName)) {
            // isVisible() is true only when the parents are shown too, so the view must be on
            // screen before this is called. Hidden labels are left out.
            if (label->isVisible())
                found.append(label->text());
        }
        return found;
    }
};

QStringList namesOf(const QList<PersistentModel*>& records)
{
    QStringList names;
    for (const PersistentModel* record : records)
        names.append(TaxonomySettingsModel::nameOf(*record));
    return names;
}

} // namespace

TEST_F(TaxonomySettingsTest, NamesSortByCodePointsAndGroupsByCategoryName)
{
    // Created out of order and in mixed case: by code point "B" is 66, "Z" is 90 and "a" is 97, so
    // "amp" ends up last.
    category(u"amp"_s);
    QBCategory* zinc = category(u"Zinc"_s);
    category(u"Bolts"_s);
    TaxonomySettingsModel model(context(), toasts);
    EXPECT_EQ(namesOf(model.records(TaxonomyLevel::Categories)), (QStringList{u"Bolts"_s, u"Zinc"_s, u"amp"_s}));

    // Added after the model was built, and still part of the groups it returns below.
    QBCategory* alpha = category(u"Alpha"_s);
    context().create<QBSubcategory>(u"Wire nuts"_s, zinc);
    // A subcategory without a category goes into a group titled "Uncategorized", which is sorted
    // by that title among the others and not put at the end.
    context().create<QBSubcategory>(u"Loose"_s, nullptr);
    context().create<QBSubcategory>(u"A1"_s, alpha);
    // Two categories of one name share one group.
    context().create<QBSubcategory>(u"More"_s, category(u"Alpha"_s));
    ASSERT_TRUE(context().save());
    QStringList headers;
    QStringList members;
    // Flattens the groups in their order. "A1" and "More" belong to two different records named
    // Alpha, yet one header covers both.
    for (const SubcategoryGroup& group : model.subcategoryGroups()) {
        headers.append(group.name);
        for (const QBSubcategory* subcategory : group.subcategories)
            members.append(subcategory->name());
    }
    EXPECT_EQ(headers, (QStringList{u"Alpha"_s, u"Uncategorized"_s, u"Zinc"_s}));
    EXPECT_EQ(members, (QStringList{u"A1"_s, u"More"_s, u"Loose"_s, u"Wire nuts"_s}));
}

TEST_F(TaxonomySettingsTest, AddingTrimsAndAsksForWhatEachLevelNeeds)
{
    QBCategory* tools = category(u"Tools"_s);
    TaxonomySettingsModel model(context(), toasts);
    // A reference into the model, so setting a field here does what typing or choosing does on the
    // screen.
    TaxonomyLevelState& subcategories = model.state(TaxonomyLevel::Subcategories);
    subcategories.newName = u"  Drills\t"_s;
    EXPECT_FALSE(model.canAdd(TaxonomyLevel::Subcategories)) << "no category chosen";
    // add() refuses by itself as well and does not rely on a disabled button to keep it from being
    // called.
    EXPECT_FALSE(model.add(TaxonomyLevel::Subcategories));
    subcategories.chosenCategory = tools;
    ASSERT_TRUE(model.add(TaxonomyLevel::Subcategories));
    EXPECT_TRUE(subcategories.newName.isEmpty());
    EXPECT_EQ(subcategories.chosenCategory, tools) << "the picker keeps its choice";

    // No category is chosen here, and none is needed: an item type may stand alone, unlike a
    // subcategory.
    model.state(TaxonomyLevel::ItemTypes).newName = u"Cordless"_s;
    ASSERT_TRUE(model.add(TaxonomyLevel::ItemTypes));
    model.state(TaxonomyLevel::Categories).newName = u" \t "_s;
    EXPECT_FALSE(model.canAdd(TaxonomyLevel::Categories));
    model.state(TaxonomyLevel::Categories).newName = u"Tools"_s;
    ASSERT_TRUE(model.add(TaxonomyLevel::Categories)) << "a name in use is added again";

    EXPECT_EQ(stored(u"SELECT name || '/' || syncStatusRaw FROM QBSubcategory"_s), u"Drills/created"_s);
    // ifnull is needed because joining a text with NULL in SQL gives NULL, which would hide the
    // name as well.
    EXPECT_EQ(stored(u"SELECT name || '/' || ifnull(category, 'none') FROM QBItemType"_s), u"Cordless/none"_s);
    EXPECT_EQ(stored(u"SELECT count(*) FROM QBCategory WHERE name = 'Tools'"_s), u"2"_s);
    // The item forms offer what was added here.
    EXPECT_EQ(TaxonomyChoices::fetch(context()).categories().size(), 2);
    // "Drills" belongs to the first of the two categories named Tools, since the link is to the
    // record and not to the name.
    EXPECT_EQ(TaxonomyChoices::fetch(context()).subcategoriesOf(tools).size(), 1);
}

TEST_F(TaxonomySettingsTest, RenamingStoresTheTrimmedNameAndRefusesBlanks)
{
    QBCategory* tools = category(u"Old"_s);
    // Set by hand so that the rename's change to "modified" can be seen at the end.
    tools->setSyncStatusRaw(u"synced"_s);
    ASSERT_TRUE(context().save());
    TaxonomySettingsModel model(context(), toasts);

    // Starting a rename copies the current name into the edit field, so it has to come before
    // editName is set.
    model.startRename(TaxonomyLevel::Categories, tools);
    EXPECT_EQ(model.state(TaxonomyLevel::Categories).editName, u"Old"_s);
    model.state(TaxonomyLevel::Categories).editName = u"  \t"_s;
    EXPECT_FALSE(model.saveRename(TaxonomyLevel::Categories, tools));
    EXPECT_EQ(model.state(TaxonomyLevel::Categories).editing, tools) << "still in rename mode";
    // The refused name has not reached the file.
    EXPECT_EQ(stored(u"SELECT name FROM QBCategory"_s), u"Old"_s);

    model.state(TaxonomyLevel::Categories).editName = u"  Tools  "_s;
    ASSERT_TRUE(model.saveRename(TaxonomyLevel::Categories, tools));
    EXPECT_EQ(model.state(TaxonomyLevel::Categories).editing, nullptr);
    EXPECT_EQ(stored(u"SELECT name || '/' || syncStatusRaw FROM QBCategory"_s), u"Tools/modified"_s);
}

TEST_F(TaxonomySettingsTest, DeletingIsSoftAndLeavesEveryLinkInPlace)
{
    QBCategory* tools = category(u"Tools"_s);
    auto* drills = context().create<QBSubcategory>(u"Drills"_s, tools);
    context().create<QBItemType>(u"Cordless"_s, tools, nullptr);
    ASSERT_TRUE(context().save());
    item(tools);
    // Marked as deleted but not saved yet; the next item() call saves the whole context and with
    // it this change.
    item(tools)->markDeleted();
    item(tools, drills);
    ASSERT_TRUE(context().save());

    TaxonomySettingsView view(context(), toasts);
    view.resize(700, 900);
    view.show();
    TaxonomySectionCard* categories = view.card(TaxonomyLevel::Categories);
    // The three are a live item, a deleted one, and one that also has a subcategory.
    EXPECT_EQ(texts(categories, u"itemCount"_s), QStringList{u"3 items"_s}) << "soft-deleted items count too";

    // Takes the first delete button in the card, which is the right one because there is just one
    // category.
    auto* trash = categories->findChild<QAbstractButton*>(u"deleteButton"_s);
    ASSERT_TRUE(trash);
    trash->click();
    QMessageBox* alert = categories->deleteAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), u"Delete Category"_s);
    EXPECT_EQ(alert->text(), u"Delete \"Tools\"? Items will become uncategorized."_s);
    // Button 1 confirms and button 0 cancels, as the cancelling test below uses them.
    alert->buttons().at(1)->click();

    // The file can be read right after the click because the deletion is saved before the click
    // returns. The card catches up later, hence the wait further down.
    EXPECT_EQ(stored(u"SELECT syncStatusRaw FROM QBCategory"_s), u"deleted"_s);
    // All three items keep their link, the deleted one included, whatever the wording of the alert
    // suggests.
    EXPECT_EQ(stored(u"SELECT count(*) FROM QBInventoryItem WHERE category IS NOT NULL"_s), u"3"_s);
    ASSERT_TRUE(waitUntil([&] { return texts(categories, u"emptyText"_s) == QStringList{u"No categories yet."_s}; }));
    // Still the group's header and the type's badge; gone from the pickers.
    EXPECT_EQ(texts(view.card(TaxonomyLevel::Subcategories), u"groupHeader"_s), QStringList{u"Tools"_s});
    EXPECT_EQ(texts(view.card(TaxonomyLevel::ItemTypes), u"categoryBadge"_s), QStringList{u"Tools"_s});
    // What remains is the entry that stands for no category.
    EXPECT_EQ(view.card(TaxonomyLevel::ItemTypes)->picker()->count(), 1);
    EXPECT_TRUE(TaxonomyChoices::fetch(context()).categories().isEmpty());
}

TEST_F(TaxonomySettingsTest, CancellingADeletionChangesNothing)
{
    QBCategory* tools = category(u"Tools"_s);
    TaxonomySettingsView view(context(), toasts);
    view.show();
    view.card(TaxonomyLevel::Categories)->findChild<QAbstractButton*>(u"deleteButton"_s)->click();
    ASSERT_TRUE(view.card(TaxonomyLevel::Categories)->deleteAlert());
    view.card(TaxonomyLevel::Categories)->deleteAlert()->buttons().at(0)->click();
    // Cancelling forgets the record that was asked about.
    EXPECT_EQ(view.model().state(TaxonomyLevel::Categories).toDelete, nullptr);
    EXPECT_EQ(tools->syncStatusRaw(), u"created"_s);
    // Nothing is pending either, so a later save has nothing to write for this.
    EXPECT_FALSE(context().hasChanges());
}

TEST_F(TaxonomySettingsTest, TheScreenAddsAndRenamesFromItsFields)
{
    TaxonomySettingsView view(context(), toasts);
    view.show();
    TaxonomySectionCard* categories = view.card(TaxonomyLevel::Categories);
    EXPECT_FALSE(categories->addButton()->isEnabled());
    QTest::keyClicks(categories->nameField(), u"  Tools  "_s);
    EXPECT_TRUE(categories->addButton()->isEnabled());
    // Return adds just as the button would, and the name is stored without its spaces.
    QTest::keyClick(categories->nameField(), Qt::Key_Return);
    EXPECT_EQ(stored(u"SELECT name FROM QBCategory"_s), u"Tools"_s);
    ASSERT_TRUE(waitUntil([&] { return texts(categories, u"recordName"_s) == QStringList{u"Tools"_s}; }));
    EXPECT_TRUE(categories->nameField()->text().isEmpty());
    EXPECT_EQ(texts(categories, u"itemCount"_s), QStringList{u"0 items"_s});
    // The new category is offered by the pickers below.
    EXPECT_EQ(view.card(TaxonomyLevel::Subcategories)->picker()->itemText(1), u"Tools"_s);

    categories->findChild<QAbstractButton*>(u"renameButton"_s)->click();
    auto* field = categories->findChild<QLineEdit*>(u"renameField"_s);
    ASSERT_TRUE(field);
    // Emptied first, so that the typed text replaces the old name instead of being added to it.
    field->clear();
    QTest::keyClicks(field, u"Hand tools"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(stored(u"SELECT name FROM QBCategory"_s), u"Hand tools"_s);
    ASSERT_TRUE(waitUntil([&] { return texts(categories, u"recordName"_s) == QStringList{u"Hand tools"_s}; }));
}

TEST_F(TaxonomySettingsTest, AFailedSaveKeepsWhatWasTyped)
{
    // Stored before writes are made to fail, because category() expects its save to succeed.
    QBCategory* tools = category(u"Tools"_s);
    StoreFiles::failWrites(store.path(), u"QBCategory"_s);
    TaxonomySettingsModel model(context(), toasts);

    model.state(TaxonomyLevel::Categories).newName = u"Clamps"_s;
    EXPECT_FALSE(model.add(TaxonomyLevel::Categories));
    EXPECT_EQ(model.state(TaxonomyLevel::Categories).newName, u"Clamps"_s);
    // Stops the test here if there is no toast, since the next line reads its message.
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));

    model.startRename(TaxonomyLevel::Categories, tools);
    model.state(TaxonomyLevel::Categories).editName = u"Hand tools"_s;
    EXPECT_FALSE(model.saveRename(TaxonomyLevel::Categories, tools));
    EXPECT_EQ(model.state(TaxonomyLevel::Categories).editing, tools);
    EXPECT_EQ(model.state(TaxonomyLevel::Categories).editName, u"Hand tools"_s);
    // The typed name stays in the state for another try, while the record itself goes back to its
    // stored name.
    EXPECT_EQ(tools->name(), u"Tools"_s);

    // confirmDelete() takes just the level, so the record has to be named by askToDelete() first.
    model.askToDelete(TaxonomyLevel::Categories, tools);
    EXPECT_FALSE(model.confirmDelete(TaxonomyLevel::Categories));
    // The failed deletion is undone on the record too, not just missing from the file.
    EXPECT_EQ(tools->syncStatusRaw(), u"created"_s);

    StoreFiles::allowWrites(store.path(), u"QBCategory"_s);
    // With writes allowed again, this save would store anything left over. A leftover "Clamps"
    // would show as a second value after a "|", and a leftover rename or deletion would change the
    // first.
    ASSERT_TRUE(context().save());
    EXPECT_EQ(stored(u"SELECT name || '/' || syncStatusRaw FROM QBCategory"_s), u"Tools/created"_s);
}
