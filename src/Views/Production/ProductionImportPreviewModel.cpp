#include "Views/Production/ProductionImportPreviewModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/LiveInNameOrder.h"

#include <algorithm>

ProductionImportPreviewModel::ProductionImportPreviewModel(ModelContext& context, ProductionImportGroups& groups,
                                                           ImportAction onImport, std::function<void()> onCancel,
                                                           QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_groups(groups)
    , m_onImport(std::move(onImport))
    , m_onCancel(std::move(onCancel))
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProductionImportPreviewModel::onObjectsChanged);
}

const QList<QBInventoryItem*>& ProductionImportPreviewModel::allItems() const
{
    if (!m_allItems)
        m_allItems = LiveInNameOrder::fetch<QBInventoryItem>(m_context);
    return *m_allItems;
}

const QList<QBCustomer*>& ProductionImportPreviewModel::allCustomers() const
{
    if (!m_allCustomers) {
        auto customers = m_context.fetchLive<QBCustomer>();
        m_allCustomers = customers ? std::move(customers).value() : QList<QBCustomer*>();
        NameOrder::sortByName(*m_allCustomers, &QBCustomer::lastName);
    }
    return *m_allCustomers;
}

bool ProductionImportPreviewModel::needsItemPicker() const
{
    return std::any_of(groups().cbegin(), groups().cend(),
                       [](const Group& group) { return group.needsMatch && group.candidateItems.isEmpty(); });
}

void ProductionImportPreviewModel::onObjectsChanged(const ChangeSet& changes)
{
    const bool items = changes.touches(QBInventoryItem::entity());
    const bool customers = changes.touches(QBCustomer::entity());
    if (items)
        m_allItems.reset();
    if (customers)
        m_allCustomers.reset();
    if (items || customers)
        Q_EMIT listsChanged();
}

QString ProductionImportPreviewModel::countLine() const
{
    const qsizetype worksheets = groups().size();
    qsizetype units = 0;
    for (const Group& group : groups())
        units += group.units.size();
    QString line;
    if (worksheets == 1)
        line = units == 1 ? tr("%1 worksheet, %2 unit found") : tr("%1 worksheet, %2 units found");
    else
        line = units == 1 ? tr("%1 worksheets, %2 unit found") : tr("%1 worksheets, %2 units found");
    return line.arg(worksheets).arg(units);
}

void ProductionImportPreviewModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchChanged();
}

QList<int> ProductionImportPreviewModel::filteredIndices(int groupIdx) const
{
    QList<int> indices;
    if (groupIdx < 0 || groupIdx >= groups().size())
        return indices;
    const QList<Unit>& units = groups()[groupIdx].units;
    // Not trimmed: a search of spaces looks for spaces.
    const QString needle = m_searchText.toLower();
    for (int i = 0; i < units.size(); ++i) {
        if (needle.isEmpty() || units[i].serialNumber.toLower().contains(needle))
            indices.append(i);
    }
    return indices;
}

int ProductionImportPreviewModel::totalSelected() const
{
    int count = 0;
    for (const Group& group : groups())
        count += int(std::count_if(group.units.cbegin(), group.units.cend(), [](const Unit& u) { return u.selected; }));
    return count;
}

bool ProductionImportPreviewModel::hasUnmatchedGroups() const
{
    return std::any_of(groups().cbegin(), groups().cend(),
                       [](const Group& group) { return group.needsMatch && !group.matchedItem; });
}

QString ProductionImportPreviewModel::importTitle() const
{
    const int count = totalSelected();
    return (count == 1 ? tr("Import %1 Unit") : tr("Import %1 Units")).arg(count);
}

bool ProductionImportPreviewModel::canImport() const
{
    return totalSelected() > 0 && !hasUnmatchedGroups();
}

void ProductionImportPreviewModel::importGroups()
{
    if (canImport() && m_onImport)
        m_onImport(groups());
}

void ProductionImportPreviewModel::cancel()
{
    if (m_onCancel)
        m_onCancel();
}

SerializedUnitStatus ProductionImportPreviewModel::statusOf(const Unit& unit)
{
    // Read as the import reads it; a text it cannot read shows as a new unit gets it.
    return SerializedUnitStatuses::fromText(unit.status).value_or(SerializedUnitStatus::Available);
}

QString ProductionImportPreviewModel::itemTitle(const QBInventoryItem& item)
{
    return QStringLiteral("%1 (%2)").arg(item.name(), item.sku());
}

bool ProductionImportPreviewModel::isSameItem(const QBInventoryItem* a, const QBInventoryItem* b)
{
    // The reader's items and the picker's live in different contexts.
    return a && b && a->persistentModelID() == b->persistentModelID();
}

void ProductionImportPreviewModel::toggleUnit(int groupIdx, int unitIdx)
{
    m_groups.editUnit(groupIdx, unitIdx, [](Unit& unit) { unit.selected = !unit.selected; });
}

bool ProductionImportPreviewModel::allSelected(int groupIdx, const QList<int>& indices) const
{
    return selectedCount(groupIdx, indices) == indices.size();
}

int ProductionImportPreviewModel::selectedCount(int groupIdx, const QList<int>& indices) const
{
    if (groupIdx < 0 || groupIdx >= groups().size())
        return 0;
    const QList<Unit>& units = groups()[groupIdx].units;
    return int(std::count_if(indices.cbegin(), indices.cend(), [&units](int i) {
        return i >= 0 && i < units.size() && units[i].selected;
    }));
}

