#include "Models/QBCustomer.h"

#include "Models/QBProductionOrder.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/UserInput.h"

#include <algorithm>

const EntityDescriptor& QBCustomer::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBCustomer"),
                      [] { return std::unique_ptr<PersistentModel>(new QBCustomer(LoadTag{})); })
            .changeTrackingFields(ServerId, false)
            .optional(SyncSnapshot, QStringLiteral("syncSnapshot"), FieldKind::Text)
            .field(FirstName, QStringLiteral("firstName"), FieldKind::Text)
            .earlierName(QStringLiteral("name"))
            .field(LastName, QStringLiteral("lastName"), FieldKind::Text, FieldDefault::of(QString()))
            .optional(Email, QStringLiteral("email"), FieldKind::Text)
            .optional(Phone, QStringLiteral("phone"), FieldKind::Text)
            .optional(Company, QStringLiteral("company"), FieldKind::Text)
            .optional(Address, QStringLiteral("address"), FieldKind::Text)
            .optional(Notes, QStringLiteral("notes"), FieldKind::Text)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .list(QStringLiteral("workOrders"), &QBWorkOrder::entity, QStringLiteral("customer"),
                  DeleteRule::Nullify)
            .list(QStringLiteral("serializedUnits"), &QBSerializedUnit::entity, QStringLiteral("customer"),
                  DeleteRule::Nullify)
            .list(QStringLiteral("productionOrders"), &QBProductionOrder::entity,
                  QStringLiteral("customer"), DeleteRule::Nullify)
            .syncable()
            .build();
    return descriptor;
}

QBCustomer::QBCustomer(const QString& firstName, const QString& lastName)
    : SyncableModel(entity(), Construction::Create)
{
    setFirstName(firstName);
    setLastName(lastName);
    stampCreationTimes();
}

QList<QBWorkOrder*> QBCustomer::workOrders() const
{
    return list<QBWorkOrder>(WorkOrders);
}

QString QBCustomer::fullName() const
{
    return fullName(firstName(), lastName());
}

QString QBCustomer::displayLabel() const
{
    return displayLabel(fullName(), company());
}

QString QBCustomer::fullName(const QString& firstName, const QString& lastName)
{
    return UserInput::trimmed(QString(firstName + u' ' + lastName));
}

QString QBCustomer::displayLabel(const QString& fullName, const std::optional<QString>& company)
{
    if (!company || company->isEmpty())
        return fullName;
    return fullName + u" (" + *company + u')';
}

int QBCustomer::workOrderCount() const
{
    const QList<QBWorkOrder*> orders = workOrders();
    return int(std::count_if(orders.cbegin(), orders.cend(), [](const QBWorkOrder* order) {
        return order->syncStatus() != SyncStatus::Deleted;
    }));
}

QList<QBSerializedUnit*> QBCustomer::serializedUnits() const
{
    return list<QBSerializedUnit>(SerializedUnits);
}

QList<QBProductionOrder*> QBCustomer::productionOrders() const
{
    return list<QBProductionOrder>(ProductionOrders);
}
