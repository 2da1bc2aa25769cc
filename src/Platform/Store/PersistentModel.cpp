#include "Platform/Store/PersistentModel.h"

#include "Platform/Store/FieldValues.h"
#include "Platform/Store/ModelContext.h"

#include <QtGlobal>

PersistentModel::PersistentModel(const EntityDescriptor& entity, Construction construction)
    : m_entity(&entity), m_values(size_t(entity.fieldCount()))
{
    if (construction == Construction::Load)
        return;
    for (int i = 0; i < entity.fieldCount(); ++i)
        m_values[size_t(i)] = initialValue(entity.field(i));
}

PersistentModel::~PersistentModel() = default;

bool PersistentModel::hasChanges() const
{
    return m_state == State::Inserted || m_state == State::Removed || m_queuedForUpdate;
}

void PersistentModel::setValue(int field, Value value)
{
    const FieldDescriptor& descriptor = m_entity->field(field);
    if (!valueFits(descriptor, value)) {
        qFatal("%s.%s given a value of the wrong kind", qUtf8Printable(m_entity->name()),
               qUtf8Printable(descriptor.name));
    }
    Value& slot = m_values[size_t(field)];
    if (slot == value)
        return;
    slot = std::move(value);
    if (m_context && m_state != State::Gone)
        m_context->noteChange(this, field);
}

void PersistentModel::markFieldDirty(int field)
{
    if (m_dirty.empty())
        m_dirty.resize(m_values.size());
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
    const QString* held = std::get_if<QString>(&value(field));
    return held ? *held : empty;
}

std::optional<QString> PersistentModel::optionalText(int field) const
{
    return optionalFrom<QString>(value(field));
}

qint64 PersistentModel::integer(int field) const
{
    return optionalFrom<qint64>(value(field)).value_or(0);
}

std::optional<qint64> PersistentModel::optionalInteger(int field) const
{
    return optionalFrom<qint64>(value(field));
}

double PersistentModel::real(int field) const
{
    return optionalFrom<double>(value(field)).value_or(0.0);
}

std::optional<double> PersistentModel::optionalReal(int field) const
{
    return optionalFrom<double>(value(field));
}

bool PersistentModel::flag(int field) const
{
    return optionalFrom<bool>(value(field)).value_or(false);
}

QDateTime PersistentModel::time(int field) const
{
    return optionalFrom<QDateTime>(value(field)).value_or(QDateTime());
}

std::optional<QDateTime> PersistentModel::optionalTime(int field) const
{
    return optionalFrom<QDateTime>(value(field));
}

std::optional<QByteArray> PersistentModel::bytes(int field) const
{
    return optionalFrom<QByteArray>(value(field));
}

QUuid PersistentModel::uuid(int field) const
{
    return optionalFrom<QUuid>(value(field)).value_or(QUuid());
}

std::optional<QUuid> PersistentModel::optionalUuid(int field) const
{
    return optionalFrom<QUuid>(value(field));
}

Decimal PersistentModel::decimal(int field) const
{
    return optionalFrom<Decimal>(value(field)).value_or(Decimal());
}

std::optional<Decimal> PersistentModel::optionalDecimal(int field) const
{
    return optionalFrom<Decimal>(value(field));
}
