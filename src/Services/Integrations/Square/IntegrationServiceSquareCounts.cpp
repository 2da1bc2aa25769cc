/*
 * Reads stock counts from Square and pushes local quantities to it, for a list of items or for a
 * single one. A push first reads what Square holds, lets SquareStockCount::countToSet decide from
 * that, the local quantity and the baseline what to send, then writes it. When a write reports
 * failure the counts are read again, because the change may have been applied although its reply
 * was lost. In the list push, the baseline moves only for counts that were accepted or found in
 * place.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Services/Integrations/Shared/ProviderJsonReply.h"
#include "Services/Integrations/Square/SquareRequests.h"
#include "Services/Integrations/Square/SquareStockCount.h"
#include "Services/NetworkService.h"

namespace {

// Square refuses a counts request naming more objects.
constexpr qsizetype kCountedIdsPerRequest = 1000;

}

// Returns the in-stock total per object at the location. An id with no such count is absent from
// the map, which callers pass on as "no count" and not as 0. A failure on any page returns no
// counts at all. 2500 ids are asked for as 1000, 1000 and 500.
QCoro::Task<ProviderResult<QMap<QString, Decimal>>>
IntegrationService::fetchSquareStockCounts(QString baseURL, QString token, QStringList catalogObjectIds,
                                           QString locationId)
{
    QMap<QString, Decimal> counts;
    for (qsizetype first = 0; first < catalogObjectIds.size(); first += kCountedIdsPerRequest) {
        const QStringList ids = catalogObjectIds.mid(first, kCountedIdsPerRequest);
        // A cursor belongs to one query, so each slice of ids starts without one.
        std::optional<QString> cursor;
        do {
            const NetworkResult<RawReply> reply = co_await bearerRequest(
                baseURL + QStringLiteral("/v2/inventory/counts/batch-retrieve"), QStringLiteral("POST"), token,
                SquareRequests::inventoryCountsQuery(ids, locationId, cursor));
            if (!reply)
                co_return reply.failure();
            ProviderResult<InventoryCountsResponse> page =
                decodedProviderReply<InventoryCountsResponse>(reply.value().body);
            if (!page)
                co_return page.error();
            for (const InventoryCount& count : page.value().counts.value_or(QList<InventoryCount>())) {
                // Other states are not stock on hand, and an entry without an id or quantity can't
                // be added to anything.
                if (!count.state || *count.state != QLatin1String("IN_STOCK") || !count.catalogObjectId
                    || !count.quantity)
                    continue;
                // Added, not assigned, since an object may have more than one matching entry: "2"
                // and "3" make 5.
                counts[*count.catalogObjectId] += SquareStockCount::parsed(*count.quantity);
            }
            cursor = page.value().cursor;
        } while (cursor);
    }
    co_return counts;
}

// Works on pointers to the items and writes their baselines after several awaits, so the items
// must stay alive until the task ends.
QCoro::Task<IntegrationService::SquareStockSent>
IntegrationService::pushSquareCounts(QString baseURL, QString token, QString location,
                                     QList<SquareCountPending> pending)
{
    SquareStockSent sent;
    QStringList variationIds;
    for (const SquareCountPending& count : std::as_const(pending))
        variationIds.append(count.variationId);
    // Read as late as the run allows: a sale at the register between the
    // read and the write is the one a count can still undo.
    const ProviderResult<QMap<QString, Decimal>> held =
        co_await fetchSquareStockCounts(baseURL, token, variationIds, location);
    // Without the held counts there is nothing to work the new ones out from, so the run ends
    // before any write.
    if (!held) {
        sent.errors.append(stockCountsUnread(held.error().description()));
        co_return sent;
    }
    QList<SquareInventoryChange> changes;
    QList<QBInventoryItem*> counted;
    for (const SquareCountPending& count : std::as_const(pending)) {
        const auto found = held.value().constFind(count.variationId);
        const SquareStockCount::ToSet toSet = SquareStockCount::countToSet(
            count.item->name(), found == held.value().cend() ? std::nullopt : std::optional(*found),
            count.item->quantity(), count.baseline);
        if (toSet.warning)
            sent.warnings.append(*toSet.warning);
        // Nothing to set means that the item is neither sent nor given a new baseline; its
        // warning, if any, was already noted.
        if (!toSet.count)
            continue;
        // The two lists grow together, so index i means the same item in changes, counted and
        // taken.
        changes.append({count.variationId, location, *toSet.count});
        counted.append(count.item);
    }
    const SquareCountsSent answers = co_await sendSquareInventoryCounts(baseURL, token, changes);
    QList<bool> taken = answers.accepted;
    // Gives one flag for each change, with false for any that has no answer, so the loops below
    // stay in range.
    taken.resize(changes.size());
    QList<SquareInventoryChange> unanswered;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        if (!taken[i])
            unanswered.append(changes[i]);
    }
    // Asks only about the changes not accepted; the answers come back in that shorter list's
    // order.
    const QList<bool> heldAnyway = co_await squareCountsHeld(baseURL, token, location, unanswered);
    // Folds the shorter list back in, with next moving only at a change not taken. Taken true,
    // false, true, false with held true, false becomes true, true, true, false.
    for (qsizetype i = 0, next = 0; i < changes.size(); ++i) {
        if (!taken[i])
            taken[i] = heldAnyway.value(next++);
    }
    // The messages stand for whole batches, so they are reported if even one change is still not
    // in place and dropped if all turn out to be held.
    if (heldAnyway.contains(false))
        sent.errors.append(answers.messages);
    // A count Square did not take leaves the baseline where it was: the
    // change here is still to be sent.
    for (qsizetype i = 0; i < counted.size(); ++i) {
        // The baseline becomes the item's own quantity, not the count sent, as the two can differ.
        if (taken[i])
            counted[i]->setLastSquareSyncedQty(counted[i]->quantity());
    }
    co_return sent;
}

// Returns one flag per change, in the same order, true where Square now holds exactly the count
// that was sent. If the read fails every flag is false, so an unconfirmed write still counts as
// failed.
QCoro::Task<QList<bool>> IntegrationService::squareCountsHeld(QString baseURL, QString token, QString location,
                                                             QList<SquareInventoryChange> changes)
{
    QList<bool> held;
    if (changes.isEmpty())
        co_return held;
    QStringList variationIds;
    for (const SquareInventoryChange& change : std::as_const(changes))
        variationIds.append(change.variationId);
    const ProviderResult<QMap<QString, Decimal>> read =
        co_await fetchSquareStockCounts(baseURL, token, variationIds, location);
    for (const SquareInventoryChange& change : std::as_const(changes))
        held.append(read && read.value().value(change.variationId) == Decimal(change.quantity));
    co_return held;
}

// Returns true when the quantity equals the baseline or the count is in place at Square, and false
// when countToSet gives nothing to set. The item and warnings are references used after awaits, so
// both must outlive the task.
QCoro::Task<ProviderResult<bool>> IntegrationService::pushSquareItemCount(QString baseURL, QString token,
                                                                          QString location,
                                                                          const QBInventoryItem& item,
                                                                          QString variationId,
                                                                          std::optional<qint64> baseline,
                                                                          QStringList& warnings)
{
    // An absent baseline equals no quantity, not even 0, so an item without one goes on to the
    // read.
    if (baseline == item.quantity())
        co_return true;
    const QStringList variationIds{variationId};
    const ProviderResult<QMap<QString, Decimal>> held =
        co_await fetchSquareStockCounts(baseURL, token, variationIds, location);
    if (!held)
        co_return ProviderFailure(IntegrationHTTPError::httpError(0, stockCountsUnread(held.error().description())));
    const auto found = held.value().constFind(variationId);
    const SquareStockCount::ToSet toSet = SquareStockCount::countToSet(
        item.name(), found == held.value().cend() ? std::nullopt : std::optional(*found), item.quantity(), baseline);
    if (toSet.warning)
        warnings.append(*toSet.warning);
    if (!toSet.count)
        co_return false;
    const ProviderResult<std::monostate> counted =
        co_await setSquareInventoryCount(baseURL, token, variationId, location, *toSet.count);
    if (!counted) {
        QList<SquareInventoryChange> sent;
        sent.append(SquareInventoryChange{variationId, location, *toSet.count});
        const QList<bool> heldAnyway = co_await squareCountsHeld(baseURL, token, location, sent);
        // The failure returned is the write's own, since the second read serves only to confirm.
        if (!heldAnyway.value(0))
            co_return counted.error();
    }
    co_return true;
}

// The text promises that no stock was sent, so it fits only a read that comes before the write, as
// in both pushes.
QString IntegrationService::stockCountsUnread(const QString& reason)
{
    return tr("Stock counts could not be read: %1; no stock was sent").arg(reason);
}
