#include "Platform/Store/ModelContext.h"

#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/RowStatements.h"

// The number is taken inside the save's write transaction, where no other
// writer can take the same one; a failed save rolls the store's record of
// it back, and the record gives it back here, so the next attempt asks anew.
Result<void> ModelContext::numberNewRow(PersistentModel& record)
{
    for (int field : record.entity().numberedFields()) {
        if (!record.m_values.isAbsent(field))
            continue;
        const Result<qint64> number = m_container.rows().takeNextNumber(record.entity(), field);
        if (!number)
            return number.error();
        record.m_values.put<qint64>(field, number.value());
        m_numbersGiven.emplace_back(&record, field);
    }
    return {};
}

void ModelContext::forgetNumbersGiven()
{
    for (const auto& [record, field] : std::exchange(m_numbersGiven, {}))
        record->m_values.putAbsent(field);
}
