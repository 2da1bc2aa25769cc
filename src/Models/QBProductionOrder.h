#pragma once

#include "Models/ProductionOrderType.h"
#include "Models/SyncableModel.h"
#include "Platform/Result.h"

class ModelContext;
class QBCustomer;
class QBProductionOrderItem;

// An order to build manufactured items, for stock or for a customer. Its
// status is the name of one of the user's progress tags, held as text, so
// renaming or deleting a tag leaves existing orders as they are.
class QBProductionOrder : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        OrderNumber,
        OrderTypeRaw,
        StatusRaw,
        CustomerName,
        Notes,
        DateSubmitted,
        DateOrdered,
        DateDue,
        IsTBD,
        CreatedAt,
        UpdatedAt,
        Customer,
    };
    enum List { Items };

    static const EntityDescriptor& entity();
    explicit QBProductionOrder(const QString& orderNumber);
    explicit QBProductionOrder(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // "PO-" and the highest number among every stored order, soft-deleted
    // ones included, plus one, at least four digits wide. Reads only: two
    // callers asking before either saves get the same number. When the
    // orders cannot be read it fails rather than start again at PO-0001,
    // which would repeat a number already given.
    static Result<QString> nextOrderNumber(ModelContext& context);

    QString orderNumber() const { return text(OrderNumber); }
    void setOrderNumber(const QString& number) { setValue(OrderNumber, number); }
    QString orderTypeRaw() const { return text(OrderTypeRaw); }
    void setOrderTypeRaw(const QString& raw) { setValue(OrderTypeRaw, raw); }
    // Any stored text other than the two raw values reads as stock.
    ProductionOrderType orderType() const;
    // The name of a progress tag; "Pending" for a new order.
    QString statusRaw() const { return text(StatusRaw); }
    void setStatusRaw(const QString& tagName) { setValue(StatusRaw, tagName); }
    // Typed for the order when no customer record is linked.
    std::optional<QString> customerName() const { return optionalText(CustomerName); }
    void setCustomerName(const std::optional<QString>& name) { setValue(CustomerName, optionalValue(name)); }
    std::optional<QString> notes() const { return optionalText(Notes); }
    void setNotes(const std::optional<QString>& notes) { setValue(Notes, optionalValue(notes)); }
    QDateTime dateSubmitted() const { return time(DateSubmitted); }
    void setDateSubmitted(const QDateTime& when) { setValue(DateSubmitted, when); }
    std::optional<QDateTime> dateOrdered() const { return optionalTime(DateOrdered); }
    void setDateOrdered(const std::optional<QDateTime>& when) { setValue(DateOrdered, optionalValue(when)); }
    std::optional<QDateTime> dateDue() const { return optionalTime(DateDue); }
    void setDateDue(const std::optional<QDateTime>& when) { setValue(DateDue, optionalValue(when)); }
    // While set, screens show the due date as to be determined.
    bool isTBD() const { return flag(IsTBD); }
    void setIsTBD(bool toBeDetermined) { setValue(IsTBD, toBeDetermined); }

    QBCustomer* customer() const;
    void setCustomer(QBCustomer* customer);
    QList<QBProductionOrderItem*> items() const;

    // The linked customer's display label, else the typed name, else empty.
    QString displayCustomer() const;
    // Quantities of the lines not marked deleted; held at the 64-bit limits
    // rather than wrapping.
    qint64 itemCount() const;
};
