#include "Services/EmailService.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"

#include <QRegularExpression>

EmailService& EmailService::shared()
{
    static EmailService service;
    return service;
}

std::optional<QString> EmailService::recipient(const QBWorkOrder& workOrder)
{
    if (const auto own = workOrder.customerEmail())
        return own;
    if (const QBCustomer* customer = workOrder.customer())
        return customer->email();
    return std::nullopt;
}

bool EmailService::canEmail(const QBWorkOrder& workOrder)
{
    const auto address = recipient(workOrder);
    return address && !address->isEmpty();
}

bool EmailService::isValidAddress(const QString& address)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)"));
    return pattern.match(address).hasMatch();
}

QString EmailService::invalidAddressMessage()
{
    return QStringLiteral("Invalid email address");
}

QString EmailService::notAvailableMessage()
{
    return QStringLiteral("Sending e-mail is not available yet.");
}

QCoro::Task<EmailResult> EmailService::sendEmail(EmailFunction, QBWorkOrder* workOrder, QBBusinessSettings*,
                                                 ModelContext&)
{
    const auto address = workOrder ? recipient(*workOrder) : std::nullopt;
    if (!address || !isValidAddress(*address))
        co_return EmailResult::failed(invalidAddressMessage());
    co_return EmailResult::failed(notAvailableMessage());
}
