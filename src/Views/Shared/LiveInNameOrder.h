#pragma once

#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLiveInNameOrder)

// The records of one type that are not deleted, in the name order, as the
// pickers and lookups of the forms list them. A list that cannot be read is
// logged and empty, so the form still opens.
namespace LiveInNameOrder {

template <typename T>
QList<T*> fetch(ModelContext& context)
{
    auto fetched = context.fetchLive<T>();
    if (!fetched) {
        qCWarning(lcLiveInNameOrder) << "Could not load" << T::entity().name() << ":" << fetched.error().message;
        return {};
    }
    QList<T*> records = std::move(fetched).value();
    NameOrder::sortByName(records, [](const T* record) { return record->name(); });
    return records;
}

}
