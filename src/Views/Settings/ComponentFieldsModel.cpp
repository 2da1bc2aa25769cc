/*
 * Reads the component fields from the store on demand and writes changes back, without keeping a
 * list of its own. It remembers only the typed name, the field waiting for deletion and whether
 * seeding has run. Changes made elsewhere arrive through the store's signal and are passed on as
 * changed, so a view has one signal to follow.
 */
#include "Views/Settings/ComponentFieldsModel.h"

#include "Models/QBComponentField.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcComponentFields, "com.marrowindgear.quenbridge.ComponentFieldsManagerView")

ComponentFieldsModel::ComponentFieldsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ComponentFieldsModel::onObjectsChanged);
}

QList<QBComponentField*> ComponentFieldsModel::fields() const
{
    auto found = m_context.fetchLive(FetchDescriptor<QBComponentField>{});
    // A failed read gives the same empty list as a store without fields.
    if (!found)
        return {};
    QList<QBComponentField*> fields = found.value();
    std::stable_sort(fields.begin(), fields.end(), [](const QBComponentField* a, const QBComponentField* b) {
        return a->sortOrder() < b->sortOrder();
    });
    return fields;
}

void ComponentFieldsModel::seedDefaultsIfNeeded()
{
    // Reads the live list every time: deleting every field brings the
    // defaults back on the next appearance, as new records.
    if (const auto live = QBComponentField::liveFieldsAddingDefaults(m_context); !live)
        qCWarning(lcComponentFields) << "Component fields not read:" << live.error().message;
    // Set even after a failed read, so the view may then show its empty-list message.
    m_didSeedDefaults = true;
    Q_EMIT changed();
}

bool ComponentFieldsModel::canAdd() const
{
    return !UserInput::isBlank(newFieldName);
}

bool ComponentFieldsModel::addField()
{
    auto field = QBComponentField::userField(newFieldName, fields().size());
    if (!field)
        return false;
    QBComponentField* added = m_context.insert(std::move(field));
    const bool saved = SaveFeedback::save(m_context, {added}, {}, m_toasts);
    if (saved)
        newFieldName.clear();
    Q_EMIT changed();
    return saved;
}

QString ComponentFieldsModel::deleteMessage() const
{
    return tr("Delete component field \"%1\"? This cannot be undone.")
        .arg(fieldToDelete ? fieldToDelete->name() : QString());
}

bool ComponentFieldsModel::confirmDelete()
{
    // Taken and cleared in one step, so a second confirmation finds null and returns false.
    QBComponentField* field = std::exchange(fieldToDelete, nullptr);
    if (!field)
        return false;
    // Has to come before markDeleted(), so that the restorer holds the state from before the
    // deletion.
    const RecordSnapshot before({field});
    field->markDeleted();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    Q_EMIT changed();
    return saved;
}

void ComponentFieldsModel::onObjectsChanged(const ChangeSet& changes)
{
    if (!changes.touches(QBComponentField::entity()))
        return;
    // Only the pointer is compared, never read through, as the field may be gone.
    if (fieldToDelete && !fields().contains(fieldToDelete))
        fieldToDelete = nullptr;
    Q_EMIT changed();
}
