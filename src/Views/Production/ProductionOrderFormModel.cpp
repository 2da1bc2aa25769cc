#include "Views/Production/ProductionOrderFormModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Platform/Clock.h"
#include "Platform/UserInput.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/ToastManager.h"

#include <algorithm>

namespace {

const QString kPending = QStringLiteral("Pending");

QBProgressTag* tagNamed(const QList<QBProgressTag*>& tags, const QString& name)
{
    const auto found = std::find_if(tags.cbegin(), tags.cend(), [&](const QBProgressTag* tag) {
        return tag->name() == name;
    });
    return found == tags.cend() ? nullptr : *found;
}

}

ProductionOrderFormModel::ProductionOrderFormModel(ModelContext& context, ProductionOrderFormMode mode,
                                                   ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_mode(mode)
    , m_toasts(toasts)
    , m_dateOrdered(Clock::now())
    , m_dateDue(m_dateOrdered)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProductionOrderFormModel::onObjectsChanged);
    readItems();
    readCustomers();
    readTags();
}

void ProductionOrderFormModel::onObjectsChanged(const ChangeSet& changes)
{
    const bool items = changes.touches(QBInventoryItem::entity());
    const bool customers = changes.touches(QBCustomer::entity());
    const bool tags = changes.touches(QBProgressTag::entity());
    if (items)
        readItems();
    if (customers)
        readCustomers();
    if (tags)
        readTags();
    if (items || customers || tags)
        Q_EMIT choicesChanged();
}

void ProductionOrderFormModel::readItems()
{
    // Only the manufactured ones are ever offered: the shop's whole catalog
    // stays in the store.
    m_manufacturedItems = LiveQuery::read<QBInventoryItem>(
        m_context, {SortField::ascendingBy(QBInventoryItem::Name)},
        {FieldCondition::equal(QBInventoryItem::IsManufactured, true)});
}

void ProductionOrderFormModel::readCustomers()
{
    m_allCustomers = LiveQuery::read<QBCustomer>(m_context, {SortField::ascendingBy(QBCustomer::FirstName)});
}

void ProductionOrderFormModel::readTags()
{
    m_progressTags = LiveQuery::read<QBProgressTag>(m_context, {SortField::ascendingBy(QBProgressTag::Name)});
}

QList<QBCustomer*> ProductionOrderFormModel::filteredCustomers() const
{
    if (m_customerSearch.isEmpty())
        return m_allCustomers;
    // Not trimmed: a trailing space looks for names holding that space.
    const QString query = m_customerSearch.toLower();
    QList<QBCustomer*> found;
    for (QBCustomer* customer : m_allCustomers) {
        if (customer->fullName().toLower().contains(query)
            || customer->company().value_or(QString()).toLower().contains(query)) {
            found.append(customer);
        }
    }
    return found;
}

void ProductionOrderFormModel::prepare()
{
    if (QBProductionOrder* order = m_mode.order()) {
        loadExisting(*order);
        return;
    }
    const Result<QString> next = QBProductionOrder::nextOrderNumber(m_context);
    if (next) {
        m_orderNumber = next.value();
        m_numberingError.reset();
    } else {
        m_orderNumber.clear();
        m_numberingError = tr("The next order number could not be read: %1").arg(next.error().message);
    }
    m_statusTag = tagNamed(m_progressTags, kPending);
    Q_EMIT stateChanged();
    Q_EMIT validityChanged();
}

void ProductionOrderFormModel::loadExisting(QBProductionOrder& order)
{
    m_orderNumber = order.orderNumber();
    m_orderType = order.orderType();
    m_selectedCustomer = order.customer();
    m_customerName = order.customerName().value_or(QString());
    m_statusTag = tagNamed(m_progressTags, order.statusRaw());
    m_dateOrdered = order.dateOrdered().value_or(order.dateSubmitted());
    m_dateOrderedNow = false;
    m_isTBD = order.isTBD();
    if (const auto due = order.dateDue())
        m_dateDue = *due;
    m_notes = order.notes().value_or(QString());
    m_lineItems.clear();
    for (const QBProductionOrderItem* line : order.items()) {
        if (line->syncStatus() != SyncStatus::Deleted)
            m_lineItems.append({QUuid::createUuid(), line->inventoryItem(), line->quantity()});
    }
    Q_EMIT stateChanged();
    Q_EMIT linesChanged();
    Q_EMIT validityChanged();
}

void ProductionOrderFormModel::setOrderType(ProductionOrderType type)
{
    if (type == m_orderType)
        return;
    m_orderType = type;
    Q_EMIT stateChanged();
}

void ProductionOrderFormModel::setSelectedCustomer(QBCustomer* customer)
{
    m_selectedCustomer = customer;
}

void ProductionOrderFormModel::setCustomerSearch(const QString& text)
{
    if (text == m_customerSearch)
        return;
    m_customerSearch = text;
    Q_EMIT customerSearchChanged();
}

void ProductionOrderFormModel::setDateOrderedNow(bool now)
{
    if (now == m_dateOrderedNow)
        return;
    m_dateOrderedNow = now;
    Q_EMIT stateChanged();
}

void ProductionOrderFormModel::setIsTBD(bool toBeDecided)
{
    if (toBeDecided == m_isTBD)
        return;
    m_isTBD = toBeDecided;
    Q_EMIT stateChanged();
}

