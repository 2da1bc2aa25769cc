/*
 * Keeps a sorted list of the live fields and the name and type being entered for a new one. The
 * list is read again after each add or delete, successful or not, and whenever the store reports a
 * change to this entity. Listeners are told through fieldsChanged.
 */
#include "Views/Production/ProductionFieldsModel.h"

#include "Models/QBProductionField.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/SaveFeedback.h"

ProductionFieldsModel::ProductionFieldsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProductionFieldsModel::onObjectsChanged);
    readFields();
}

void ProductionFieldsModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBProductionField::entity()))
        readFields();
}

void ProductionFieldsModel::readFields()
{
    FetchDescriptor<QBProductionField> bySortOrder;
    bySortOrder.sortFields = {SortField::ascendingBy(QBProductionField::SortOrder)};
    auto found = m_context.fetchLive(bySortOrder);
    // A failed fetch is shown as an empty list, and listeners are still notified.
    m_fields = found ? found.value() : QList<QBProductionField*>();
    Q_EMIT fieldsChanged();
}

void ProductionFieldsModel::setNewFieldName(const QString& name)
{
    // Stops a repeated name from sending the signal again.
    if (name == m_newFieldName)
        return;
    m_newFieldName = name;
    Q_EMIT newFieldNameChanged();
}

bool ProductionFieldsModel::canAdd() const
{
    return !UserInput::isBlank(m_newFieldName);
}

bool ProductionFieldsModel::addField()
{
    if (!canAdd())
        return false;
    // With three fields listed, with orders 0 to 2, the new one gets 3 and sorts last.
    auto* field = m_context.create<QBProductionField>(UserInput::trimmed(m_newFieldName), m_newFieldType,
                                                      qint64(m_fields.size()));
    if (!SaveFeedback::save(m_context, {field}, {}, m_toasts)) {
        readFields();
        return false;
    }
    readFields();
    setNewFieldName(QString());
    return true;
}

bool ProductionFieldsModel::deleteField(QBProductionField* field)
{
    // Taken before markDeleted(), so that the rollback can put both values back if the save fails.
    const QString previousStatus = field->syncStatusRaw();
    const QDateTime previousChange = field->lastModifiedLocally();
    field->markDeleted();
    const bool saved = SaveFeedback::save(m_context, {}, [&] {
        field->setSyncStatusRaw(previousStatus);
        field->setLastModifiedLocally(previousChange);
    }, m_toasts);
    // Needed in both cases: the field drops out after a save and is listed again after a rollback.
    readFields();
    return saved;
}

QString ProductionFieldsModel::typeTitle(ProductionFieldType type)
{
    const QString raw = kProductionFieldTypes.raw(type);
    // For example, "number" splits into "N" and "umber".
    return raw.left(1).toUpper() + raw.mid(1);
}
