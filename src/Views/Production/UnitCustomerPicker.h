#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <QList>

#include <optional>

class QBCustomer;
class QComboBox;

// The customer pickers of the single-unit panel and the bulk edit: an entry
// standing for no customer, then the screen's customers by full name.
namespace UnitCustomerPicker {

// Shows `current`; a linked customer the list no longer holds (deleted
// since) is added as a disabled entry with its full name, so the picker
// never claims another value. Emits no signal.
void fill(QComboBox* picker, const QString& noneTitle, const QList<QBCustomer*>& customers,
          const QBCustomer* current);

// The customer an entry stands for; none for the "none" entry.
std::optional<PersistentIdentifier> chosen(const QComboBox* picker, int index, const QList<QBCustomer*>& customers);

}
