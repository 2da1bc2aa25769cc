/*
 * Groups an item's live units by normalized serial in one pass; the cleaning reuses that grouping
 * to choose what to delete.
 */
#include "Views/Production/DuplicateSerials.h"

#include "Models/QBSerializedUnit.h"
#include "Platform/Store/FieldCondition.h"
#include "Views/Production/SerialNumbers.h"
#include "Views/Production/UnitEdits.h"

#include <QHash>

#include <algorithm>

namespace DuplicateSerials {

QList<Group> duplicateGroups(const QBInventoryItem& item)
{
    QHash<QString, qsizetype> positionOfKey;
    QList<Group> all;
    for (QBSerializedUnit* unit : SerialNumbers::liveUnits(item)) {
        const QString key = SerialNumbers::normalizedKey(unit->serialNumber());
        const auto found = positionOfKey.constFind(key);
        if (found == positionOfKey.cend()) {
            // The size before the append is the index the new group gets. Serials "7", "8", "007"
            // open groups 0 and 1, and the third joins group 0.
            positionOfKey.insert(key, all.size());
            all.append(Group{unit});
        } else {
            all[*found].append(unit);
        }
    }
    QList<Group> groups;
    for (Group& group : all) {
        // Moving is fine here because the full list is not read again.
        if (group.size() > 1)
            groups.append(std::move(group));
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return compareText(a.first()->serialNumber(), b.first()->serialNumber()) < 0;
    });
    return groups;
}

bool autoClean(const QBInventoryItem& item, ModelContext& context, ToastManager& toasts)
{
    QList<QBSerializedUnit*> extra;
    for (Group group : duplicateGroups(item)) {
        std::stable_sort(group.begin(), group.end(), [](const QBSerializedUnit* a, const QBSerializedUnit* b) {
            return a->createdAt() < b->createdAt();
        });
        // Units created at 3, 1 and 2 sort to 1, 2, 3; the first stays and the other two are
        // collected.
        extra.append(group.mid(1));
    }
    return UnitEdits::softDeleteAndSave(context, toasts, extra);
}

}
