/*
 * Checks how references between records appear in the changes collected for the server. Each test
 * fills a temporary store, asks the backend's sync service for the local changes and reads the
 * resulting key map; nothing is confirmed, so a record stays pending across repeated collections.
 * Tag lists are checked entry by entry for the translation to server ids, and built-in records for
 * the exact set of keys they send.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/BuiltInRecords.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/TagIdList.h"
#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

#include "SyncBackend.h"
#include "TempStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CloudChangeReferences : public ::testing::Test {
protected:
    // The one change of the type.
    CloudSyncChange onlyChange(const QString& entity)
    {
        QList<CloudSyncChange> found;
        // A failed collection becomes an empty list here and shows up as a size of 0 below.
        for (const CloudSyncChange& change : backend.sync.collectLocalChanges(store.context()).valueOr({})) {
            if (change.entity == entity)
                found.append(change);
        }
        EXPECT_EQ(found.size(), 1) << entity.toStdString();
        // With no match this returns a default change instead of indexing out of range, so the
        // test goes on after the recorded failure.
        return found.value(0);
    }
    static QStringList listOf(const CloudSyncChange& change, const QString& key)
    {
        // The list must be held as bytes: std::get throws if the key carries another kind of
        // value.
        return JsonField::readStringList(std::get<QByteArray>(change.data.value(key)));
    }

    SyncBackend backend;
    TempStore store;
};

TEST_F(CloudChangeReferences, ListsOfTagsNameEachTagByItsServerIdAndWaitForATagWithoutOne)
{
    ModelContext& c = store.context();
    auto* rush = c.create<QBProgressTag>(u"Rush"_s, u"EF4444"_s);
    // With a server id and synced status this tag can be named to the server; "Fresh" gets
    // neither.
    rush->setServerId(u"T1"_s);
    rush->setSyncStatusRaw(u"synced"_s);
    auto* fresh = c.create<QBProgressTag>(u"Fresh"_s, u"3B82F6"_s);
    const QUuid gone = UuidText::random();
    auto* order = c.create<QBWorkOrder>(u"Amp repair"_s);
    // A tag of this store, one not sent yet, one no longer here, one still
    // named as another machine sent it.
    order->setTagIdsData(JsonField::writeStringList({UuidText::format(rush->tagId()), UuidText::format(fresh->tagId()),
                                                     UuidText::format(gone), u"serverId:T9"_s}));
    const std::optional<QByteArray> stored = order->tagIdsData();
    auto* source = c.create<QBWorkOrderTemplate>(u"Amp service"_s);
    source->setDefaultTagIdsData(TagIdList::write({rush->tagId()}));
    ASSERT_TRUE(c.save().ok());

    const CloudSyncChange change = onlyChange(u"work_orders"_s);
    // Order and length are kept. Only the first entry is translated; the two UUIDs without a
    // server id and the ready-made T9 pass through unchanged.
    EXPECT_EQ(listOf(change, u"tag_ids_data"_s),
              (QStringList{u"serverId:T1"_s, UuidText::format(fresh->tagId()), UuidText::format(gone),
                           u"serverId:T9"_s}));
    // The list is sent now and also marked as deferred, with its key named once although two
    // entries are still local.
    EXPECT_EQ(change.deferredLinks, QStringList{u"tag_ids_data"_s}) << "sent again once the tag has its id";
    EXPECT_EQ(order->tagIdsData(), stored) << "the stored list stays as it is";
    EXPECT_EQ(listOf(onlyChange(u"work_order_templates"_s), u"default_tag_ids_data"_s),
              QStringList{u"serverId:T1"_s});
}

TEST_F(CloudChangeReferences, BuiltInsGoWithTheKeysOfTheirTypesMapAlone)
{
    ModelContext& c = store.context();
    for (std::unique_ptr<QBProgressTag>& tag : QBProgressTag::defaultTags())
        c.insert(std::move(tag));
    for (std::unique_ptr<QBLabelTemplate>& size : QBLabelTemplate::defaultTemplates())
        c.insert(std::move(size));
    ASSERT_TRUE(c.save().ok());
    const QList<CloudSyncChange> changes = backend.sync.collectLocalChanges(c).valueOr({});
    // Without this an empty or failed collection would pass, as the loop would check nothing.
    ASSERT_FALSE(changes.isEmpty());
    // The receiving machine knows a built-in by what its map carries; a
    // key of this system's own would only draw the server's remarks.
    for (const CloudSyncChange& change : changes) {
        const QStringList keys = change.data.keys();
        EXPECT_FALSE(keys.contains(u"built_in_identity"_s)) << qPrintable(change.entity);
        // The lists are compared in order, so the expected keys stand alphabetically. Any entity
        // other than progress_tags is held to the label template's keys.
        EXPECT_EQ(keys, change.entity == u"progress_tags"_s
                            ? (QStringList{u"color_hex"_s, u"name"_s})
                            : (QStringList{u"height_inches"_s, u"is_built_in"_s, u"is_favorite"_s, u"name"_s,
                                           u"width_inches"_s}));
    }
}

}
