#pragma once

#include "Services/Sync/Apply/SyncConflictDetail.h"

#include <QMap>
#include <QString>

// How the conflict sheet names a record's fields and shows their values:
// as the screens name them, in the interface language, and as the user
// reads them (a category by its name, money as money, yes or no).
namespace ConflictFieldText {

// The field of the data-map `key` of a record of the wire name `entity`
// ("sale_price" of "inventory_items" reads "Sale Price"); a key no screen
// names reads as its words ("sort_order" reads "sort order").
QString title(const QString& entity, const QString& key);

// The value of `key` on one side of the conflict, not yet cut to length;
// none where the side has no value.
std::optional<QString> value(const SyncConflictDetail& conflict, const QMap<QString, QString>& side,
                             const QString& key);

}
