/*
 * Stores production orders, works out the next order number, and derives the customer text and
 * item total shown for an order. nextOrderNumber scans the stored orders, using numberIn to pick
 * out those that carry a number, and yields the text the constructor takes. The descriptor gives a
 * new order its remaining starting values and ties the lines to it. displayCustomer and itemCount
 * keep no result: they follow the links again on each call.
 */
#include "Models/QBProductionOrder.h"

#include "Models/QBCustomer.h"
#include "Models/QBProductionOrderItem.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/ModelContext.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace {

// An optional single sign and one or more ASCII digits, nothing else, within
// 64 bits; anything else holds no order number.
std::optional<qint64> numberIn(QStringView text)
{
    // The sign is dropped only for the digit check; the conversion below reads the whole text. So
    // "+7" gives 7 and "-7" gives -7, while "", "+" and "+-7" give none.
    QStringView digits = text;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.sliced(1);
    // Checked before converting because toLongLong alone would also accept surrounding spaces.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

}

const EntityDescriptor& QBProductionOrder::entity()
{
    // The customer and line descriptors are passed as functions, not called. The line's descriptor
    // refers back to this one, so calling it here would re-enter this initialization. Cascade
    // means that deleting an order deletes its lines.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBProductionOrder"),
                      [] { return std::unique_ptr<PersistentModel>(new QBProductionOrder(LoadTag{})); })
            .changeTrackingFields(ServerId, false)
            .field(OrderNumber, QStringLiteral("orderNumber"), FieldKind::Text)
            .field(OrderTypeRaw, QStringLiteral("orderTypeRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("stock")))
            .field(StatusRaw, QStringLiteral("statusRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("Pending")))
            .optional(CustomerName, QStringLiteral("customerName"), FieldKind::Text)
            .optional(Notes, QStringLiteral("notes"), FieldKind::Text)
            .field(DateSubmitted, QStringLiteral("dateSubmitted"), FieldKind::Time)
            .optional(DateOrdered, QStringLiteral("dateOrdered"), FieldKind::Time)
            .optional(DateDue, QStringLiteral("dateDue"), FieldKind::Time)
            .field(IsTBD, QStringLiteral("isTBD"), FieldKind::Flag, FieldDefault::of(true))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(Customer, QStringLiteral("customer"), &QBCustomer::entity)
            .list(QStringLiteral("items"), &QBProductionOrderItem::entity, QStringLiteral("productionOrder"),
                  DeleteRule::Cascade)
            .syncable()
            .build();
    return descriptor;
}

QBProductionOrder::QBProductionOrder(const QString& orderNumber) : SyncableModel(entity(), Construction::Create)
{
    // The number is not compared with those of other orders. Type, status and the to-be-determined
    // flag come from the descriptor's defaults: stock, Pending and true.
    setOrderNumber(orderNumber);
    setDateSubmitted(Clock::now());
    stampCreationTimes();
}

Result<QString> QBProductionOrder::nextOrderNumber(ModelContext& context)
{
    const Result<QList<QBProductionOrder*>> orders = context.fetch<QBProductionOrder>();
    if (!orders)
        return orders.error();
    // Starting from 0 makes an empty store yield PO-0001 and keeps negative numbers from counting.
    qint64 highest = 0;
    for (const QBProductionOrder* order : orders.value()) {
        QString remainder = order->orderNumber();
        // A number without the prefix counts too. With "PO-0041", "57" and "PO-12-A" stored, the
        // remainders are 0041, 57 and 12-A; the last holds no number, so the result is PO-0058.
        remainder.remove(QStringLiteral("PO-"));
        if (const std::optional<qint64> number = numberIn(remainder))
            highest = std::max(highest, *number);
    }
    // Unsigned, so the order after the largest 64-bit number is still written.
    const quint64 next = quint64(highest) + 1;
    // Four is a minimum width: after 9999 comes PO-10000.
    return QString(u"PO-" + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0')));
}

ProductionOrderType QBProductionOrder::orderType() const
{
    return kProductionOrderTypes.readOr(orderTypeRaw(), ProductionOrderType::Stock);
}

QBCustomer* QBProductionOrder::customer() const
{
    return link<QBCustomer>(Customer);
}

void QBProductionOrder::setCustomer(QBCustomer* customer)
{
    setLinkedObject(Customer, customer);
}

QList<QBProductionOrderItem*> QBProductionOrder::items() const
{
    return list<QBProductionOrderItem>(Items);
}

QString QBProductionOrder::displayCustomer() const
{
    // A linked customer wins even if its label is empty; the typed name is read only when there is
    // no link.
    if (const QBCustomer* linked = customer())
        return linked->displayLabel();
    return customerName().value_or(QString());
}

qint64 QBProductionOrder::itemCount() const
{
    qint64 count = 0;
    for (const QBProductionOrderItem* line : items()) {
        if (line->syncStatus() == SyncStatus::Deleted)
            continue;
        qint64 sum = 0;
        // A sum overflows only when both numbers have the same sign, so the sign of the quantity
        // tells which limit was passed. A count 2 below the maximum plus a line of 5 is held at
        // the maximum, and a later negative line still lowers it from there.
        if (qAddOverflow(count, line->quantity(), &sum)) {
            sum = line->quantity() > 0 ? std::numeric_limits<qint64>::max()
                                       : std::numeric_limits<qint64>::min();
        }
        count = sum;
    }
    return count;
}
