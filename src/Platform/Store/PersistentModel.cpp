#include "Platform/Store/PersistentModel.h"

#include "Platform/Store/FieldValues.h"
#include "Platform/Store/ModelContext.h"

#include <QtGlobal>

PersistentModel::PersistentModel(const EntityDescriptor& entity, Construction construction)
    : m_entity(&entity),
      m_values(construction == Construction::Load ? FieldStorage(entity) : FieldStorage(entity.initialValues()))
{
    if (construction == Construction::Load)
        return;
    for (int i : entity.freshDefaultFields())
        m_values.set(i, initialValue(entity.field(i)));
}

PersistentModel::~PersistentModel() = default;

bool PersistentModel::hasChanges() const
{
    return m_state == State::Inserted || m_state == State::Removed || m_queuedForUpdate;
}

void PersistentModel::setValue(int field, Value value)
{
    if (!valueFits(m_entity->field(field), value))
        failWrongKind(field);
    const bool tracked = isTracked();
    if (tracked && m_values.equals(field, value))
        return;
    m_values.set(field, value);
    if (tracked)
        noteChanged(field);
}

void PersistentModel::noteChanged(int field)
{
    m_context->noteChange(this, field);
}

void PersistentModel::failWrongKind(int field) const
{
    qFatal("%s.%s given a value of the wrong kind", qUtf8Printable(m_entity->name()),
           qUtf8Printable(m_entity->field(field).name));
}

Value PersistentModel::value(int field) const
{
    ensureLoaded(field);
    return m_values.get(field);
}

void PersistentModel::ensureLoaded(int field) const
{
    if (!m_values.isLoaded(field) && m_context)
        m_context->loadField(const_cast<PersistentModel*>(this), field);
}

void PersistentModel::markFieldDirty(int field)
{
    if (m_dirty.empty())
        m_dirty.resize(size_t(m_entity->fieldCount()));
    m_dirty[size_t(field)] = true;
}

void PersistentModel::clearDirty()
{
    m_dirty.clear();
    m_queuedForUpdate = false;
}

PersistentModel* PersistentModel::linkedObject(int field) const
{
    for (const auto& [pendingField, target] : m_pendingLinks) {
        if (pendingField == field)
            return target;
    }
    const auto id = optionalFrom<qint64>(value(field));
    if (!id || !m_context)
        return nullptr;
    return m_context->object(m_entity->field(field).linkTarget(), *id);
}

void PersistentModel::setLinkedObject(int field, PersistentModel* target)
{
    const FieldDescriptor& descriptor = m_entity->field(field);
    if (!descriptor.isLink() || (target && &target->entity() != &descriptor.linkTarget())) {
        qFatal("%s.%s linked to a record of the wrong type", qUtf8Printable(m_entity->name()),
               qUtf8Printable(descriptor.name));
    }
    std::erase_if(m_pendingLinks, [field](const auto& pending) { return pending.first == field; });
    if (!target) {
        setValue(field, Value());
        return;
    }
    if (m_context && m_context->isLinkable(target)) {
        setValue(field, target->m_id);
        return;
    }
    // The target (or this record) is not inserted yet, or the target is
    // still unsaved in another context: the link is resolved when both are
    // stored or in this context, and a save with it still unresolved fails.
    m_pendingLinks.emplace_back(field, target);
    if (m_context)
        m_context->noteChange(this, field);
}

QList<PersistentModel*> PersistentModel::listObjects(int listIndex) const
{
    if (!m_context || m_id <= 0)
        return {};
    return m_context->related(*this, listIndex);
}

const QString& PersistentModel::text(int field) const
{
    static const QString empty;
    const QString* held = m_values.slot<QString>(field);
    return held ? *held : empty;
}

std::optional<QString> PersistentModel::optionalText(int field) const
{
    return held<QString>(field);
}

qint64 PersistentModel::integer(int field) const
{
    return held<qint64>(field).value_or(0);
}

std::optional<qint64> PersistentModel::optionalInteger(int field) const
{
    return held<qint64>(field);
}

double PersistentModel::real(int field) const
{
    return held<double>(field).value_or(0.0);
}

std::optional<double> PersistentModel::optionalReal(int field) const
{
    return held<double>(field);
}

bool PersistentModel::flag(int field) const
{
    return held<bool>(field).value_or(false);
}

QDateTime PersistentModel::time(int field) const
{
    return held<QDateTime>(field).value_or(QDateTime());
}

std::optional<QDateTime> PersistentModel::optionalTime(int field) const
{
    return held<QDateTime>(field);
}

std::optional<QByteArray> PersistentModel::bytes(int field) const
{
    ensureLoaded(field);
    return held<QByteArray>(field);
}

QUuid PersistentModel::uuid(int field) const
{
    return held<QUuid>(field).value_or(QUuid());
}

std::optional<QUuid> PersistentModel::optionalUuid(int field) const
{
    return held<QUuid>(field);
}

Decimal PersistentModel::decimal(int field) const
{
    return held<Decimal>(field).value_or(Decimal());
}

std::optional<Decimal> PersistentModel::optionalDecimal(int field) const
{
    return held<Decimal>(field);
}
