/*
 * Finds untouched built-ins that the store holds more than once and merges each group into one
 * kept copy. `find` groups the live records by identity and sorts each group so that the copy to
 * keep comes first; `count` tallies the others for display or checks without changing anything.
 * `merge` takes the same groups, moves the references to the kept copies and marks the rest
 * deleted. The groups hold plain pointers to records, which must stay alive from `find` until
 * `merge` is done.
 */
#include "Services/Sync/BuiltInDuplicates.h"

#include "Models/BuiltInRecords.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/JsonField.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UuidText.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace {

// The copy every machine keeps: one the server knows before one it does
// not, then by server id, then the oldest.
bool keptBefore(const SyncableModel* left, const SyncableModel* right)
{
    const std::optional<QString> leftId = left->serverId();
    const std::optional<QString> rightId = right->serverId();
    if (leftId.has_value() != rightId.has_value())
        return leftId.has_value();
    // Reached with both ids present or both absent, so testing one is enough; equal ids fall
    // through to the dates.
    if (leftId && *leftId != *rightId)
        return *leftId < *rightId;
    if (left->createdAt() != right->createdAt())
        return left->createdAt() < right->createdAt();
    // The local id settles records of equal date, so that the sort has a definite order among
    // them.
    return left->persistentModelID().id < right->persistentModelID().id;
}

template <typename T>
void findGroups(ModelContext& context, QList<BuiltInDuplicates::Group>& groups)
{
    QMap<QString, QList<SyncableModel*>> byIdentity;
    // A failed fetch counts as no records, so this type adds no groups.
    for (T* record : context.fetchLive<T>().valueOr({})) {
        // Records without an untouched identity are left out, and so are neither kept nor merged
        // away here.
        if (const std::optional<QString> identity = BuiltInRecords::untouchedIdentity(*record))
            byIdentity[*identity].append(record);
    }
    for (QList<SyncableModel*>& copies : byIdentity) {
        if (copies.size() < 2)
            continue;
        std::sort(copies.begin(), copies.end(), keptBefore);
        // Values in braces are evaluated from left to right, so the kept copy is taken out before
        // the remaining list is copied into the group.
        groups.append({copies.takeFirst(), copies});
    }
}

// A list of tag ids with each merged tag named as the one kept, once;
// references to tags not here yet stay. None when it names no merged tag.
std::optional<QByteArray> renamedTags(const std::optional<QByteArray>& stored, const QHash<QUuid, QUuid>& keptFor)
{
    QStringList renamed;
    bool named = false;
    for (const QString& id : JsonField::readStringList(stored)) {
        // An id that does not parse cannot match a merged tag and stays in the list as it was
        // written.
        const std::optional<QUuid> tagId = UuidText::parse(id);
        const auto kept = tagId ? keptFor.constFind(*tagId) : keptFor.cend();
        named = named || kept != keptFor.cend();
        const QString text = kept != keptFor.cend() ? UuidText::format(*kept) : id;
        // A list of A and B where B is merged into A becomes just A, in the place where it first
        // appeared.
        if (!renamed.contains(text))
            renamed.append(text);
    }
    // None tells the caller to leave the record alone, even if its list repeats an id.
    if (!named)
        return std::nullopt;
    return JsonField::writeStringList(renamed);
}

template <typename T>
void renameTagsIn(ModelContext& context, const QHash<QUuid, QUuid>& keptFor,
                  std::optional<QByteArray> (T::*read)() const, void (T::*write)(const std::optional<QByteArray>&))
{
    for (T* record : context.fetchLive<T>().valueOr({})) {
        // Records whose lists name no merged tag are neither written nor marked modified, so the
        // merge does not touch them.
        if (const std::optional<QByteArray> renamed = renamedTags((record->*read)(), keptFor)) {
            (record->*write)(renamed);
            record->markModified();
        }
    }
}

void mergeSize(QBLabelTemplate& kept, const QBLabelTemplate& merged)
{
    // Designs and printer assignments are moved before the merged size is marked deleted, so that
    // they do not stay linked to a deleted size.
    for (QBLabelDesign* design : merged.labelDesigns()) {
        design->setLabelTemplate(&kept);
        design->markModified();
    }
    for (QBPrinterAssignment* assignment : merged.printerAssignments()) {
        assignment->setLabelTemplate(&kept);
        assignment->markModified();
    }
}

void mergeDesign(QBLabelDesign& kept, const QBLabelDesign& merged)
{
    // Queued prints follow to the kept design before the merged one is marked deleted.
    for (QBPrintQueueEntry* entry : merged.printQueueEntries())
        entry->setLabelDesign(&kept);
}

}

QList<BuiltInDuplicates::Group> BuiltInDuplicates::find(ModelContext& context)
{
    QList<Group> groups;
    findGroups<QBLabelTemplate>(context, groups);
    findGroups<QBProgressTag>(context, groups);
    findGroups<QBLabelDesign>(context, groups);
    return groups;
}

BuiltInDuplicates::Counts BuiltInDuplicates::count(const QList<Group>& groups)
{
    Counts counts;
    for (const Group& group : groups) {
        // Types are told apart by the address of their descriptor, not by name.
        const EntityDescriptor& type = group.kept->entity();
        int& family = &type == &QBLabelTemplate::entity() ? counts.labelSizes
            : &type == &QBProgressTag::entity()           ? counts.progressTags
                                                          : counts.productionLabels;
        // Counts the copies to be merged away, not the kept one: a group of three adds two.
        family += int(group.merged.size());
    }
    return counts;
}

void BuiltInDuplicates::merge(const QList<Group>& groups)
{
    // Tags are named by tagId inside lists: every list is read once for all.
    QHash<QUuid, QUuid> keptTagFor;
    for (const Group& group : groups) {
        const EntityDescriptor& type = group.kept->entity();
        for (SyncableModel* merged : group.merged) {
            // Tags are just noted here, as lists refer to them by id rather than by a link; the
            // lists are rewritten after the loop.
            if (&type == &QBProgressTag::entity())
                keptTagFor.insert(static_cast<QBProgressTag*>(merged)->tagId(),
                                  static_cast<QBProgressTag*>(group.kept)->tagId());
            else if (&type == &QBLabelTemplate::entity())
                mergeSize(*static_cast<QBLabelTemplate*>(group.kept), *static_cast<QBLabelTemplate*>(merged));
            else
                mergeDesign(*static_cast<QBLabelDesign*>(group.kept), *static_cast<QBLabelDesign*>(merged));
            merged->markDeleted();
        }
    }
    // This also covers an empty `groups`: a noted tag means there is at least one group, so
    // first() below is valid.
    if (keptTagFor.isEmpty())
        return;
    // The context of the first kept record serves for all the lists, so the groups must come from
    // one context.
    ModelContext& context = *groups.first().kept->modelContext();
    renameTagsIn(context, keptTagFor, &QBWorkOrder::tagIdsData, &QBWorkOrder::setTagIdsData);
    renameTagsIn(context, keptTagFor, &QBWorkOrderTemplate::defaultTagIdsData,
                 &QBWorkOrderTemplate::setDefaultTagIdsData);
}