void ProductionOrderFormModel::addLine()
{
    m_lineItems.append(LineItemEntry{});
    Q_EMIT linesChanged();
    Q_EMIT validityChanged();
}

void ProductionOrderFormModel::removeLines(QList<int> positions)
{
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const int position : positions) {
        if (position >= 0 && position < m_lineItems.size())
            m_lineItems.removeAt(position);
    }
    Q_EMIT linesChanged();
    Q_EMIT validityChanged();
}

void ProductionOrderFormModel::setLineItem(int position, QBInventoryItem* item)
{
    if (position < 0 || position >= m_lineItems.size())
        return;
    m_lineItems[position].item = item;
    Q_EMIT validityChanged();
}

void ProductionOrderFormModel::setLineQuantity(int position, qint64 quantity)
{
    if (position < 0 || position >= m_lineItems.size())
        return;
    m_lineItems[position].quantity = quantity;
    Q_EMIT validityChanged();
}

bool ProductionOrderFormModel::isValid() const
{
    return !m_lineItems.isEmpty() && std::all_of(m_lineItems.cbegin(), m_lineItems.cend(), [](const LineItemEntry& e) {
        return e.item && e.quantity > 0;
    });
}

bool ProductionOrderFormModel::canSave() const
{
    return isValid() && !(m_mode.isAdd() && m_numberingError);
}

bool ProductionOrderFormModel::save()
{
    if (!canSave())
        return false;
    const bool forCustomer = m_orderType == ProductionOrderType::Customer;
    const auto write = [&](QBProductionOrder& order) {
        order.setOrderTypeRaw(
            kProductionOrderTypes.raw(forCustomer ? ProductionOrderType::Customer : ProductionOrderType::Stock));
        order.setCustomer(forCustomer ? m_selectedCustomer : nullptr);
        order.setCustomerName(forCustomer && !m_customerName.isEmpty() ? std::optional(m_customerName)
                                                                      : std::nullopt);
        order.setStatusRaw(m_statusTag ? m_statusTag->name() : kPending);
        order.setDateOrdered(m_dateOrderedNow ? Clock::now() : m_dateOrdered);
        order.setIsTBD(m_isTBD);
        order.setDateDue(m_isTBD ? std::nullopt : std::optional(m_dateDue));
        order.setNotes(m_notes.isEmpty() ? std::nullopt : std::optional(m_notes));
    };
    const auto insertLines = [&](QBProductionOrder& order, QList<PersistentModel*>& inserted) {
        for (const LineItemEntry& entry : std::as_const(m_lineItems)) {
            if (!entry.item)
                continue;
            auto* line = m_context.create<QBProductionOrderItem>(entry.quantity);
            line->setInventoryItem(entry.item);
            line->setProductionOrder(&order);
            inserted.append(line);
        }
    };

    QList<PersistentModel*> inserted;
    if (m_mode.isAdd()) {
        auto* order = m_context.create<QBProductionOrder>(m_orderNumber);
        write(*order);
        insertLines(*order, inserted);
        inserted.append(order);
        if (!SaveFeedback::save(m_context, inserted, {}, m_toasts))
            return false;
        m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Order created")),
                      QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    } else {
        QBProductionOrder& order = *m_mode.order();
        const QList<QBProductionOrderItem*> previousLines = order.items();
        QList<PersistentModel*> touched{&order};
        touched.append({previousLines.cbegin(), previousLines.cend()});
        const RecordSnapshot before(touched);
        write(order);
        for (QBProductionOrderItem* line : previousLines)
            line->markDeleted();
        insertLines(order, inserted);
        order.markModified();
        if (!SaveFeedback::save(m_context, inserted, before.restorer(), m_toasts))
            return false;
        m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Order updated")),
                      QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    }
    Q_EMIT dismissRequested();
    return true;
}

void ProductionOrderFormModel::setShowingNewCustomer(bool showing)
{
    if (showing == m_showingNewCustomer)
        return;
    m_showingNewCustomer = showing;
    Q_EMIT newCustomerChanged();
}

void ProductionOrderFormModel::setNewCustomerFirst(const QString& name)
{
    if (name == m_newCustomerFirst)
        return;
    m_newCustomerFirst = name;
    Q_EMIT newCustomerChanged();
}

bool ProductionOrderFormModel::canAddCustomer() const
{
    return !UserInput::isBlank(m_newCustomerFirst);
}

bool ProductionOrderFormModel::addCustomer()
{
    if (!canAddCustomer())
        return false;
    auto* customer = m_context.create<QBCustomer>(UserInput::trimmed(m_newCustomerFirst),
                                                  UserInput::trimmed(m_newCustomerLast));
    if (!SaveFeedback::save(m_context, {customer}, {}, m_toasts))
        return false;
    // Read now, not on the next announcement, so the picker can show the new customer selected.
    readCustomers();
    m_selectedCustomer = customer;
    m_customerSearch.clear();
    m_newCustomerFirst.clear();
    m_newCustomerLast.clear();
    m_showingNewCustomer = false;
    Q_EMIT choicesChanged();
    Q_EMIT stateChanged();
    Q_EMIT newCustomerChanged();
    return true;
}
