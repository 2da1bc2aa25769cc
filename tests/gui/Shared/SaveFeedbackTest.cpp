/*
 * Checks that a save which fails raises an error toast, runs the caller's undo and withdraws the
 * inserted records, and that one which succeeds stays silent. Each test has its own temporary
 * store, in whose file writes to a single table can be made to fail.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Views/Shared/SaveFeedback.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SaveFeedbackTest, AFailedSaveTellsWhyAndTakesBackWhatItInserted)
{
    TempStore store;
    ToastManager toasts;
    auto* kept = store.context().create<QBCategory>(u"Kept"_s);
    ASSERT_TRUE(store.context().save());

    // Blocked only after "Kept" is stored, so the failure concerns the new record alone.
    StoreFiles::failWrites(store.path(), u"QBCategory"_s);
    auto* added = store.context().create<QBCategory>(u"Tools"_s);
    bool undone = false;
    EXPECT_FALSE(SaveFeedback::save(store.context(), {added}, [&] { undone = true; }, toasts));
    EXPECT_TRUE(undone);
    ASSERT_TRUE(toasts.currentToast().has_value());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_TRUE(toasts.currentToast()->message.contains(u"disk is full"_s));
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);

    StoreFiles::allowWrites(store.path(), u"QBCategory"_s);
    // Writes work again, so "Tools" would be stored now if it were still pending; a single row
    // shows that it was withdrawn.
    ASSERT_TRUE(store.context().save());
    auto stored = store.context().fetch<QBCategory>();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored.value().size(), 1);
    EXPECT_EQ(stored.value().first(), kept);
}

TEST(SaveFeedbackTest, ASuccessfulSaveShowsNothing)
{
    TempStore store;
    ToastManager toasts;
    auto* added = store.context().create<QBCategory>(u"Tools"_s);
    EXPECT_TRUE(SaveFeedback::save(store.context(), {added}, {}, toasts));
    EXPECT_FALSE(toasts.currentToast().has_value());
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM QBCategory"_s, 0), QStringList{u"Tools"_s});
}
