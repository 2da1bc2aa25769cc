/*
 * Exercises the adoption of ready-made label designs into a store, both through the library screen
 * and through its model alone. Each test starts on its own temporary store and toast manager,
 * which are handed to the screen or model under test. A click or model call saves at once and
 * reports by toast, while rows, counts and buttons catch up later through the event loop. That is
 * why toasts are read straight after an action, but widget states and counts are awaited with
 * waitUntil or after processEvents. What was stored is checked through the context or by plain SQL
 * on the store's file.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "App/DefaultDataSeeding.h"
#include "Models/DymoLabelSize.h"
#include "Models/LabelLibraryCategory.h"
#include "Models/LabelLibraryDesigns.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/TargetSize.h"
#include "Services/TranslationManager.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Settings/Labels/LabelLibraryModel.h"
#include "Views/Settings/Labels/LabelLibraryRow.h"
#include "Views/Settings/Labels/LabelLibraryTexts.h"
#include "Views/Settings/Labels/LabelLibraryView.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/SegmentedPicker.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The store and the toasts are fixture members while screens and models are locals of the test
// bodies, so whatever refers to them is destroyed before they are.
class LabelLibraryTest : public ::testing::Test {
protected:
    // Makes a design that did not come from the library and saves it at once, to test what a mere
    // match of names does.
    QBLabelDesign* design(const QString& name)
    {
        auto* made = store.context().create<QBLabelDesign>(name);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // Both measures must be valid decimal texts, since the parsed values are dereferenced
    // unchecked. They are passed as text so that "2.250" and "2.25" can be told apart on the way
    // in.
    QBLabelTemplate* labelSize(const QString& name, const char16_t* width, const char16_t* height)
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(width),
                                                             *Decimal::fromString(height), false);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // Gives an empty string when no toast is showing, so a comparison with an expected message
    // fails instead of crashing.
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // Reads the store's file rather than the context, so unsaved sizes do not show. There is no
    // filter on deletion: sizes marked as deleted are listed too.
    QStringList storedSizeNames() const
    {
        return StoreFiles::readStrings(store.path(), u"SELECT name FROM QBLabelTemplate ORDER BY name"_s, 0);
    }
    // Looks a definition up by its full display name, model number included. A name that matches
    // nothing fails the test but still returns an empty definition, because a fatal assertion
    // cannot be used in a function that returns a value.
    static LibraryDesignDef libraryDesign(const QString& name)
    {
        for (const LibraryDesignDef& definition : LabelLibraryDesigns::allDesigns()) {
            if (definition.displayName() == name)
                return definition;
        }
        ADD_FAILURE() << "no library design " << name.toStdString();
        return {};
    }
    // A row that is not on screen counts as not loaded. The category holding the name must
    // therefore be selected first, or a wait for the loaded state runs out.
    static bool rowLoaded(const LabelLibraryView& screen, const QString& name)
    {
        return screen.row(name) && screen.row(name)->isLoaded();
    }

    TempStore store;
    ToastManager toasts;
};

}

TEST_F(LabelLibraryTest, LoadAllAdoptsTheWholeLibraryOnOneSizePerDimension)
{
    LabelLibraryView screen(store.context(), toasts);
    screen.show();
    // On an empty store nothing is loaded yet, so the count on the button equals the size of the
    // whole library.
    EXPECT_EQ(screen.summaryLabel()->text(), u"65 pre-built designs across 20 concepts"_s);
    EXPECT_EQ(screen.loadAllButton()->text(), u"Load All (65)"_s);
    EXPECT_TRUE(screen.loadCategoryButton()->isVisible());
    EXPECT_EQ(screen.loadCategoryButton()->text(), u"Load Inventory (20)"_s);
    QStringList concepts;
    for (const QLabel* title : screen.conceptTitles())
        concepts.append(title->text());
    EXPECT_EQ(concepts, (QStringList{u"Price Tag"_s, u"Inventory Tag"_s, u"Shelf Label"_s, u"Small Price Sticker"_s,
                                     u"QR Asset Tag"_s}));
    // The five concepts above spread over twenty rows, because a concept has a row for each label
    // model it is offered on.
    ASSERT_EQ(screen.rows().size(), 20);
    const LabelLibraryRow* first = screen.rows().first();
    EXPECT_EQ(first->nameLabel()->text(), u"Price Tag (30332)"_s);
    EXPECT_EQ(first->sizeLabel()->text(), u"1\" \u00D7 1\""_s);
    EXPECT_TRUE(first->loadButton()->isVisible());
    EXPECT_FALSE(first->loadedBadge()->isVisible());

    screen.loadAllButton()->click();
    EXPECT_EQ(toast(), u"Loaded 65 designs"_s);
    // The toast is already there, but the button's count follows the store's change later. The
    // checks below depend on this wait.
    ASSERT_TRUE(waitUntil([&] { return screen.loadAllButton()->text() == u"Load All (0)"_s; }));
    EXPECT_FALSE(screen.loadAllButton()->isEnabled());
    EXPECT_FALSE(screen.loadCategoryButton()->isVisible());
    for (const LabelLibraryRow* row : screen.rows()) {
        EXPECT_TRUE(row->loadedBadge()->isVisible()) << row->nameLabel()->text().toStdString();
        EXPECT_EQ(row->loadedBadge()->text(), u"Loaded"_s);
        EXPECT_FALSE(row->loadButton()->isVisible());
    }

    // From here on the designs are fetched anew, so the checks see what was written and not the
    // objects the click created. Pointers fetched before this line must not be used after it.
    store.reopen();
    const QList<QBLabelDesign*> stored = store.context().fetchLive<QBLabelDesign>().value();
    ASSERT_EQ(stored.size(), 65);
    int dual = 0;
    // Maps each display name to the tag its category should give, so a stored design can be
    // checked by its name alone.
    QHash<QString, QString> tagOf;
    for (const LibraryDesignDef& definition : LabelLibraryDesigns::allDesigns())
        tagOf.insert(definition.displayName(), LabelLibraryCategories::categoryTag(definition.category));
    for (const QBLabelDesign* adopted : stored) {
        // The name ends with the label model in parentheses. For "Price Tag (30332)" the part
        // after the last "(" is "30332)", and chopping one character leaves "30332", the key for
        // targetSize.
        const QString name = adopted->name();
        EXPECT_FALSE(adopted->isProductionLabel()) << name.toStdString();
        EXPECT_FALSE(adopted->isFavorite());
        EXPECT_EQ(adopted->categoryTag(), tagOf.value(name)) << name.toStdString();
        EXPECT_FALSE(adopted->elements().isEmpty()) << name.toStdString();
        dual += adopted->isDualLabel() ? 1 : 0;
        // On a size of exactly the library's dimensions for its model.
        const TargetSize target = *targetSize(name.section(u'(', -1).chopped(1));
        ASSERT_TRUE(adopted->labelTemplate());
        EXPECT_EQ(adopted->labelTemplate()->widthInches(), target.widthInches) << name.toStdString();
        EXPECT_EQ(adopted->labelTemplate()->heightInches(), target.heightInches) << name.toStdString();
    }
    EXPECT_EQ(dual, 4);
    const QList<QBLabelTemplate*> sizes = store.context().fetchLive<QBLabelTemplate>().value();
    // The 65 designs share 11 sizes: designs whose models have equal dimensions must end up on the
    // same size, not on one each.
    ASSERT_EQ(sizes.size(), 11);
    for (const QBLabelTemplate* made : sizes)
        EXPECT_TRUE(made->isBuiltIn()) << made->name().toStdString();
    EXPECT_TRUE(storedSizeNames().contains(u"30334 \u2013 Medium Multi-Purpose (2.25\" \u00D7 1.25\")"_s));
    EXPECT_TRUE(storedSizeNames().contains(u"1744907 \u2013 4XL Shipping (4x6) (4\" \u00D7 6\")"_s));
}

// Runs against a store that already holds the default sizes. Of the 11 sizes the library needs,
// four are missing here and get created; the other seven are found among the defaults.
TEST_F(LabelLibraryTest, OnASeededStoreOnlyTheMissingDimensionsAreAdded)
{
    seedDefaultsIfNeeded(store.context());
    const QStringList seeded = storedSizeNames();
    LabelLibraryModel model(store.context(), toasts);
    model.loadAll();
    EXPECT_EQ(toast(), u"Loaded 65 designs"_s);
    // Takes one copy of each earlier name out of the sorted list. What stays is what loading
    // added, still in name order, and a second size under an existing name would show up here as
    // well.
    QStringList added = storedSizeNames();
    for (const QString& name : seeded)
        added.removeOne(name);
    EXPECT_EQ(added, (QStringList{u"1744907 \u2013 4XL Shipping (4x6) (4\" \u00D7 6\")"_s,
                                  u"30258 \u2013 Disk Label (2.75\" \u00D7 2.125\")"_s,
                                  u"30299 \u2013 Jewelry Label (2.1875\" \u00D7 0.5\")"_s,
                                  u"30373 \u2013 Price Tag (Rat Tail) (2\" \u00D7 0.875\")"_s}));
    // The join collects the sizes used by all the designs for model 30334. DISTINCT must leave a
    // single name, which proves that none of them went to a newly made size.
    EXPECT_EQ(StoreFiles::readStrings(store.path(),
                                      u"SELECT DISTINCT t.name FROM QBLabelDesign d JOIN QBLabelTemplate t "
                                      "ON t._pk = d.template WHERE d.name LIKE '%(30334)'"_s,
                                      0),
              QStringList{u"Dymo 30334 Medium"_s});
}

// Adoption has four sizes to choose from. "Aardvark" would come first by name but is deleted,
// "Counter labels" precedes "Zebra stock", and "My 30258" carries the model number with the wrong
// width, 2.125 instead of 2.75.
TEST_F(LabelLibraryTest, SizesAreMatchedByExactDimensionsFirstInNameOrder)
{
    labelSize(u"Zebra stock"_s, u"2.25", u"1.25");
    // Written with a trailing zero to show that dimensions are compared as numbers and not as
    // text.
    QBLabelTemplate* first = labelSize(u"Counter labels"_s, u"2.250", u"1.25");
    labelSize(u"My 30258"_s, u"2.125", u"2.125");
    QBLabelTemplate* gone = labelSize(u"Aardvark"_s, u"2.25", u"1.25");
    gone->markDeleted();
    ASSERT_TRUE(store.context().save());
    LabelLibraryModel model(store.context(), toasts);
    const auto named = &LabelLibraryTest::libraryDesign;

    model.loadDesign(named(u"Price Tag (30334)"_s));
    model.loadDesign(named(u"Price Tag (30258)"_s));
    model.loadDesign(named(u"QR Asset Tag (30258)"_s));
    // Lets the model take in the saved designs before adoptedDesign looks them up.
    QCoreApplication::processEvents();
    EXPECT_EQ(model.adoptedDesign(named(u"Price Tag (30334)"_s))->labelTemplate(), first);
    QBLabelTemplate* disk = model.adoptedDesign(named(u"Price Tag (30258)"_s))->labelTemplate();
    EXPECT_EQ(disk->name(), u"30258 \u2013 Disk Label (2.75\" \u00D7 2.125\")"_s);
    EXPECT_TRUE(disk->isBuiltIn());
    EXPECT_EQ(model.adoptedDesign(named(u"QR Asset Tag (30258)"_s))->labelTemplate(), disk)
        << "a size made by an earlier adoption is found again";
    // Three live sizes from the setup plus the disk size made once make four. The deleted one is
    // not counted.
    EXPECT_EQ(store.context().fetchLive<QBLabelTemplate>().value().size(), 4);
}

// Follows one library design through adoption, renaming and replacement by a hand-made design of
// the same name, watching the counts at each step.
TEST_F(LabelLibraryTest, TheNameAloneDecidesWhatIsLoaded)
{
    // Differs from the library's name only in case, so it must not count: the Warehouse button
    // still offers all 13.
    design(u"bin tag (30256)"_s);
    LabelLibraryView screen(store.context(), toasts);
    screen.show();
    screen.categoryPicker()->segment(1)->click();
    ASSERT_EQ(screen.conceptTitles().size(), 4);
    EXPECT_EQ(screen.loadCategoryButton()->text(), u"Load Warehouse (13)"_s);
    EXPECT_FALSE(rowLoaded(screen, u"Bin Tag (30256)"_s)) << "the name counts case and all";

    screen.row(u"Bin Tag (30256)"_s)->loadButton()->click();
    EXPECT_EQ(toast(), u"Loaded Bin Tag (30256)"_s);
    ASSERT_TRUE(waitUntil([&] { return rowLoaded(screen, u"Bin Tag (30256)"_s); }));
    EXPECT_EQ(screen.loadAllButton()->text(), u"Load All (64)"_s);
    EXPECT_EQ(screen.loadCategoryButton()->text(), u"Load Warehouse (12)"_s);

    // Renamed, the design no longer stands for the library's.
    QBLabelDesign* adopted = screen.model().adoptedDesign(libraryDesign(u"Bin Tag (30256)"_s));
    ASSERT_TRUE(adopted);
    adopted->setName(u"Front bins"_s);
    ASSERT_TRUE(store.context().save());
    ASSERT_TRUE(waitUntil([&] { return !rowLoaded(screen, u"Bin Tag (30256)"_s); }));
    // The renamed design is still stored, yet its library entry is free to load again, so the
    // count returns from 64 to 65.
    EXPECT_EQ(screen.loadAllButton()->text(), u"Load All (65)"_s);

    // A design of the user's own bearing the name counts, and the pencil opens it.
    QBLabelDesign* handMade = design(u"Bin Tag (30256)"_s);
    ASSERT_TRUE(waitUntil([&] { return rowLoaded(screen, u"Bin Tag (30256)"_s); }));
    screen.row(u"Bin Tag (30256)"_s)->editButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    // Compares addresses, as the editor must work on the very object made above and not on a copy
    // of it.
    EXPECT_EQ(&screen.designerSheet()->findChild<LabelDesignerView*>()->model().design(), handMade);
    screen.designerSheet()->close();
    // The sheet closes through the event loop. Going on before the model has noticed would leave
    // the next click to a screen that still shows the designer.
    ASSERT_TRUE(waitUntil([&] { return !screen.model().showingDesigner(); }));

    screen.loadCategoryButton()->click();
    // The hand-made design stands for one of the 13 Warehouse entries, so 12 are left to load.
    EXPECT_EQ(toast(), u"Loaded 12 Warehouse designs"_s);
    ASSERT_TRUE(waitUntil([&] { return !screen.loadCategoryButton()->isVisible(); }));
}

TEST_F(LabelLibraryTest, LoadingACategoryOnAnEmptyStore)
{
    LabelLibraryModel model(store.context(), toasts);
    model.loadCategory(LabelLibraryCategory::Warehouse);
    EXPECT_EQ(toast(), u"Loaded 13 Warehouse designs"_s);
    QCoreApplication::processEvents();
    // 65 designs less the 13 of this category.
    EXPECT_EQ(model.unloadedCount(), 52);
    // unloadedInCategory answers for the selected category, whereas loadCategory above took its
    // category as an argument and needed no selection.
    model.setSelectedCategory(LabelLibraryCategory::Warehouse);
    EXPECT_EQ(model.unloadedInCategory(), 0);
    EXPECT_EQ(store.context().fetchLive<QBLabelTemplate>().value().size(), 8);
}

TEST_F(LabelLibraryTest, DuplicatingOpensTheCopyWithoutAToastAndTheCopyIsNeverLoaded)
{
    LabelLibraryView screen(store.context(), toasts);
    screen.show();
    screen.categoryPicker()->segment(1)->click();
    screen.row(u"Bin Tag (30256)"_s)->loadButton()->click();
    ASSERT_TRUE(waitUntil([&] { return rowLoaded(screen, u"Bin Tag (30256)"_s); }));
    QBLabelDesign* adopted = screen.model().adoptedDesign(libraryDesign(u"Bin Tag (30256)"_s));
    ASSERT_TRUE(adopted);
    // Created after the load's own toast has been shown, so it counts just what duplicating brings
    // up.
    QSignalSpy toastsShown(&toasts, &ToastManager::currentToastChanged);

    screen.row(u"Bin Tag (30256)"_s)->duplicateButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    QBLabelDesign& copy = screen.designerSheet()->findChild<LabelDesignerView*>()->model().design();
    EXPECT_EQ(copy.name(), u"Bin Tag (30256) (Copy)"_s);
    // The copy shares the size of its original instead of getting one of its own.
    EXPECT_EQ(copy.labelTemplate(), adopted->labelTemplate());
    EXPECT_EQ(copy.elements(), adopted->elements());
    EXPECT_EQ(copy.categoryTag(), u"warehouse"_s);
    EXPECT_EQ(toastsShown.count(), 0);
    screen.designerSheet()->close();
    ASSERT_TRUE(waitUntil([&] { return !screen.model().showingDesigner(); }));
    // Just the adopted original counts, 65 less 1. The copy's name matches no library entry.
    EXPECT_EQ(screen.model().unloadedCount(), 64) << "the copy stands for nothing";
    // The suffix is appended to whatever name the design has, so copying a copy repeats it instead
    // of numbering it.
    EXPECT_EQ(screen.model().duplicateDesign(copy)->name(), u"Bin Tag (30256) (Copy) (Copy)"_s);
}

TEST_F(LabelLibraryTest, AFailedSaveShowsWhyAndLeavesNothingBehind)
{
    LabelLibraryView screen(store.context(), toasts);
    screen.show();
    // Writes fail for the designs alone. Sizes could still be written, which makes the check for
    // an empty size table below meaningful: both must be undone together.
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    screen.loadAllButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    // Pending changes left in the context would be written by the next successful save, along with
    // designs nobody asked for.
    EXPECT_FALSE(store.context().hasChanges());
    // fetch also returns objects marked as deleted, unlike fetchLive, so the failed designs must
    // be gone and not just marked.
    EXPECT_TRUE(store.context().fetch<QBLabelDesign>().value().isEmpty());
    EXPECT_TRUE(store.context().fetch<QBLabelTemplate>().value().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.loadAllButton()->text(), u"Load All (65)"_s);

    screen.row(u"Price Tag (30332)"_s)->loadButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_FALSE(store.context().hasChanges());

    StoreFiles::allowWrites(store.path(), u"QBLabelDesign"_s);
    screen.row(u"Price Tag (30332)"_s)->loadButton()->click();
    EXPECT_EQ(toast(), u"Loaded Price Tag (30332)"_s);
    // A single size shows that neither of the two failed attempts left one behind that this save
    // carried along.
    EXPECT_EQ(storedSizeNames(), QStringList{u"30332 \u2013 Square Multi-Purpose (1\" \u00D7 1\")"_s});
}

// The section's identifier must lead to this screen. Twenty rows mean it opens on its first
// category with the library filled in.
TEST_F(LabelLibraryTest, TheSettingsAreaOpensTheLibrary)
{
    SettingsView hub(store.context());
    hub.resize(1200, 800);
    hub.show();
    hub.selectSection(u"labelLibrary"_s);
    auto* screen = qobject_cast<LabelLibraryView*>(hub.currentScreen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->rows().size(), 20);
}

TEST_F(LabelLibraryTest, InGermanNamesAreShownTranslatedWhileAdoptedDesignsKeepTheirEnglishName)
{
    TranslationManager translations;
    // The language has to be set and installed before the screen is built, as its texts are read
    // under the language then in force.
    AppLanguages::setting().setValue(u"de"_s);
    translations.install();
    {
        // The inner block destroys the screen before the language is put back below.
        LabelLibraryView screen(store.context(), toasts);
        screen.show();
        screen.categoryPicker()->segment(1)->click();
        EXPECT_EQ(screen.conceptTitles().first()->text(), u"Behälteretikett"_s);
        EXPECT_EQ(screen.loadCategoryButton()->text(), u"Lager laden (13)"_s);
        // Rows are looked up by the English name whatever the language shown. That name is also
        // what gets stored, so a design adopted in German still counts as loaded in another
        // language.
        LabelLibraryRow* row = screen.row(u"Bin Tag (30256)"_s);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->nameLabel()->text(), u"Behälteretikett (30256)"_s);

        row->loadButton()->click();
        EXPECT_EQ(toast(), u"Behälteretikett (30256) geladen"_s);
        ASSERT_TRUE(waitUntil([&] { return rowLoaded(screen, u"Bin Tag (30256)"_s); }));
        EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM QBLabelDesign"_s, 0),
                  QStringList{u"Bin Tag (30256)"_s});
    }
    // The language setting outlives this test. It is removed and installed again so that later
    // tests find the default language.
    AppLanguages::setting().remove();
    translations.install();
}

// The names are listed for translation apart from the catalogue: a concept
// or category added to it without being listed would show in English.
TEST_F(LabelLibraryTest, EveryCategoryAndConceptOfTheCatalogueReadsTranslatedInEveryLanguage)
{
    TranslationManager translations;
    for (const AppLanguage language :
         {AppLanguage::Spanish, AppLanguage::French, AppLanguage::German, AppLanguage::Japanese, AppLanguage::Italian}) {
        translations.setLanguage(language);
        QStringList untranslated;
        for (const LabelLibraryCategory category : kLabelLibraryCategories.allCases()) {
            // A title equal to its untranslated key is taken as missing. A translation that
            // happens to be spelled like the English word would be reported too.
            if (LabelLibraryTexts::categoryTitle(category) == kLabelLibraryCategories.raw(category))
                untranslated.append(kLabelLibraryCategories.raw(category));
        }
        for (const LabelLibraryDesigns::Concept& libraryConcept : LabelLibraryDesigns::concepts()) {
            if (LabelLibraryTexts::conceptTitle(libraryConcept.name) == libraryConcept.name)
                untranslated.append(libraryConcept.name);
        }
        // Names are gathered first and reported per language, so one run lists every gap instead
        // of stopping at the first.
        EXPECT_TRUE(untranslated.isEmpty())
            << AppLanguages::raw(language).toStdString() << ": " << untranslated.join(u", "_s).toStdString();
    }
    AppLanguages::setting().remove();
    translations.install();
}
