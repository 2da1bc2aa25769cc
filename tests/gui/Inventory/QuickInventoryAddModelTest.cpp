/*
 * Runs QuickInventoryAddModel without its widgets against a temporary store. A test puts items
 * into the store's context, saves, and gives the event loop a turn so that the model's lists catch
 * up; then it sets a code and looks it up. From there it follows one of two paths: adjusting the
 * stock of the item found, or filling in and creating a new one. Outcomes are read from the
 * model's state and, where the saved rows matter, from items fetched after the store is reopened.
 * Failure paths block writes in the store file and check that nothing half-done stays behind.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Inventory/QuickInventoryAddModel.h"
#include "Views/Shared/ToastManager.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using SearchState = QuickInventoryAddModel::SearchState;

namespace {

class QuickInventoryAddModelTest : public ::testing::Test {
protected:
    // The item is only created in the context here: it reaches the file when the test calls
    // save(), and the model's lists when it calls settle(). The barcode is set afterwards because
    // the constructor call does not take one.
    QBInventoryItem* addItem(const QString& name, const QString& sku, std::optional<QString> barcode = {},
                             qint64 quantity = 0)
    {
        auto* item = store.context().create<QBInventoryItem>(name, sku, quantity, Decimal(), 0, 0);
        item->setBarcode(barcode);
        return item;
    }

    // A failed ASSERT in a helper leaves only the helper, so the test is marked as failed but
    // still runs on from the call.
    void save() { ASSERT_TRUE(store.context().save()); }

    // The sheet's lists catch up at the next turn of the event loop.
    void settle() { QTest::qWait(0); }

    // Takes the same two steps as the sheet, setting the field and then looking up. A null result
    // means nothing was found, but only for a code with text in it: a blank code leaves the
    // previous match in place, and that item would be returned.
    QBInventoryItem* lookUp(const QString& code)
    {
        model.setScannedCode(code);
        model.lookupCode();
        return model.matchedItem();
    }

    // Reopening first makes the rows come from the file, so a value that was changed only in
    // memory and not saved cannot pass. Call it at the end of a test and go on with the returned
    // items, not with pointers fetched before.
    QList<QBInventoryItem*> storedItems()
    {
        store.reopen();
        return store.context().fetch<QBInventoryItem>().value();
    }

    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    // The order matters: the model is built from references to the store's context and the toasts,
    // so it must be constructed after them and destroyed before them.
    TempStore store;
    ToastManager toasts;
    QuickInventoryAddModel model{store.context(), toasts};
};

}

// Anvil's SKU and Bolt's barcode are the same text once lower-cased, so the first case has two
// candidates and only the name order can decide between them.
TEST_F(QuickInventoryAddModelTest, FindsTheFirstItemInNameOrderByWholeBarcodeOrSku)
{
    addItem(u"Anvil"_s, u"ABC-1"_s);
    addItem(u"Bolt"_s, u"B-1"_s, u"abc-1"_s);
    addItem(u"Clamp"_s, u"TRAIL "_s);
    addItem(u"Drill"_s, u"D-1"_s)->setInternalSku(u"INT-7"_s);
    addItem(u"Epoxy"_s, u"E-1"_s, u"4006381333931"_s);
    addItem(u"Gone"_s, u"ONLY-GONE"_s)->markDeleted();
    save();
    settle();

    const struct {
        const char16_t* code;
        const char16_t* found;
    } cases[] = {
        {u" abc-1 ", u"Anvil"},       // trimmed, lower-cased; the SKU of the first in name order wins
        {u"\tb-1", u"Bolt"},          // an item with a barcode is still found by its SKU
        {u"4006381333931", u"Epoxy"}, // by barcode
        {u"trail", nullptr},          // a stored SKU is never trimmed
        {u"TRAIL ", nullptr},         // only the code is trimmed
        {u"int-7", nullptr},          // the internal SKU takes no part
        {u"only-gone", nullptr},      // deleted items are never found
        {u"abc", nullptr},            // whole texts only
    };
    // The cases share one model, so a miss that follows a hit, such as "trail" after Epoxy, also
    // proves that a lookup drops the earlier match.
    for (const auto& c : cases) {
        const QString code = QString::fromUtf16(c.code);
        QBInventoryItem* found = lookUp(code);
        if (c.found) {
            // Fatal, because the next line reads the name through the pointer.
            ASSERT_TRUE(found) << code.toStdString();
            EXPECT_EQ(found->name(), QString::fromUtf16(c.found)) << code.toStdString();
            EXPECT_EQ(model.searchState(), SearchState::Found);
        } else {
            // The streamed text is evaluated only when the expectation fails, which is when found
            // is not null, so the name can be read here.
            EXPECT_FALSE(found) << code.toStdString() << " found " << found->name().toStdString();
            EXPECT_EQ(model.searchState(), SearchState::NotFound);
        }
        EXPECT_EQ(model.scannedCode(), code) << "the field keeps the code as typed";
    }
}

// Calls the static lookup directly on items that belong to no store. The first part proves the
// length rule for the whole of Unicode, and the second tries it where lower-casing changes the
// length or where one text is a prefix of the other.
TEST(QuickInventoryAddLookup, ComparesAsFullLowerCasingDoes)
{
    // The lookup skips codes longer than the needle unread: no character
    // may lower to fewer UTF-16 units than it has.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are halves of UTF-16 pairs and not characters of their own.
        if (c >= 0xD800 && c < 0xE000)
            continue;
        // One or two units long: characters above U+FFFF take a pair.
        const QString one = QString::fromUcs4(&c, 1);
        // Fatal so that a broken rule stops at the first character instead of reporting up to a
        // million of them.
        ASSERT_GE(one.toLower().size(), one.size()) << std::hex << unsigned(c);
    }

    // Two units that lower to three, so the stored text is shorter than the code that matches it.
    // A lookup that demanded equal lengths before lower-casing would miss it.
    QBInventoryItem dotted(u"Dotted"_s, u"\u0130X"_s, 0, Decimal(), 0, 0);
    QBInventoryItem sharp(u"Sharp"_s, u"STRA\u1E9EE"_s, 0, Decimal(), 0, 0);
    QBInventoryItem ascii(u"Ascii"_s, u"Ab-1"_s, 0, Decimal(), 0, 0);
    const QList<QBInventoryItem*> items{&dotted, &sharp, &ascii};
    const struct {
        const char16_t* code;
        const QBInventoryItem* found;
    } cases[] = {
        {u"i\u0307x", &dotted}, // İ lowers to i and a combining dot
        {u"ix", nullptr},
        {u"stra\u00DFe", &sharp}, // capital sharp s lowers to ß
        {u"strasse", nullptr},
        {u"AB-1", &ascii},
        {u"ab-1\u00E9", nullptr},
        {u"ab-", nullptr},
    };
    // The last two codes differ from "Ab-1" by length alone: "ab-1é" is one unit longer and "ab-"
    // one shorter, so neither may match as a prefix. "AB-1" shows that the code's own case does
    // not matter either.
    for (const auto& c : cases) {
        const QString code = QString::fromUtf16(c.code);
        EXPECT_EQ(QuickInventoryAddModel::itemCarrying(items, code), c.found) << code.toStdString();
    }
}

// The item that must lose is inserted first and matches by barcode, so neither insertion order nor
// a search of barcodes before SKUs would give Alpha.
TEST_F(QuickInventoryAddModelTest, TheBarcodeOfALaterItemLosesToTheSkuOfAnEarlierOne)
{
    addItem(u"zeta"_s, u"Z-1"_s, u"CODE"_s);
    addItem(u"Alpha"_s, u"code"_s);
    save();
    settle();
    ASSERT_TRUE(lookUp(u"code"_s));
    EXPECT_EQ(model.matchedItem()->name(), u"Alpha"_s);
}

TEST_F(QuickInventoryAddModelTest, TheListsFollowTheStoreWhileTheSheetIsOpen)
{
    QBInventoryItem* bolt = addItem(u"Bolt"_s, u"B-1"_s);
    save();
    settle();
    ASSERT_TRUE(lookUp(u"b-1"_s));

    // From here to the deletion of Bolt nothing is saved: the lists must follow changes in the
    // context, not only what has reached the file.
    addItem(u"Anvil"_s, u"b-1"_s);
    settle();
    EXPECT_EQ(lookUp(u"b-1"_s)->name(), u"Anvil"_s) << "an item added meanwhile comes first by name";

    // "Aardvark" sorts before "Anvil", so the same code now leads back to the first item.
    bolt->setName(u"Aardvark"_s);
    settle();
    EXPECT_EQ(lookUp(u"b-1"_s), bolt) << "a renamed item moves in the name order";

    bolt->markDeleted();
    settle();
    EXPECT_EQ(lookUp(u"b-1"_s)->name(), u"Anvil"_s);

    auto* tools = store.context().create<QBCategory>(u"Tools"_s);
    save();
    settle();
    ASSERT_EQ(model.categories().size(), 1);
    model.setSelectedCategory(tools);
    // The category is still selected when it is deleted. The selection has to be cleared with it,
    // or a new item could be given a category that is gone.
    tools->markDeleted();
    settle();
    EXPECT_TRUE(model.categories().isEmpty()) << "a deleted category is not offered";
    EXPECT_FALSE(model.selectedCategory());
}

TEST_F(QuickInventoryAddModelTest, AFoundCardLeavesWhenItsItemIsDeleted)
{
    QBInventoryItem* bolt = addItem(u"Bolt"_s, u"B-1"_s);
    save();
    settle();
    ASSERT_TRUE(lookUp(u"B-1"_s));
    // The model still holds this item as its match. After the next turn it must have let go of it,
    // and the state returns to Idle rather than NotFound, so the form for a new item is not
    // offered.
    bolt->markDeleted();
    settle();
    EXPECT_FALSE(model.matchedItem());
    EXPECT_EQ(model.searchState(), SearchState::Idle);
}

// Checks a blank code from both starting points: with a banner showing and no card, then with a
// card showing and an amount entered.
TEST_F(QuickInventoryAddModelTest, ABlankLookupChangesNothing)
{
    addItem(u"Bolt"_s, u"B-1"_s, {}, 5);
    save();
    settle();
    ASSERT_TRUE(lookUp(u"b-1"_s));
    // An adjustment that succeeds is what puts a banner up for the blank lookup to leave alone.
    ASSERT_TRUE(model.addToExisting(model.matchedItem()));
    ASSERT_TRUE(model.statusMessage());
    model.setScannedCode(u" \t "_s);
    EXPECT_FALSE(model.canLookup());
    model.lookupCode();
    EXPECT_TRUE(model.statusMessage()) << "the banner stays";
    EXPECT_EQ(model.searchState(), SearchState::Idle);

    ASSERT_TRUE(lookUp(u"b-1"_s));
    EXPECT_FALSE(model.statusMessage()) << "a lookup of a code hides the banner";
    // Any amount other than the initial 1 would do; a lookup that reset the card would show up as
    // 1.
    model.setAdjustQuantity(4);
    model.setScannedCode(u"  "_s);
    model.lookupCode();
    EXPECT_EQ(model.searchState(), SearchState::Found) << "the card stays";
    EXPECT_EQ(model.adjustQuantity(), 4);
}

// Follows one adjustment from the amount to the saved row. The button speaks of removing 3, while
// the banner keeps the "Added" wording with a negative number.
TEST_F(QuickInventoryAddModelTest, AnAdjustmentWritesStampsSavesAndReportsInTheAddedWording)
{
    QBInventoryItem* widget = addItem(u"Widget"_s, u"W-1"_s, u"0123"_s, 2);
    // Starts as "synced" so that the change to "modified" can be seen in the stored row.
    widget->setSyncStatusRaw(u"synced"_s);
    save();
    settle();
    ASSERT_EQ(lookUp(u"0123"_s), widget);
    EXPECT_EQ(model.adjustQuantity(), 1);
    EXPECT_EQ(model.adjustButtonTitle(), u"Add 1 to Stock"_s);

    // Four steps down from 1 pass through 0 and end at -3: the amount is not held at zero.
    for (int i = 0; i < 4; ++i)
        model.lowerAdjustQuantity();
    EXPECT_EQ(model.adjustQuantity(), -3);
    EXPECT_TRUE(model.isRemoval());
    EXPECT_EQ(model.adjustButtonTitle(), u"Remove 3 from Stock"_s);
    // Zero counts as adding, so the wording changes only below it.
    model.setAdjustQuantity(0);
    EXPECT_FALSE(model.isRemoval());
    EXPECT_EQ(model.adjustButtonTitle(), u"Add 0 to Stock"_s);
    model.setAdjustQuantity(-3);

    // 2 in stock and an amount of -3 give -1; stock may go below zero.
    ASSERT_TRUE(model.addToExisting(widget));
    EXPECT_EQ(model.statusMessage(), u"Added -3 to \"Widget\" (now -1)"_s);
    EXPECT_TRUE(model.scannedCode().isEmpty());
    EXPECT_FALSE(model.showsResultArea());
    EXPECT_EQ(model.searchState(), SearchState::Idle);
    EXPECT_FALSE(model.matchedItem());
    EXPECT_FALSE(toasts.currentToast()) << "the banner tells, not a toast";

    model.setScannedCode(u"01"_s);
    EXPECT_TRUE(model.statusMessage()) << "typing keeps the banner until a lookup";

    const QList<QBInventoryItem*> stored = storedItems();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]->quantity(), -1);
    EXPECT_EQ(stored[0]->syncStatusRaw(), u"modified"_s);
    // The quantity is changed on the item alone, with no transaction recorded beside it.
    EXPECT_TRUE(stored[0]->transactions().isEmpty());
}

TEST_F(QuickInventoryAddModelTest, AFailedAdjustmentPutsTheItemBackAndKeepsTheCard)
{
    QBInventoryItem* widget = addItem(u"Widget"_s, u"W-1"_s, {}, 2);
    widget->setSyncStatusRaw(u"synced"_s);
    save();
    settle();
    ASSERT_TRUE(lookUp(u"w-1"_s));
    model.setAdjustQuantity(5);
    // Blocks writes for this one type until allowWrites is called, so the save inside
    // addToExisting fails after a successful lookup.
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);

    EXPECT_FALSE(model.addToExisting(widget));
    EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s)) << toastText().toStdString();
    EXPECT_FALSE(model.statusMessage());
    EXPECT_EQ(model.searchState(), SearchState::Found);
    EXPECT_EQ(model.scannedCode(), u"w-1"_s);
    EXPECT_EQ(model.adjustQuantity(), 5);
    // The quantity and the sync status are both put back. Otherwise the context would hold a
    // change the user was told had failed, and a later save would write it.
    EXPECT_EQ(widget->quantity(), 2);
    EXPECT_EQ(widget->syncStatusRaw(), u"synced"_s);

    StoreFiles::allowWrites(store.path(), u"QBInventoryItem"_s);
    // The retry starts from the restored 2 and gives 2 + 5 = 7. Had the first attempt left its 7
    // behind, this would give 12.
    ASSERT_TRUE(model.addToExisting(widget));
    EXPECT_EQ(model.statusMessage(), u"Added 5 to \"Widget\" (now 7)"_s) << "applied once, not twice";
    EXPECT_EQ(storedItems()[0]->quantity(), 7);
}

TEST_F(QuickInventoryAddModelTest, AmountsAndSumsStayWithin64Bits)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    QBInventoryItem* full = addItem(u"Full"_s, u"F-1"_s, {}, kMax);
    save();
    settle();
    ASSERT_TRUE(lookUp(u"f-1"_s));
    // The amount is still the initial 1, and kMax + 1 does not fit in 64 bits.
    EXPECT_FALSE(model.canAdjust(*full));
    // addToExisting refuses by itself, even when a caller has not asked canAdjust first.
    EXPECT_FALSE(model.addToExisting(full));
    EXPECT_EQ(full->quantity(), kMax);
    EXPECT_FALSE(model.statusMessage());
    model.setAdjustQuantity(-1);
    EXPECT_TRUE(model.canAdjust(*full));

    model.setAdjustQuantity(kMax);
    EXPECT_FALSE(model.canRaiseAdjustQuantity());
    // Raising at the top, and lowering at the bottom below, leaves the amount as it is instead of
    // wrapping round.
    model.raiseAdjustQuantity();
    EXPECT_EQ(model.adjustQuantity(), kMax);
    model.setAdjustQuantity(kMin);
    EXPECT_FALSE(model.canLowerAdjustQuantity());
    model.lowerAdjustQuantity();
    EXPECT_EQ(model.adjustQuantity(), kMin);
    // This number is one more than kMax, so the title cannot be made by negating the amount as a
    // qint64: the negation of kMin would overflow.
    EXPECT_EQ(model.adjustButtonTitle(), u"Remove 9223372036854775808 from Stock"_s);
}

TEST_F(QuickInventoryAddModelTest, CreatesTheItemWithTheTrimmedCodeAsBarcode)
{
    auto* tools = store.context().create<QBCategory>(u"Tools"_s);
    save();
    settle();
    // The spaces matter twice: the title quotes the code as typed, while the barcode stored at the
    // end is the trimmed "abc1".
    EXPECT_FALSE(lookUp(u" abc1 "_s));
    EXPECT_EQ(model.notFoundTitle(), u"No item found for \" abc1 \""_s);
    model.setScannedCode(u" abc1 x"_s);
    EXPECT_EQ(model.notFoundTitle(), u"No item found for \" abc1 x\""_s) << "the title follows the field";
    // Puts the first code back, because the item takes its barcode from what the field holds at
    // creation.
    model.setScannedCode(u" abc1 "_s);

    // The name and the SKU must both have text besides white space; each setter below removes one
    // reason for refusal.
    EXPECT_FALSE(model.canCreate());
    model.setName(u"  Widget\t"_s);
    EXPECT_FALSE(model.canCreate());
    model.setSku(u" \t"_s);
    EXPECT_FALSE(model.canCreate());
    model.setSku(u" WID-1 "_s);
    ASSERT_TRUE(model.canCreate());
    model.setSelectedCategory(tools);
    model.setLocation(u"  "_s);
    // In German the comma is the decimal sign and the dot groups digits. "12.5" must still be
    // stored as 12.5, so the cost is not read by the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    model.setUnitCostString(u"12.5"_s);
    const bool created = model.createNewItem();
    // Reset before the result is asserted: a failed ASSERT returns at once and would leave the
    // German locale to the tests that follow.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(created);

    EXPECT_EQ(model.statusMessage(), u"Created \"Widget\" with qty 1"_s);
    EXPECT_EQ(model.searchState(), SearchState::Idle);
    EXPECT_TRUE(model.scannedCode().isEmpty());
    EXPECT_TRUE(model.name().isEmpty());
    // The form is back at its starting values, where the quantity is 1 and not 0.
    EXPECT_EQ(model.quantity(), 1);
    EXPECT_FALSE(model.selectedCategory());

    const QList<QBInventoryItem*> stored = storedItems();
    ASSERT_EQ(stored.size(), 1);
    const QBInventoryItem& item = *stored[0];
    EXPECT_EQ(item.name(), u"Widget"_s);
    EXPECT_EQ(item.sku(), u"WID-1"_s);
    EXPECT_EQ(item.barcode(), u"abc1"_s);
    EXPECT_EQ(item.unitCost(), *Decimal::fromString(u"12.5"_s));
    EXPECT_EQ(item.quantity(), 1);
    ASSERT_TRUE(item.category());
    EXPECT_EQ(item.category()->name(), u"Tools"_s);
    EXPECT_EQ(item.location(), u"  "_s) << "a location of spaces is kept";
    EXPECT_FALSE(item.internalSku());
    EXPECT_FALSE(item.isComponent());
    EXPECT_FALSE(item.syncToGoogle() || item.syncToSquare() || item.syncToShopify());
    EXPECT_EQ(item.syncStatusRaw(), u"created"_s);
    EXPECT_TRUE(item.transactions().isEmpty());
}

// A cost that is empty or no number becomes 0 and does not stop the creation. Quantities may be
// zero or negative, and the banner writes them without group separators.
TEST_F(QuickInventoryAddModelTest, CreationReadsCostsAndQuantitiesAsTheyCome)
{
    const struct {
        const char16_t* cost;
        qint64 quantity;
        const char16_t* storedCost;
        const char16_t* banner;
    } cases[] = {
        {u"", 0, u"0", u"Created \"Item\" with qty 0"},
        {u"abc", -4, u"0", u"Created \"Item\" with qty -4"},
        {u"3", 1234567, u"3", u"Created \"Item\" with qty 1234567"},
    };
    int code = 0;
    for (const auto& c : cases) {
        // Each code is new, so the lookup misses and the form opens. The SKU is the same for the
        // three items, and a repeated SKU is not refused.
        ASSERT_FALSE(lookUp(u"new-%1"_s.arg(++code)));
        model.setName(u"Item"_s);
        model.setSku(u"I-1"_s);
        model.setUnitCostString(QString::fromUtf16(c.cost));
        model.setQuantity(c.quantity);
        ASSERT_TRUE(model.createNewItem());
        EXPECT_EQ(model.statusMessage(), QString::fromUtf16(c.banner));
    }
    const QList<QBInventoryItem*> stored = storedItems();
    ASSERT_EQ(stored.size(), 3);
    // Comparing by index counts on the fetch returning the rows in the order they were created,
    // since their names are equal.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored[i]->unitCost(), *Decimal::fromString(QString::fromUtf16(cases[i].storedCost)));
        EXPECT_EQ(stored[i]->quantity(), cases[i].quantity);
        EXPECT_FALSE(stored[i]->location()) << "an empty location is none";
    }
}

// The counterpart of the failed adjustment: no item may remain, and the form must keep what was
// typed so that the user can try again.
TEST_F(QuickInventoryAddModelTest, AFailedCreationInsertsNothingAndKeepsTheFields)
{
    ASSERT_FALSE(lookUp(u"abc1"_s));
    model.setName(u"Widget"_s);
    model.setSku(u"W-1"_s);
    model.setQuantity(3);
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);

    EXPECT_FALSE(model.createNewItem());
    EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s));
    EXPECT_FALSE(model.statusMessage());
    EXPECT_EQ(model.searchState(), SearchState::NotFound);
    EXPECT_EQ(model.scannedCode(), u"abc1"_s);
    EXPECT_EQ(model.name(), u"Widget"_s);
    EXPECT_EQ(model.sku(), u"W-1"_s);
    EXPECT_EQ(model.quantity(), 3);
    // Fetches from the live context without reopening, since an item left pending there is the
    // concern.
    EXPECT_TRUE(store.context().fetch<QBInventoryItem>().value().isEmpty()) << "nothing left for the autosave";
}

TEST_F(QuickInventoryAddModelTest, GenerateTakesTheCategoryOrTheUntrimmedName)
{
    auto* electronics = store.context().create<QBCategory>(u"Electronics"_s);
    save();
    settle();
    ASSERT_FALSE(lookUp(u"new"_s));
    model.setSku(u"typed"_s);
    // With neither a category nor a name the prefix is empty and the SKU starts with the dash. The
    // SKU typed before is overwritten.
    model.generateSku();
    EXPECT_TRUE(QRegularExpression(u"^-\\d{6}$"_s).match(model.sku()).hasMatch()) << model.sku().toStdString();

    // The leading space counts as one of the three characters, so " ab" gives " AB" and not "AB".
    model.setName(u" ab"_s);
    model.generateSku();
    EXPECT_TRUE(QRegularExpression(u"^ AB-\\d{6}$"_s).match(model.sku()).hasMatch()) << model.sku().toStdString();

    // The name is still set, so this also shows that the category goes before it.
    model.setSelectedCategory(electronics);
    model.generateSku();
    EXPECT_TRUE(QRegularExpression(u"^ELE-\\d{6}$"_s).match(model.sku()).hasMatch()) << model.sku().toStdString();
}
