#include "Views/Production/ProductionScreenModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Clock.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Printing/PrintService.h"
#include "Views/Production/BulkUnitEdit.h"
#include "Views/Production/UnitActions.h"
#include "Views/Production/UnitQuickAdd.h"
#include "Views/Shared/PrintFeedback.h"
#include "Views/Shared/ToastManager.h"

ProductionScreenModel::ProductionScreenModel(ModelContext& context, IntegrationService& integrations,
                                             ToastManager& toasts, PrintQueueService& printQueue, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_integrations(integrations)
    , m_toasts(toasts)
    , m_printQueue(printQueue)
    , m_queries(new ProductionQueries(context, this))
    , m_quickAdder(new UnitQuickAdd(*this, printQueue, this))
    , m_unitActions(std::make_unique<UnitActions>(*this, printQueue))
    , m_bulkEditor(new BulkUnitEdit(*this, this))
    , m_productionImport(new ProductionImportLauncher(toasts, ProductionImportCalls::over(integrations), this))
{
    m_quickAdd.date = Clock::now();
    readSerializedItems();
    connect(m_queries, &ProductionQueries::itemsChanged, this, &ProductionScreenModel::onItemsChanged);
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProductionScreenModel::onObjectsChanged);
    connect(&m_integrations, &IntegrationService::connectionsChanged, this,
            &ProductionScreenModel::importAvailabilityChanged);
    connect(m_productionImport, &ProductionImportLauncher::loadingChanged, this,
            &ProductionScreenModel::importAvailabilityChanged);
    connect(m_productionImport, &ProductionImportLauncher::previewReady, this,
            [this] { setShowing(Sheet::ProductionImport, true); });
}

ProductionScreenModel::~ProductionScreenModel() = default;

void ProductionScreenModel::setActiveTab(ProductionTab tab)
{
    if (tab == m_activeTab)
        return;
    m_activeTab = tab;
    Q_EMIT activeTabChanged();
}

void ProductionScreenModel::onItemsChanged()
{
    readSerializedItems();
    Q_EMIT serializedItemsChanged();
}

void ProductionScreenModel::readSerializedItems()
{
    m_serializedItems = m_queries->serializedItems();
    // The picker reads as people expect names listed ("Board 2" before "Board 10").
    NameOrder::sortByName(m_serializedItems, &QBInventoryItem::name);
}

void ProductionScreenModel::onObjectsChanged(const ChangeSet& changes)
{
    // Units show their item's SKU and name and their customer's full name.
    if (changes.touches(QBSerializedUnit::entity()) || changes.touches(QBInventoryItem::entity())
        || changes.touches(QBCustomer::entity()))
        reloadUnits();
}

QBInventoryItem* ProductionScreenModel::selectedItem() const
{
    return m_selectedItem ? static_cast<QBInventoryItem*>(m_context.object(*m_selectedItem)) : nullptr;
}

void ProductionScreenModel::setSelectedItem(QBInventoryItem* item)
{
    std::optional<PersistentIdentifier> id;
    if (item)
        id = item->persistentModelID();
    if (id == m_selectedItem)
        return;
    m_selectedItem = id;
    m_selection.setSelectedUnit(std::nullopt);
    Q_EMIT selectedItemChanged();
    reloadUnits();
    Q_EMIT selectionChanged();
}

void ProductionScreenModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT filterChanged();
    refilter();
}

void ProductionScreenModel::setStatusFilter(std::optional<SerializedUnitStatus> status)
{
    if (status == m_statusFilter)
        return;
    m_statusFilter = status;
    Q_EMIT filterChanged();
    refilter();
}

void ProductionScreenModel::setSortField(ProductionSortField field)
{
    if (field == m_sortField)
        return;
    m_sortField = field;
    Q_EMIT filterChanged();
    m_unitList.sort(m_sortField, m_sortAscending);
    refilter();
}

