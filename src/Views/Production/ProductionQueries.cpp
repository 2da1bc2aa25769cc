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
QList<T*> readLive(ModelContext& context, SortFields order = {})
{
    FetchDescriptor<T> descriptor;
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
    readItems();
    readProductionFields();
    readCustomers();
    readBusinessSettings();
}

void ProductionQueries::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBInventoryItem::entity())) {
        readItems();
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

void ProductionQueries::readItems()
{
    m_allItems = readLive<QBInventoryItem>(m_context, {SortField::ascendingBy(QBInventoryItem::Name)});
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
