#include "Views/Production/ProductionQueries.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/LiveQuery.h"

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
        m_allItems = LiveQuery::read<QBInventoryItem>(m_context, {SortField::ascendingBy(QBInventoryItem::Name)});
    return *m_allItems;
}

void ProductionQueries::readSerializedItems()
{
    m_serializedItems = LiveQuery::read<QBInventoryItem>(m_context, {SortField::ascendingBy(QBInventoryItem::Name)},
                                                  {FieldCondition::equal(QBInventoryItem::IsSerialized, true)});
}

void ProductionQueries::readProductionFields()
{
    m_productionFields =
        LiveQuery::read<QBProductionField>(m_context, {SortField::ascendingBy(QBProductionField::SortOrder)});
}

void ProductionQueries::readCustomers()
{
    m_allCustomers = LiveQuery::read<QBCustomer>(m_context, {SortField::ascendingBy(QBCustomer::LastName)});
}

void ProductionQueries::readBusinessSettings()
{
    m_allBusinessSettings = LiveQuery::read<QBBusinessSettings>(m_context);
}
