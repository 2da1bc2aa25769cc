#pragma once

#include "Services/Integrations/SquareWireRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The paths and bodies the Square client sends. Ids and cursors come from
// Square, the store and restored backups, so each is percent-encoded with
// nothing but RFC 3986's unreserved characters left bare: a "+" would read
// as a space, a "&" would end the value and a "/" would change the path.
namespace SquareRequests {

// "/v2/catalog/list?types=ITEM", then "&cursor=" and the cursor.
QString catalogListPath(const std::optional<QString>& cursor);
// "/v2/catalog/object/" and the id.
QString catalogObjectPath(const QString& catalogObjectId);

// A batch of physical counts ("IN_STOCK", the quantity as decimal digits)
// sharing `occurredAt`, unchanged counts left alone by Square.
QByteArray inventoryChanges(const QList<SquareInventoryChange>& changes, const QString& occurredAt,
                            const QString& idempotencyKey);
// The in-stock counts of the ids at one location, from `cursor` on.
QByteArray inventoryCountsQuery(const QStringList& catalogObjectIds, const QString& locationId,
                                const std::optional<QString>& cursor);

}
