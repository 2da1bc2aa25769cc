#include "Views/Production/ProductionQueries.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProductionQueries, "com.marrowindgear.quenbridge.ProductionView")

namespace {

template <typename T>
QList<T*> readLive(ModelContext& context, SortFields order = {}, FieldConditions conditions = {})
{
    auto descriptor = FetchDescriptor<T>::where(std::move(conditions));
    descriptor.sortFields = std::move(order);
    auto found = context.fetchLive(descriptor);
    if (!found) {
        qCWarning(lcProductionQueries) << "Could not read" << T::entity().name() << ":" << found.error().message;
        return {};
    }
    return found.value();
}

}

ProductionQueries::ProductionQueries(ModelContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProductionQueries::onObjectsChanged);
    readSerializedItems();
    readProductionFields();
    readCustomers();
    readBusinessSettings();
}

void ProductionQueries::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBInventoryItem::entity())) {
        m_allItems.reset();
        readSerializedItems();
        Q_EMIT itemsChanged();
    }
    if (changes.touches(QBProductionField::entity())) {
        readProductionFields();
        Q_EMIT productionFieldsChanged();
    }
    if (changes.touches(QBCustomer::entity())) {
        readCustomers();
        Q_EMIT customersChanged();
    }
    if (changes.touches(QBBusinessSettings::entity())) {
        readBusinessSettings();
        Q_EMIT businessSettingsChanged();
    }
}

const QList<QBInventoryItem*>& ProductionQueries::allItems() const
{
    if (!m_allItems)
        m_allItems = readLive<QBInventoryItem>(m_context, {SortField::ascendingBy(QBInventoryItem::Name)});
    return *m_allItems;
}

void ProductionQueries::readSerializedItems()
{
    m_serializedItems = readLive<QBInventoryItem>(m_context, {SortField::ascendingBy(QBInventoryItem::Name)},
                                                  {FieldCondition::equal(QBInventoryItem::IsSerialized, true)});
}

void ProductionQueries::readProductionFields()
{
    m_productionFields =
        readLive<QBProductionField>(m_context, {SortField::ascendingBy(QBProductionField::SortOrder)});
}

void ProductionQueries::readCustomers()
{
    m_allCustomers = readLive<QBCustomer>(m_context, {SortField::ascendingBy(QBCustomer::LastName)});
}

void ProductionQueries::readBusinessSettings()
{
    m_allBusinessSettings = readLive<QBBusinessSettings>(m_context);
}
