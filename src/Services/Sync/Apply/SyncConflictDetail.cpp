/*
 * Lists the differing keys by stepping through both sides' sorted maps together, which yields them
 * in order without a separate sort.
 */
#include "Services/Sync/Apply/SyncConflictDetail.h"

QStringList SyncConflictDetail::conflictingFields() const
{
    // Both maps are sorted by key, so one walk merges them in order.
    QStringList fields;
    auto local = localData.cbegin();
    auto server = serverData.cbegin();
    while (local != localData.cend() || server != serverData.cend()) {
        // The end checks come before the key comparisons, since an end iterator must not be read.
        // Local a=1, b=2 against server b=3, c=4 gives a, b, c; with b=2 on both sides, b is left
        // out.
        if (server == serverData.cend() || (local != localData.cend() && local.key() < server.key())) {
            fields.append((local++).key());
        } else if (local == localData.cend() || server.key() < local.key()) {
            fields.append((server++).key());
        } else {
            if (local.value() != server.value())
                fields.append(local.key());
            ++local;
            ++server;
        }
    }
    return fields;
}
