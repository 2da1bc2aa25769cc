#pragma once

#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLiveQuery)

// The records of one type that are not deleted, in a stored order, as a
// screen's live list reads them again after each change. A list that cannot
// be read is logged and empty, so the screen still opens.
namespace LiveQuery {

template <typename T>
QList<T*> read(ModelContext& context, SortFields order = {}, FieldConditions conditions = {})
{
    auto descriptor = FetchDescriptor<T>::where(std::move(conditions));
    descriptor.sortFields = std::move(order);
    auto found = context.fetchLive(descriptor);
    if (!found) {
        qCWarning(lcLiveQuery) << "Could not read" << T::entity().name() << ":" << found.error().message;
        return {};
    }
    return std::move(found).value();
}

}
