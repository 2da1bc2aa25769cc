#include "Views/Shared/RecordSnapshot.h"

#include "Platform/Store/PersistentModel.h"

RecordSnapshot::RecordSnapshot(const QList<PersistentModel*>& records)
{
    for (PersistentModel* record : records) {
        Saved saved{record, {}};
        for (int field = 0; field < record->entity().fieldCount(); ++field)
            saved.values.push_back(record->value(field));
        m_saved.push_back(std::move(saved));
    }
}

void RecordSnapshot::restore() const
{
    for (const Saved& saved : m_saved) {
        for (int field = 0; field < int(saved.values.size()); ++field)
            saved.record->setValue(field, saved.values[size_t(field)]);
    }
}

std::function<void()> RecordSnapshot::restorer() const
{
    return [snapshot = *this] { snapshot.restore(); };
}