void ProductionScreenModel::setSortAscending(bool ascending)
{
    if (ascending == m_sortAscending)
        return;
    m_sortAscending = ascending;
    Q_EMIT filterChanged();
    m_unitList.sort(m_sortField, m_sortAscending);
    refilter();
}

void ProductionScreenModel::reloadUnits()
{
    m_unitList.reload(selectedItem(), m_sortField, m_sortAscending);
    refilter();
}

void ProductionScreenModel::refilter()
{
    m_units = m_unitList.filtered(m_searchText, m_statusFilter);
    Q_EMIT unitsChanged();
}

QBSerializedUnit* ProductionScreenModel::selectedUnit() const
{
    const std::optional<PersistentIdentifier>& id = m_selection.selectedUnit();
    return id ? static_cast<QBSerializedUnit*>(m_context.object(*id)) : nullptr;
}

bool ProductionScreenModel::isSelected(const QBSerializedUnit* unit) const
{
    return m_selection.selectedUnits().contains(unit->persistentModelID());
}

bool ProductionScreenModel::isSingleSelection(const QBSerializedUnit* unit) const
{
    return m_selection.selectedUnit() == unit->persistentModelID();
}

void ProductionScreenModel::clickRow(QBSerializedUnit* unit, Qt::KeyboardModifiers modifiers)
{
    m_selection.clickRow(unit->persistentModelID(), modifiers.testFlag(Qt::ShiftModifier),
                         modifiers.testFlag(Qt::ControlModifier), m_units);
    Q_EMIT selectionChanged();
}

void ProductionScreenModel::toggleMultiSelect(QBSerializedUnit* unit)
{
    m_selection.toggleMultiSelect(unit->persistentModelID());
    Q_EMIT selectionChanged();
}

void ProductionScreenModel::shiftSelect(const PersistentIdentifier& from, const PersistentIdentifier& to)
{
    m_selection.shiftSelect(from, to, m_units);
    Q_EMIT selectionChanged();
}

bool ProductionScreenModel::allUnitsSelected() const
{
    return UnitSelection::allSelected(m_selection.selectedUnits().size(), m_units.size());
}

void ProductionScreenModel::toggleSelectAll()
{
    m_selection.toggleSelectAll(m_units);
    Q_EMIT selectionChanged();
}

QList<QBSerializedUnit*> ProductionScreenModel::listedSelection() const
{
    QList<QBSerializedUnit*> listed;
    for (QBSerializedUnit* unit : m_units) {
        if (isSelected(unit))
            listed.append(unit);
    }
    return listed;
}

void ProductionScreenModel::clearSelectedUnits()
{
    m_selection.clearSelectedUnits();
    Q_EMIT selectionChanged();
}

void ProductionScreenModel::clearSelectedUnit()
{
    m_selection.setSelectedUnit(std::nullopt);
    Q_EMIT selectionChanged();
}

void ProductionScreenModel::setQuickAddExpanded(bool expanded)
{
    if (expanded == m_quickAddExpanded)
        return;
    m_quickAddExpanded = expanded;
    Q_EMIT quickAddExpandedChanged();
}

void ProductionScreenModel::setShowing(Sheet sheet, bool showing)
{
    if (showing == isShowing(sheet))
        return;
    if (showing)
        m_sheets.insert(sheet);
    else
        m_sheets.remove(sheet);
    Q_EMIT sheetChanged(sheet, showing);
}

bool ProductionScreenModel::googleConnected() const
{
    return m_integrations.googleConnected();
}

void ProductionScreenModel::loadProductionImport()
{
    if (googleConnected())
        m_productionImport->loadProductionImport();
}

void ProductionScreenModel::printReport() const
{
    const QBInventoryItem* item = selectedItem();
    const QString itemName = item ? item->name() : QStringLiteral("All");
    PrintFeedback::print(PrintService::productionReportHTML(filteredAndSortedUnits(), itemName),
                         QStringLiteral("Production Report"), m_toasts);
}
