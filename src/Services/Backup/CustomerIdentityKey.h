#pragma once

#include <QString>

#include <optional>

class QBCustomer;

// One text for a customer's first name, last name and e-mail, equal for two
// customers exactly when all three are: case and surrounding blanks count,
// two absent e-mails are equal and an absent one differs from every
// present one, the empty one included. A restore finds the stored customer a
// backup's customer stands for by it.
namespace CustomerIdentityKey {

QString of(const QString& firstName, const QString& lastName, const std::optional<QString>& email);
QString of(const QBCustomer& customer);

}