void ProductionImportPreviewModel::toggleSelectAll(int groupIdx, const QList<int>& indices)
{
    const bool select = !allSelected(groupIdx, indices);
    for (int unitIdx : indices)
        m_groups.editUnit(groupIdx, unitIdx, [select](Unit& unit) { unit.selected = select; });
}

QBInventoryItem* ProductionImportPreviewModel::matchedItem(int groupIdx) const
{
    return groupIdx >= 0 && groupIdx < groups().size() ? groups()[groupIdx].matchedItem : nullptr;
}

void ProductionImportPreviewModel::setMatchedItem(int groupIdx, QBInventoryItem* item)
{
    if (!m_groups.editGroup(groupIdx, [item](Group& group) { group.matchedItem = item; }))
        return;
    m_groups.editGroup(groupIdx, [item](Group& group) { group.needsMatch = item == nullptr; });
    m_groups.editGroup(groupIdx, [item](Group& group) { group.needsSerialization = item && !item->isSerialized(); });
    if (item)
        m_groups.editGroup(groupIdx, [item](Group& group) { IntegrationService::markKnownSerials(group.units, item); });
}

void ProductionImportPreviewModel::openCreateItem(int groupIdx)
{
    m_createItemGroupIndex = groupIdx;
    setShowingCreateItem(true);
}

void ProductionImportPreviewModel::setShowingCreateItem(bool showing)
{
    if (showing == m_showingCreateItem)
        return;
    m_showingCreateItem = showing;
    Q_EMIT showingCreateItemChanged(showing);
}

InventoryFormArguments ProductionImportPreviewModel::createItemArguments()
{
    InventoryFormArguments arguments;
    arguments.onItemCreated = [this](QBInventoryItem* item) { itemCreated(item); };
    if (m_createItemGroupIndex >= 0 && m_createItemGroupIndex < groups().size())
        arguments.prefillName = groups()[m_createItemGroupIndex].worksheetName;
    arguments.prefillSerialized = true;
    arguments.prefillManufactured = true;
    return arguments;
}

void ProductionImportPreviewModel::itemCreated(QBInventoryItem* item)
{
    const int groupIdx = m_createItemGroupIndex;
    // A group that went away meanwhile takes nothing; the item stays created.
    if (m_groups.editGroup(groupIdx, [item](Group& group) { group.matchedItem = item; })) {
        m_groups.editGroup(groupIdx, [](Group& group) { group.needsMatch = false; });
        // The user may have switched serial tracking off in the form: the
        // import must then turn it on, or the units would not show.
        m_groups.editGroup(groupIdx, [item](Group& group) { group.needsSerialization = !item->isSerialized(); });
        m_groups.editGroup(groupIdx, [item](Group& group) { IntegrationService::markKnownSerials(group.units, item); });
    }
    setShowingCreateItem(false);
}

QBCustomer* ProductionImportPreviewModel::automaticMatch(const QString& customerName) const
{
    return IntegrationService::customerNamed(allCustomers(), customerName);
}

QBCustomer* ProductionImportPreviewModel::chosenCustomer(const Unit& unit) const
{
    if (!unit.resolvedCustomerId)
        return nullptr;
    const QList<QBCustomer*>& customers = allCustomers();
    const auto found = std::find_if(customers.cbegin(), customers.cend(), [&](const QBCustomer* customer) {
        return customer->persistentModelID() == *unit.resolvedCustomerId;
    });
    return found == customers.cend() ? nullptr : *found;
}

ProductionImportPreviewModel::CustomerResolution ProductionImportPreviewModel::resolution(const Unit& unit) const
{
    const bool automatic = automaticMatch(unit.customer.value_or(QString())) != nullptr;
    if (automatic && !unit.resolvedCustomerId && !unit.useCustomerAsText)
        return CustomerResolution::Matched;
    if (unit.useCustomerAsText)
        return CustomerResolution::AsText;
    if (chosenCustomer(unit))
        return CustomerResolution::Chosen;
    if (!automatic)
        return CustomerResolution::NoMatch;
    return CustomerResolution::Unresolved;
}

void ProductionImportPreviewModel::writeCustomerChoice(int groupIdx, int unitIdx,
                                                       std::optional<PersistentIdentifier> customer, bool asText)
{
    m_groups.editUnit(groupIdx, unitIdx, [&customer](Unit& unit) { unit.resolvedCustomerId = customer; });
    m_groups.editUnit(groupIdx, unitIdx, [asText](Unit& unit) { unit.useCustomerAsText = asText; });
}

void ProductionImportPreviewModel::chooseAutomaticCustomer(int groupIdx, int unitIdx)
{
    writeCustomerChoice(groupIdx, unitIdx, std::nullopt, false);
}

void ProductionImportPreviewModel::chooseCustomer(int groupIdx, int unitIdx, const QBCustomer& customer)
{
    writeCustomerChoice(groupIdx, unitIdx, customer.persistentModelID(), false);
}

void ProductionImportPreviewModel::keepCustomerAsText(int groupIdx, int unitIdx)
{
    writeCustomerChoice(groupIdx, unitIdx, std::nullopt, true);
}
