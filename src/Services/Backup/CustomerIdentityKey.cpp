#include "Services/Backup/CustomerIdentityKey.h"

#include "Models/QBCustomer.h"

namespace CustomerIdentityKey {

// Each name goes in behind its length, so no name can run into the next.
QString of(const QString& firstName, const QString& lastName, const std::optional<QString>& email)
{
    QString key = QString::number(firstName.size()) + u':' + firstName + QString::number(lastName.size()) + u':'
                + lastName;
    if (email)
        key += u'@' + *email;
    return key;
}

QString of(const QBCustomer& customer)
{
    return of(customer.firstName(), customer.lastName(), customer.email());
}

}
