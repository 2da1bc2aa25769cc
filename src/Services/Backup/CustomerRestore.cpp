/*
 * Replaces the stored customers with those of a file while keeping other records linked to them.
 * It reads a key for each old customer, notes which work orders, serialized units and production
 * orders point at one, removes the old customers, inserts the new ones and links the noted records
 * again by key. The notes must be taken before the removal, which clears the links they are read
 * from. A failed step returns at once and leaves the undoing to the caller.
 */
#include "Services/Backup/CustomerRestore.h"

#include "Models/QBCustomer.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/CustomerIdentityKey.h"
#include "Services/Backup/LinksAcrossRestore.h"
#include "Services/Backup/StoredRecordIndex.h"

namespace {

// What a record linked to a customer remembers of it across the restore.
struct RemovedCustomerKey {
    // Absent for a customer without one, which can then be found again by identity alone.
    std::optional<QString> serverId;
    QString identity;
};

using CustomerLinks = LinksAcrossRestore<RemovedCustomerKey>;

Result<QHash<qint64, RemovedCustomerKey>> storedCustomerKeys(ModelContext& context)
{
    // The numbers used below are places in this list of columns: 0 is the server id, 1 and 2 the
    // names, 3 the e-mail. Changing the list means changing them too.
    return CustomerLinks::keysOf<QBCustomer>(
        context, {QBCustomer::ServerId, QBCustomer::FirstName, QBCustomer::LastName, QBCustomer::Email},
        [](const ValueRows& rows, qsizetype row) {
            const auto optionalText = [&](qsizetype column) -> std::optional<QString> {
                // Absent must stay apart from empty, since the identity differs: Ann Lee without
                // an e-mail gives 3:Ann3:Lee, with an empty one 3:Ann3:Lee@.
                if (rows.isAbsent(row, column))
                    return std::nullopt;
                return rows.get<QString>(row, column);
            };
            return RemovedCustomerKey{optionalText(0), CustomerIdentityKey::of(rows.get<QString>(row, 1),
                                                                                rows.get<QString>(row, 2),
                                                                                optionalText(3))};
        });
}

}

CustomerRestore::CustomerRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_progress(std::move(progress))
{
}

Result<void> CustomerRestore::run(const CustomerBackupFile& file, const RestoreLists& lists)
{
    lists.readAhead({&file.customers});
    const Result<QHash<qint64, RemovedCustomerKey>> oldCustomers = storedCustomerKeys(m_context);
    if (!oldCustomers)
        return oldCustomers.error();
    auto workOrders = CustomerLinks::note<QBWorkOrder>(m_context, QBWorkOrder::Customer, oldCustomers.value());
    if (!workOrders)
        return workOrders.error();
    auto units = CustomerLinks::note<QBSerializedUnit>(m_context, QBSerializedUnit::Customer, oldCustomers.value());
    if (!units)
        return units.error();
    auto orders = CustomerLinks::note<QBProductionOrder>(m_context, QBProductionOrder::Customer, oldCustomers.value());
    if (!orders)
        return orders.error();

    if (auto removed = m_context.removeAll<QBCustomer>(); !removed)
        return removed;

    RestoreProgress progress(m_progress, lists.count(file.customers));
    QList<QBCustomer*> restored;
    QList<QBCustomer*> restoredWithServerId;
    restored.reserve(lists.count(file.customers));
    auto made = lists.forEach(file.customers, [&](const CustomerDTO& form, qsizetype) {
        QBCustomer* customer = m_context.insert(form.toModel());
        restored.append(customer);
        // Kept in a list of its own because the index below dereferences the server id of every
        // customer it is given.
        if (customer->serverId())
            restoredWithServerId.append(customer);
        progress.advance();
    });
    if (!made)
        return made;

    const StoredRecordIndex<QBCustomer> byServerId(restoredWithServerId,
                                                   [](const QBCustomer& customer) { return *customer.serverId(); });
    const StoredRecordIndex<QBCustomer> byIdentity(restored, [](const QBCustomer& customer) {
        return CustomerIdentityKey::of(customer);
    });
    const auto restoredCustomer = [&](const RemovedCustomerKey& key) -> PersistentModel* {
        // The server id decides first, so a customer renamed since the backup is still found by
        // it. The identity is tried when the old customer had no server id or no restored one
        // carries it; if that fails too, the answer is null.
        QBCustomer* sameServerRecord = key.serverId ? byServerId.find(*key.serverId) : nullptr;
        return sameServerRecord ? sameServerRecord : byIdentity.find(key.identity);
    };
    workOrders.value().relink(m_context, restoredCustomer);
    units.value().relink(m_context, restoredCustomer);
    orders.value().relink(m_context, restoredCustomer);
    progress.finish();
    return {};
}
