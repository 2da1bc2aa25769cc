/*
 * Tests the settings screen for label sizes, from the empty list through loading defaults, adding,
 * starring, renaming and deleting. The screen is worked through its own buttons, fields and
 * sheets, and results are compared in the rows, in the model and in the stored table. Saves and
 * toasts come at once, while the rows and the closing of sheets follow through the event loop and
 * are awaited. Failing writes are switched on per table to see that neither the list nor the store
 * keeps half-done changes. Sizes marked as deleted leave the list but stay in the table, so counts
 * from SQL can exceed the rows shown.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/FixedClock.h"
#include "Views/Settings/Labels/AddLabelTemplateSheet.h"
#include "Views/Settings/Labels/LabelTemplateRow.h"
#include "Views/Settings/Labels/LabelTemplatesSettingsModel.h"
#include "Views/Settings/Labels/LabelTemplatesSettingsView.h"
#include "Views/Settings/Labels/RenameLabelTemplateSheet.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/CaptionNotice.h"
#include "Views/Shared/DecimalField.h"
#include "Views/Shared/FavoriteStarButton.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LabelSizeOutline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// Kept in the order the screen lists them, so it can be compared with the rows directly and used
// to read positions in the model's list.
const QStringList kBuiltInNames{u"4x6 Shipping"_s,          u"Dymo 30252 Address"_s, u"Dymo 30256 Shipping"_s,
                                u"Dymo 30258 Disk"_s,       u"Dymo 30332 Square"_s,  u"Dymo 30333 Small Dual"_s,
                                u"Dymo 30334 Medium"_s,     u"Dymo 30336 Small"_s,   u"Dymo 30346 Library"_s};

class LabelTemplatesSettingsTest : public ::testing::Test {
protected:
    // The measures default to a square inch for tests in which just the name matters.
    QBLabelTemplate* size(const QString& name, const char16_t* width = u"1", const char16_t* height = u"1")
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(width),
                                                             *Decimal::fromString(height), false);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // Gives the names in the order shown, which makes it a check of sorting as well as of content.
    static QStringList names(const LabelTemplatesSettingsView& screen)
    {
        QStringList shown;
        for (const LabelTemplateRow* row : screen.rows())
            shown.append(row->nameLabel()->text());
        return shown;
    }
    // Finds a row by its visible name and returns null when there is none. Callers use the result
    // unchecked, so they must be sure the row is on screen.
    static LabelTemplateRow* rowNamed(const LabelTemplatesSettingsView& screen, const QString& name)
    {
        for (LabelTemplateRow* row : screen.rows()) {
            if (row->nameLabel()->text() == name)
                return row;
        }
        return nullptr;
    }
    // Presses the real button, which also resets the form, and returns the form inside the dialog,
    // or null if no dialog opened.
    static AddLabelTemplateSheet* openAddSheet(LabelTemplatesSettingsView& screen)
    {
        screen.addTemplateButton()->click();
        return screen.addSheet() ? screen.addSheet()->findChild<AddLabelTemplateSheet*>() : nullptr;
    }
    // Setting the index from code does not emit activated, which Qt reserves for a user's choice,
    // so the signal is sent by hand.
    static void choose(QComboBox* picker, int row)
    {
        picker->setCurrentIndex(row);
        Q_EMIT picker->activated(row);
    }
    // Sends the text key by key, so the form sees every intermediate text and not just the final
    // one.
    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }
    // The condition is put into the SQL as it stands; the default "1" is true for every row. Rows
    // marked as deleted are included.
    QStringList storedNames(const char* where = "1") const
    {
        return StoreFiles::readStrings(
            store.path(), u"SELECT name FROM QBLabelTemplate WHERE "_s + QString::fromLatin1(where) + u" ORDER BY name"_s,
            0);
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    // Declared before the store, so it exists before the store is built and is destroyed after it.
    FixedClock clock{QDateTime(QDate(2026, 3, 17), QTime(9, 30), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
};

}

TEST_F(LabelTemplatesSettingsTest, LoadDefaultsAddsTheBuiltInSizesMissingByName)
{
    LabelTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    ASSERT_TRUE(screen.emptyNotice()->isVisible());
    EXPECT_EQ(screen.emptyNotice()->lines().at(0)->text(), u"No label templates configured."_s);
    EXPECT_EQ(screen.emptyNotice()->lines().at(1)->text(),
              u"Click \"Load Defaults\" to add standard Dymo label sizes."_s);

    screen.loadDefaultsButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 9; }));
    EXPECT_EQ(names(screen), kBuiltInNames);
    // ASSERT stops the test at a row without a badge, as the next line dereferences it.
    for (const LabelTemplateRow* row : screen.rows()) {
        ASSERT_TRUE(row->builtInBadge());
        EXPECT_EQ(row->builtInBadge()->text(), u"Built-in"_s);
    }
    EXPECT_EQ(rowNamed(screen, u"Dymo 30252 Address"_s)->dimensionsLabel()->text(), u"3.5\" x 1.125\""_s);
    // Each side is capped on its own: 6 x 4 inches loses its proportions.
    EXPECT_EQ(rowNamed(screen, u"Dymo 30252 Address"_s)->outline()->outlineSize(), QSizeF(70, 22.5));
    // Outlines are drawn at 20 to the inch: 6 inches give 120, cut to 70, and 4 inches give 80,
    // cut to 30. At 3.5 x 1.125 inches, 70 x 22.5 just fits.
    EXPECT_EQ(rowNamed(screen, u"4x6 Shipping"_s)->outline()->outlineSize(), QSizeF(70, 30));
    EXPECT_EQ(rowNamed(screen, u"Dymo 30333 Small Dual"_s)->outline()->outlineSize(), QSizeF(20, 10));

    screen.loadDefaultsButton()->click();
    EXPECT_EQ(storedNames().size(), 9) << "a second press adds nothing";

    // Only the name decides: a renamed or deleted built-in size comes back,
    // and a size of the user's bearing a built-in name keeps that one out.
    QBLabelTemplate* address = screen.model().templates().at(1);
    address->setName(u"Front Desk"_s);
    screen.model().templates().at(3)->markDeleted();
    screen.model().templates().at(0)->setIsBuiltIn(false);
    ASSERT_TRUE(store.context().save());
    screen.loadDefaultsButton()->click();
    // Nine sizes less the deleted one are eight, the renamed one among them. The address and disk
    // sizes return, which makes ten.
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 10; }));
    EXPECT_EQ(storedNames("name = 'Dymo 30252 Address'").size(), 1);
    // The deleted size is still in the table next to its replacement. The address size has one
    // row, since its old one now bears another name.
    EXPECT_EQ(storedNames("name = 'Dymo 30258 Disk'").size(), 2);
    EXPECT_EQ(storedNames("name = '4x6 Shipping'").size(), 1);
    // The user's size is left as it was: loading does not turn it back into a built-in one.
    EXPECT_FALSE(rowNamed(screen, u"4x6 Shipping"_s)->builtInBadge());
}

TEST_F(LabelTemplatesSettingsTest, ALoadThatCannotBeSavedLeavesNothingBehind)
{
    LabelTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    StoreFiles::failWrites(store.path(), u"QBLabelTemplate"_s);
    screen.loadDefaultsButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    // fetch would also return sizes marked as deleted, so the failed ones have really been
    // dropped.
    EXPECT_TRUE(store.context().fetch<QBLabelTemplate>().value().isEmpty());
    EXPECT_TRUE(screen.rows().isEmpty());

    StoreFiles::allowWrites(store.path(), u"QBLabelTemplate"_s);
    screen.loadDefaultsButton()->click();
    // Nine and not eighteen: the failed attempt contributed nothing to this save.
    EXPECT_EQ(storedNames().size(), 9);
}

TEST_F(LabelTemplatesSettingsTest, FavouritesComeFirstThenNamesByCodePoint)
{
    size(u"apple"_s);
    // Spelled as E followed by a combining accent. The order goes by the composed letter, U+00C9,
    // which comes after "a" (U+0061); by its first stored character, E (U+0045), the name would
    // come before "Zebra".
    size(u"E\u0301mile"_s);
    size(u"Zebra"_s);
    QBLabelTemplate* gone = size(u"Aardvark"_s);
    gone->markDeleted();
    ASSERT_TRUE(store.context().save());
    LabelTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    EXPECT_EQ(names(screen), (QStringList{u"Zebra"_s, u"apple"_s, u"E\u0301mile"_s}));

    clock.advance(1000);
    rowNamed(screen, u"E\u0301mile"_s)->favoriteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return names(screen).first() == u"E\u0301mile"_s; }));
    EXPECT_TRUE(screen.rows().first()->favoriteButton()->isFavorite());
    rowNamed(screen, u"apple"_s)->favoriteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return names(screen).first() == u"apple"_s; }));
    // Among the favourites the name decides again, not which was starred first: "apple" was
    // starred last and leads.
    EXPECT_EQ(names(screen), (QStringList{u"apple"_s, u"E\u0301mile"_s, u"Zebra"_s}));
    EXPECT_EQ(storedNames("isFavorite = 1").size(), 2);
    EXPECT_EQ(screen.rows().first()->favoriteButton()->accessibleName(), u"Remove from Favorites"_s);

    // A star that cannot be saved goes back.
    StoreFiles::failWrites(store.path(), u"QBLabelTemplate"_s);
    rowNamed(screen, u"Zebra"_s)->favoriteButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    // Zebra is the one size that is not a favourite, so it is the last in the model's list.
    EXPECT_FALSE(screen.model().templates().last()->isFavorite());
}

// Walks through the add form in one go; each step starts from the state the previous one left, so
// their order matters.
TEST_F(LabelTemplatesSettingsTest, PresetsFillTheFormAndHoldTheSizeUntilCustom)
{
    LabelTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    AddLabelTemplateSheet* sheet = openAddSheet(screen);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(screen.addSheet()->windowTitle(), u"Add Label Template"_s);
    EXPECT_EQ(sheet->nameField()->text(), QString());
    EXPECT_EQ(sheet->widthField()->text(), u"3.5"_s);
    EXPECT_EQ(sheet->heightField()->text(), u"1.125"_s);
    EXPECT_TRUE(sheet->widthField()->isEnabled());
    EXPECT_FALSE(sheet->customSizeSwitch()->isChecked());
    // The preview uses 30 to the inch: 3.5 x 30 = 105 and 1.125 x 30 = 33.75.
    EXPECT_EQ(sheet->preview()->outlineSize(), QSizeF(105, 33.75));
    EXPECT_EQ(sheet->preview()->text(), u"3.5\" \u00D7 1.125\""_s);
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    // The prompt takes position 0, so 57 entries are 56 sizes, and a size's position in the picker
    // counts from 1.
    ASSERT_EQ(sheet->dymoPicker()->count(), 57);
    EXPECT_EQ(sheet->dymoPicker()->itemText(0), u"Select a size..."_s);
    EXPECT_EQ(sheet->dymoPicker()->itemText(12), u"30256 \u2013 Shipping (4\" \u00D7 2.3125\")"_s);
    ASSERT_TRUE(sheet->otherPicker());
    EXPECT_EQ(sheet->otherPicker()->count(), 3);

    choose(sheet->dymoPicker(), 2);
    EXPECT_EQ(sheet->nameField()->text(), u"Dymo 30252 Address"_s);
    EXPECT_FALSE(sheet->widthField()->isEnabled());
    EXPECT_FALSE(sheet->heightField()->isEnabled());
    // Switching to a custom size drops the preset and unlocks the fields, but keeps the numbers as
    // a starting point.
    sheet->customSizeSwitch()->click();
    EXPECT_FALSE(screen.model().selectedPreset());
    EXPECT_EQ(sheet->dymoPicker()->currentIndex(), 0);
    EXPECT_TRUE(sheet->widthField()->isEnabled());
    EXPECT_EQ(sheet->widthField()->text(), u"3.5"_s);

    // The two pickers share one choice, and a preset turns the switch off.
    choose(sheet->otherPicker(), 1);
    EXPECT_EQ(sheet->nameField()->text(), u"Dymo DK-2210 Brother (29mm)"_s);
    EXPECT_FALSE(sheet->customSizeSwitch()->isChecked());
    EXPECT_FALSE(sheet->widthField()->isEnabled());
    EXPECT_EQ(sheet->dymoPicker()->currentIndex(), 0);
    EXPECT_EQ(sheet->widthField()->text(), u"1.14"_s);
    // Choosing the prompt in one picker also clears a choice made in the other.
    choose(sheet->dymoPicker(), 0);
    EXPECT_EQ(sheet->otherPicker()->currentIndex(), 0);
    EXPECT_TRUE(sheet->widthField()->isEnabled());
    EXPECT_EQ(sheet->nameField()->text(), u"Dymo DK-2210 Brother (29mm)"_s) << "the filled-in name stays";

    choose(sheet->dymoPicker(), 55);
    // At 30 to the inch, 4 x 6 inches would be 120 x 180. The height is cut to 80 on its own.
    EXPECT_EQ(sheet->preview()->outlineSize(), QSizeF(120, 80));
    type(sheet->nameField(), u"  Big Box  "_s);
    choose(sheet->dymoPicker(), 0);
    EXPECT_EQ(sheet->nameField()->text(), u"  Big Box  "_s) << "a typed name stays until another preset";
    sheet->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.addSheet(); }));
    ASSERT_EQ(screen.rows().size(), 1);
    const QBLabelTemplate* made = screen.model().templates().first();
    // The surrounding spaces are removed when the size is saved, not while typing.
    EXPECT_EQ(made->name(), u"Big Box"_s);
    // Clearing the preset kept its dimensions, so they are the ones stored.
    EXPECT_EQ(made->dimensionLabel(), u"4\" x 6\""_s);
    EXPECT_FALSE(made->isBuiltIn());

    // Cancel keeps the form until the next "Add Template" resets it.
    sheet = openAddSheet(screen);
    type(sheet->nameField(), u"Draft"_s);
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.addSheet(); }));
    // The sheet is gone by now. The draft survives because the form's values live in the model.
    EXPECT_EQ(screen.model().newName(), u"Draft"_s);
    sheet = openAddSheet(screen);
    EXPECT_EQ(sheet->nameField()->text(), QString());
    type(sheet->nameField(), u" \t "_s);
    EXPECT_FALSE(sheet->addButton()->isEnabled()) << "a name of spaces only";
}

TEST_F(LabelTemplatesSettingsTest, SizesAreTypedInTheUsersLanguageAndStoredExactly)
{
    // Must stay alive for the whole test and come before the screen, which formats its numbers by
    // the default locale.
    const DefaultLocale german(u"de_DE"_s);
    LabelTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    AddLabelTemplateSheet* sheet = openAddSheet(screen);
    EXPECT_EQ(sheet->widthField()->text(), u"3,5"_s);
    EXPECT_EQ(sheet->preview()->text(), u"3,5\" \u00D7 1,125\""_s);
    type(sheet->nameField(), u"Ordner"_s);
    type(sheet->widthField(), u"7,48"_s);
    type(sheet->heightField(), u"2.36"_s);
    // The first key gives 2, and the texts that follow are not valid German numbers, so the model
    // keeps 2.
    EXPECT_EQ(screen.model().newHeight(), Decimal(2)) << "a German 2.36 is no number: the last one read stays";
    // Leaving the field is imitated by sending the signal. The field then drops the unreadable
    // text and shows the value in force.
    Q_EMIT sheet->heightField()->editingFinished();
    EXPECT_EQ(sheet->heightField()->text(), u"2"_s);
    type(sheet->heightField(), u"2,36"_s);
    EXPECT_EQ(sheet->preview()->text(), u"7,48\" \u00D7 2,36\""_s);
    sheet->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.addSheet(); }));
    // The stored text has a decimal point and exactly the digits typed, whatever the locale.
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT widthInches, heightInches FROM QBLabelTemplate"_s, 0),
              QStringList{u"7.48"_s});
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT widthInches, heightInches FROM QBLabelTemplate"_s, 1),
              QStringList{u"2.36"_s});

    // Zero and negative sizes are taken as typed; their outlines draw as nothing.
    sheet = openAddSheet(screen);
    type(sheet->nameField(), u"Leer"_s);
    type(sheet->widthField(), u"0"_s);
    type(sheet->heightField(), u"-1"_s);
    EXPECT_EQ(sheet->preview()->sizeHint(), QSize(0, 0));
    sheet->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 2; }));
    LabelTemplateRow* empty = rowNamed(screen, u"Leer"_s);
    // The outline keeps the sign, -1 x 20 = -20, while the preview's size hint above is held at 0.
    EXPECT_EQ(empty->outline()->outlineSize(), QSizeF(0, -20));
    // Grabbing paints the row, so the negative outline goes through the drawing code as well.
    EXPECT_FALSE(empty->grab().isNull());
}

TEST_F(LabelTemplatesSettingsTest, FailedAddOrRenameKeepsTheSheetAndWhatWasTyped)
{
    QBLabelTemplate* shipping = size(u"Shipping"_s, u"4", u"6");
    LabelTemplatesSettingsView screen(store.context(), toasts);
    screen.show();
    // Set after the first size is stored, so both the add and the rename below run into the
    // failure.
    StoreFiles::failWrites(store.path(), u"QBLabelTemplate"_s);

    AddLabelTemplateSheet* sheet = openAddSheet(screen);
    type(sheet->nameField(), u"Bin"_s);
    sheet->addButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_TRUE(screen.addSheet());
    EXPECT_EQ(sheet->nameField()->text(), u"Bin"_s);
    // Just the size from the setup is left; the one that could not be saved is not waiting in the
    // context.
    EXPECT_EQ(store.context().fetch<QBLabelTemplate>().value().size(), 1);
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.addSheet(); }));

    screen.rows().first()->renameButton()->click();
    ASSERT_TRUE(screen.renameSheet());
    EXPECT_EQ(screen.renameSheet()->windowTitle(), u"Rename Template"_s);
    auto* rename = screen.renameSheet()->findChild<RenameLabelTemplateSheet*>();
    EXPECT_EQ(rename->nameField()->text(), u"Shipping"_s);
    type(rename->nameField(), u"   "_s);
    EXPECT_FALSE(rename->saveButton()->isEnabled());
    type(rename->nameField(), u"  Parcel  "_s);
    rename->saveButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_TRUE(screen.renameSheet());
    EXPECT_EQ(rename->nameField()->text(), u"  Parcel  "_s);
    // The new name has been taken back from the object itself, so the list does not show a name
    // the store never got.
    EXPECT_EQ(shipping->name(), u"Shipping"_s);

    StoreFiles::allowWrites(store.path(), u"QBLabelTemplate"_s);
    // The sheet that stayed open is used again: a second press saves what was typed before, now
    // without its spaces.
    rename->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.renameSheet(); }));
    EXPECT_EQ(storedNames(), QStringList{u"Parcel"_s});
}

TEST_F(LabelTemplatesSettingsTest, DeletingAsksThenMarksTheSizeAndKeepsItsDesignsLinked)
{
    QBLabelTemplate* address = size(u"Dymo 30252 Address"_s, u"3.5", u"1.125");
    const QDateTime updated = address->updatedAt();
    auto* design = store.context().create<QBLabelDesign>(u"Return"_s);
    design->setLabelTemplate(address);
    ASSERT_TRUE(store.context().save());
    // Moves the time on, so that a deletion touching the update time would show in the comparison
    // at the end.
    clock.advance(60'000);
    LabelTemplatesSettingsView screen(store.context(), toasts);
    screen.show();

    screen.rows().first()->deleteButton()->click();
    ASSERT_TRUE(screen.deleteAlert());
    EXPECT_EQ(screen.deleteAlert()->windowTitle(), u"Delete Template"_s);
    EXPECT_EQ(screen.deleteAlert()->text(), u"Delete \"Dymo 30252 Address\"? This cannot be undone."_s);
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::RejectRole);
    // Both the model's pending size and the alert must be gone before the next press can open a
    // fresh alert.
    ASSERT_TRUE(waitUntil([&] { return !screen.model().templateToDelete() && !screen.deleteAlert(); }));
    EXPECT_EQ(screen.rows().size(), 1);

    screen.rows().first()->deleteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.deleteAlert() != nullptr; }));
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::DestructiveRole);
    ASSERT_TRUE(waitUntil([&] { return screen.rows().isEmpty(); }));
    EXPECT_TRUE(screen.emptyNotice()->isVisible());
    store.reopen();
    // fetch is needed here, as the deleted size is still stored but no longer live.
    const auto sizes = store.context().fetch<QBLabelTemplate>().value();
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes.first()->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(sizes.first()->updatedAt(), updated);
    // The design still points to the marked size, and to the same object the fetch returned.
    EXPECT_EQ(store.context().fetch<QBLabelDesign>().value().first()->labelTemplate(), sizes.first());
}

// The section's identifier must lead to this screen, already filled from the store.
TEST_F(LabelTemplatesSettingsTest, TheSettingsAreaListsTheSizes)
{
    size(u"Square"_s);
    SettingsView hub(store.context());
    hub.resize(1200, 800);
    hub.show();
    hub.selectSection(u"labelTemplates"_s);
    auto* screen = qobject_cast<LabelTemplatesSettingsView*>(hub.currentScreen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(names(*screen), QStringList{u"Square"_s});
}
