/*
 * Checks that untouched copies of built-in records are found, merged into one and replaced where
 * other records refer to them. The test fills a store with copies that lack a built-in identity,
 * then runs find, count and merge in that order, since count and merge work on the groups that
 * find returned. Merged copies are marked deleted, not removed at once, and synced records whose
 * references change become modified.
 */
#include "Services/Sync/BuiltInDuplicates.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/StandardProductionLabel.h"
#include "Models/TagIdList.h"
#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

#include "TempStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A built-in as a store of an earlier version holds it: no identity, synced
// under the server id given when one is.
template <typename T>
T* earlierCopy(ModelContext& context, std::unique_ptr<T> builtIn, const std::optional<QString>& serverId)
{
    // Without the identity, the search has to recognise a copy by its content.
    builtIn->setBuiltInId(std::nullopt);
    builtIn->setServerId(serverId);
    builtIn->setSyncStatusRaw(serverId ? u"synced"_s : u"created"_s);
    return context.insert(std::move(builtIn));
}

// Moves the tag out of the list it asks for, and the repeated calls for Pending rely on getting a
// separate record each time. A name that matches nothing returns null, which earlierCopy would
// dereference.
std::unique_ptr<QBProgressTag> builtInTag(const QString& name)
{
    for (std::unique_ptr<QBProgressTag>& tag : QBProgressTag::defaultTags()) {
        if (tag->name() == name)
            return std::move(tag);
    }
    return nullptr;
}

std::unique_ptr<QBLabelTemplate> builtInSize(const QString& name)
{
    for (std::unique_ptr<QBLabelTemplate>& size : QBLabelTemplate::defaultTemplates()) {
        if (size->name() == name)
            return std::move(size);
    }
    return nullptr;
}

}

TEST(BuiltInDuplicates, UntouchedCopiesMergeIntoTheOneEveryMachineKeepsAndWhatUsesThemFollows)
{
    TempStore store;
    ModelContext& c = store.context();
    QBProgressTag* otherPending = earlierCopy(c, builtInTag(u"Pending"_s), u"srv-b"_s);
    QBProgressTag* keptPending = earlierCopy(c, builtInTag(u"Pending"_s), u"srv-a"_s);
    QBProgressTag* localPending = earlierCopy(c, builtInTag(u"Pending"_s), std::nullopt);
    // As srv-0 sorts before srv-a, this copy would be the one kept if its changed colour did not
    // take it out of the group.
    QBProgressTag* changedPending = earlierCopy(c, builtInTag(u"Pending"_s), u"srv-0"_s);
    changedPending->setColorHex(u"000000"_s);
    QBProgressTag* rush = c.create<QBProgressTag>(u"Rush"_s, u"EF4444"_s);
    QBLabelTemplate* keptSize = earlierCopy(c, builtInSize(u"Dymo 30256 Shipping"_s), u"srv-1"_s);
    QBLabelTemplate* laterSize = earlierCopy(c, builtInSize(u"Dymo 30256 Shipping"_s), std::nullopt);
    const StandardProductionLabel boxLogo = StandardProductionLabel::all().first();
    // The two designs are made for different copies of the size, so they can match only if those
    // copies count as the same size.
    QBLabelDesign* keptDesign = earlierCopy(c, boxLogo.makeDesign(keptSize), u"srv-2"_s);
    QBLabelDesign* laterDesign = earlierCopy(c, boxLogo.makeDesign(laterSize), u"srv-4"_s);
    auto* assignment = c.create<QBPrinterAssignment>(u"server:a:Dymo"_s, laterSize);
    auto* queued = c.create<QBPrintQueueEntry>();
    queued->setLabelDesign(laterDesign);
    auto* order = c.create<QBWorkOrder>(u"Amp repair"_s);
    // The two tags to be merged stand first and third, around a server reference. After the merge
    // both would name the kept tag, so it appears once, in the first place, and the other entries
    // keep their order.
    order->setTagIdsData(JsonField::writeStringList({UuidText::format(localPending->tagId()), u"serverId:T9"_s,
                                                     UuidText::format(otherPending->tagId()),
                                                     UuidText::format(rush->tagId())}));
    auto* source = c.create<QBWorkOrderTemplate>(u"Amp service"_s);
    source->setDefaultTagIdsData(TagIdList::write({otherPending->tagId()}));
    auto* untagged = c.create<QBWorkOrder>(u"Pedal fix"_s);
    untagged->setTagIds({rush->tagId()});
    // Marked synced so that a modified state seen later can come only from the merge.
    for (SyncableModel* synced : std::initializer_list<SyncableModel*>{order, source, untagged})
        synced->setSyncStatusRaw(u"synced"_s);
    ASSERT_TRUE(c.save().ok());

    const QList<BuiltInDuplicates::Group> groups = BuiltInDuplicates::find(c);
    // Counts the copies that go, without the one kept: the three matching Pending tags give 2.
    const BuiltInDuplicates::Counts counts = BuiltInDuplicates::count(groups);
    EXPECT_EQ(counts.labelSizes, 1);
    EXPECT_EQ(counts.progressTags, 2) << "the changed copy is no duplicate";
    EXPECT_EQ(counts.productionLabels, 1);
    for (const BuiltInDuplicates::Group& group : groups) {
        if (group.kept->entity().name() == u"QBProgressTag") {
            EXPECT_EQ(group.kept, keptPending) << "the least server id, as on every machine";
        }
    }

    BuiltInDuplicates::merge(groups);
    EXPECT_EQ(otherPending->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(localPending->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(keptPending->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(changedPending->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(JsonField::readStringList(order->tagIdsData()),
              (QStringList{UuidText::format(keptPending->tagId()), u"serverId:T9"_s, UuidText::format(rush->tagId())}));
    EXPECT_EQ(order->syncStatusRaw(), u"modified"_s) << "other machines follow";
    EXPECT_EQ(source->defaultTagIds(), QList<QUuid>{keptPending->tagId()});
    EXPECT_EQ(source->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(untagged->syncStatusRaw(), u"synced"_s) << "what names no merged copy is left alone";
    EXPECT_EQ(laterSize->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(assignment->labelTemplate(), keptSize);
    EXPECT_EQ(laterDesign->syncStatusRaw(), u"deleted"_s);
    // Even the merged design is moved to the kept size, so it does not go on referring to the
    // deleted one.
    EXPECT_EQ(laterDesign->labelTemplate(), keptSize);
    EXPECT_EQ(queued->labelDesign(), keptDesign);
    ASSERT_TRUE(c.save().ok());
    // A second search finds nothing, as copies marked deleted no longer form a group.
    EXPECT_TRUE(BuiltInDuplicates::find(c).isEmpty());
}
