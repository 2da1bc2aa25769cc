#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <QList>

// For a file's forms of records the restore does not make, the stored
// record each stands for: the one whose `recordKey` is exactly the form's
// `formKey`, by the form's backup id. Forms without a match get no entry,
// and the store is read only when there are forms.
template <typename T, typename Form, typename RecordKey, typename FormKey>
Result<RestoreMap<T>> matchStoredRecords(ModelContext& context, const RestoreLists& lists, const QList<Form>& forms,
                                         RecordKey recordKey, FormKey formKey)
{
    RestoreMap<T> matched;
    if (lists.count(forms) == 0)
        return matched;
    const Result<QList<T*>> stored = context.fetch<T>();
    if (!stored)
        return stored.error();
    const StoredRecordIndex<T> byKey(stored.value(), recordKey);
    auto read = lists.forEach(forms, [&](const Form& form, qsizetype) {
        if (T* record = byKey.find(formKey(form)))
            matched.insert(form.id, record);
    });
    if (!read)
        return read.error();
    return matched;
}
