#pragma once

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/FieldStorage.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Platform/Store/Value.h"

#include <QList>

#include <optional>
#include <vector>

class ModelContext;

// The base of every record type. A record holds one value per stored field
// of its entity; a to-one link holds the target's store id, and to-many lists
// are read from their inverse links, so both sides always agree.
//
// Records are owned by the context they are inserted into or loaded by;
// equality is identity: within a context there is at most one object per
// stored record.
//
// Lifetime of a record pointer: it stays valid exactly as long as its
// context lives. The context never frees a record earlier, not even one
// removed here or by a save elsewhere: such a record reads isDeleted() and
// keeps its last values, so a screen still holding it cannot touch freed
// memory. Dropping the context frees all its records at once; a pointer
// must not outlive it, and no record of one context is ever reachable from
// another (links across contexts travel as store ids). Bulk work therefore
// runs in a working context of its own, which frees all it loaded when it
// goes, and the main context holds only what screens asked for. The one
// exception is bulk work's own: a save written in parts frees the records
// of the type it names as each part is written (ModelContext::savePart).
class PersistentModel {
public:
    struct LoadTag {};

    virtual ~PersistentModel();
    PersistentModel(const PersistentModel&) = delete;
    PersistentModel& operator=(const PersistentModel&) = delete;

    const EntityDescriptor& entity() const { return *m_entity; }
    PersistentIdentifier persistentModelID() const { return {m_entity, m_id}; }
    ModelContext* modelContext() const { return m_context; }
    // Removed for good from its context (saved or not yet).
    bool isDeleted() const { return m_state == State::Removed || m_state == State::Gone; }
    bool hasChanges() const;

    // Reading a byte field that loads on access may read the store.
    Value value(int field) const;
    void setValue(int field, Value value);
    // The same for a present value of the field's own type, written
    // straight into its slot: the setters of every record type take this way.
    template <FieldSlotType T>
    void setValue(int field, const T& value)
    {
        if (!m_values.holds<T>(field))
            failWrongKind(field);
        const bool tracked = isTracked();
        // An absent or unloaded field has no slot to compare.
        if (const T* held = tracked ? m_values.slot<T>(field) : nullptr; held && *held == value)
            return;
        m_values.put(field, value);
        if (tracked)
            noteChanged(field);
    }

    PersistentModel* linkedObject(int field) const;
    void setLinkedObject(int field, PersistentModel* target);
    QList<PersistentModel*> listObjects(int listIndex) const;

protected:
    enum class Construction { Create, Load };
    PersistentModel(const EntityDescriptor& entity, Construction construction);

    // A reference into the record: valid until the field is next written.
    const QString& text(int field) const;
    std::optional<QString> optionalText(int field) const;
    qint64 integer(int field) const;
    std::optional<qint64> optionalInteger(int field) const;
    double real(int field) const;
    std::optional<double> optionalReal(int field) const;
    bool flag(int field) const;
    QDateTime time(int field) const;
    std::optional<QDateTime> optionalTime(int field) const;
    std::optional<QByteArray> bytes(int field) const;
    QUuid uuid(int field) const;
    std::optional<QUuid> optionalUuid(int field) const;
    Decimal decimal(int field) const;
    std::optional<Decimal> optionalDecimal(int field) const;

    // The field's value when present and of type T.
    template <typename T>
    std::optional<T> held(int field) const
    {
        if (const T* value = m_values.slot<T>(field))
            return *value;
        return std::nullopt;
    }

    template <typename T>
    T* link(int field) const
    {
        return static_cast<T*>(linkedObject(field));
    }

    template <typename T>
    QList<T*> list(int listIndex) const
    {
        QList<T*> result;
        const QList<PersistentModel*> objects = listObjects(listIndex);
        result.reserve(objects.size());
        for (PersistentModel* object : objects)
            result.append(static_cast<T*>(object));
        return result;
    }

private:
    friend class ModelContext;

    enum class State { Transient, Inserted, Persisted, Removed, Gone };

    // Only a record in a context has its changes tracked.
    bool isTracked() const { return m_context && m_state != State::Gone; }
    void noteChanged(int field);
    [[noreturn]] void failWrongKind(int field) const;
    void ensureLoaded(int field) const;
    void markFieldDirty(int field);
    void clearDirty();
    bool isDirty(int field) const { return !m_dirty.empty() && m_dirty[size_t(field)]; }

    const EntityDescriptor* m_entity;
    FieldStorage m_values;
    std::vector<bool> m_dirty;
    ModelContext* m_context = nullptr;
    qint64 m_id = 0;
    State m_state = State::Transient;
    bool m_queuedForUpdate = false;
    quint64 m_fetchMark = 0;
    // Links set before the record or its target was inserted; resolved on insert.
    std::vector<std::pair<int, PersistentModel*>> m_pendingLinks;
};
