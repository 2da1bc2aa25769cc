/*
 * Checks the offer to merge duplicate built-in records, both directly and through the alert that
 * puts it to the user. SetUp fills the store with two copies of each default tag and a work order
 * that uses a copy from the second set. The tests merge, decline or walk away, then look at the
 * live tags, the stored answer and whether a newly built offer is still due. An answer ends the
 * offer, while a failed merge or a closed alert leaves it open.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBAppSetting.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Views/Shared/BuiltInMergeOffer.h"
#include "Views/Shared/BuiltInMergeOfferAlert.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A store an earlier version synced: the five tags of each of two machines.
class BuiltInMergeOfferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* machine : {"a", "b"}) {
            int serial = 0;
            for (std::unique_ptr<QBProgressTag>& tag : QBProgressTag::defaultTags()) {
                // Without the built-in id the offer has to recognise the copies by other means.
                // The server ids a-1 to a-5 and b-1 to b-5 let a test tell which copy survived.
                tag->setBuiltInId(std::nullopt);
                tag->setServerId(u"%1-%2"_s.arg(QLatin1String(machine)).arg(++serial));
                tag->setSyncStatusRaw(u"synced"_s);
                QBProgressTag* stored = store.context().insert(std::move(tag));
                // Notes the first tag of the second set. The work order below uses it, so merging
                // has to move the order over to the copy that stays.
                if (QLatin1String(machine) == u"b" && serial == 1)
                    pendingOfB = stored->tagId();
            }
        }
        auto* order = store.context().create<QBWorkOrder>(u"Amp repair"_s);
        order->setTagIds({pendingOfB});
        // Starts as synced so that the switch to "modified" after merging can be seen.
        order->setSyncStatusRaw(u"synced"_s);
        ASSERT_TRUE(store.context().save().ok());
    }
    int liveTags() { return store.context().fetchLive<QBProgressTag>().value().size(); }
    // No value means that no answer was stored, which is not the same as an answer with empty
    // text.
    std::optional<QString> answer()
    {
        const QList<QBAppSetting*> settings = store.context().fetch<QBAppSetting>().value();
        for (const QBAppSetting* setting : settings) {
            if (setting->key() == QLatin1String(BuiltInMergeOffer::kAnsweredKey))
                return setting->value();
        }
        return std::nullopt;
    }

    TempStore store;
    ToastManager toasts;
    QUuid pendingOfB;
};

}

TEST_F(BuiltInMergeOfferTest, IsMadeUntilAnsweredAndMergingKeepsOneOfEachWithWhatUsedTheOthers)
{
    BuiltInMergeOffer offer(store.container(), toasts);
    ASSERT_TRUE(offer.isDue());
    // Ten tags with one of each of the five kept leave five extra.
    EXPECT_TRUE(offer.message().contains(u"Extra label sizes: 0\nExtra progress tags: 5\nExtra production labels: 0"_s))
        << offer.message().toStdString();
    // Built anew from the same store, so this shows that making an offer and reading its message
    // does not count as an answer.
    EXPECT_TRUE(BuiltInMergeOffer(store.container(), toasts).isDue()) << "until the user answers";

    ASSERT_TRUE(offer.merge());
    EXPECT_EQ(toasts.currentToast()->message, u"Duplicate built-in records merged"_s);
    EXPECT_EQ(liveTags(), 5);
    QBWorkOrder* order = store.context().fetch<QBWorkOrder>().value().first();
    // The order held the id of b-1 before the merge. Looking up its id now must find a-1,
    // otherwise the order would point at a tag that was merged away.
    const QBProgressTag* pending = QBProgressTag::withTagId(store.context(), order->tagIds().value(0));
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->serverId(), u"a-1"_s) << "the copy every machine keeps";
    EXPECT_EQ(order->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(answer(), u"merged"_s);
    EXPECT_FALSE(BuiltInMergeOffer(store.container(), toasts).isDue());
}

TEST_F(BuiltInMergeOfferTest, KeepingThemLeavesTheStoreAsItWasAndAFailedMergeChangesNothing)
{
    StoreFiles::failWrites(store.path(), u"QBProgressTag"_s);
    BuiltInMergeOffer failing(store.container(), toasts);
    ASSERT_TRUE(failing.isDue());
    EXPECT_FALSE(failing.merge());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    StoreFiles::allowWrites(store.path(), u"QBProgressTag"_s);
    // Nothing may be half done: ten tags are still live and the context holds no leftover changes
    // that a later save could write.
    EXPECT_EQ(liveTags(), 10);
    EXPECT_FALSE(store.context().hasChanges());

    // As the alert asks it: Escape keeps them.
    QWidget window;
    // The QPointer turns null once the alert is deleted, which is what the wait below looks for.
    // Return would merge, as Merge is the default button, but Escape declines.
    QPointer<QMessageBox> alert = BuiltInMergeOfferAlert::open(&window, new BuiltInMergeOffer(store.container(), toasts));
    EXPECT_EQ(alert->defaultButton()->text(), u"Merge"_s);
    QTest::keyClick(alert, Qt::Key_Escape);
    EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return !alert; }));
    // Declining is stored as an answer as well, so the offer does not come back.
    EXPECT_EQ(answer(), u"kept"_s);
    EXPECT_EQ(liveTags(), 10);
    EXPECT_FALSE(BuiltInMergeOffer(store.container(), toasts).isDue());
}

TEST_F(BuiltInMergeOfferTest, AQuitOrAClosedWindowLeavesTheOfferToComeBack)
{
    // Both rounds use the same store. The first has to leave no answer behind, or the second would
    // start with an offer that is no longer due.
    for (const bool windowGoes : {false, true}) {
        auto window = std::make_unique<QWidget>();
        QPointer<QMessageBox> alert =
            BuiltInMergeOfferAlert::open(window.get(), new BuiltInMergeOffer(store.container(), toasts));
        // Quitting closes every window; a window torn down takes the alert along.
        if (windowGoes)
            window.reset();
        else
            alert->close();
        EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return !alert; }));
        EXPECT_EQ(answer(), std::nullopt) << windowGoes;
        EXPECT_TRUE(BuiltInMergeOffer(store.container(), toasts).isDue()) << windowGoes;
    }
}
