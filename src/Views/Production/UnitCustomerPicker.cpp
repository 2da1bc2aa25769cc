/*
 * Fills a customer combo box and turns a chosen entry back into an identifier. Each listed
 * customer's entry carries its position in the list as item data, so chosen() must get the same
 * list, in the same order, that fill() was given.
 */
#include "Views/Production/UnitCustomerPicker.h"

#include "Models/QBCustomer.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace UnitCustomerPicker {

namespace {

// The entry of a linked customer missing from the list.
constexpr int kUnlisted = -1;

}

void fill(QComboBox* picker, const QString& noneTitle, const QList<QBCustomer*>& customers,
          const QBCustomer* current)
{
    const QSignalBlocker blocker(picker);
    picker->clear();
    picker->addItem(noneTitle);
    int currentIndex = current ? -1 : 0;
    for (qsizetype i = 0; i < customers.size(); ++i) {
        picker->addItem(customers[i]->fullName(), int(i));
        if (customers[i] == current)
            currentIndex = picker->count() - 1;
    }
    // Reached only with a linked customer: with none, the index began at 0, the entry for no
    // customer.
    if (currentIndex < 0) {
        picker->addItem(current->fullName(), kUnlisted);
        currentIndex = picker->count() - 1;
        if (auto* model = qobject_cast<QStandardItemModel*>(picker->model()))
            model->item(currentIndex)->setEnabled(false);
    }
    picker->setCurrentIndex(currentIndex);
}

std::optional<PersistentIdentifier> chosen(const QComboBox* picker, int index, const QList<QBCustomer*>& customers)
{
    const QVariant data = picker->itemData(index);
    const int at = data.isValid() ? data.toInt() : kUnlisted;
    // The entry for no customer has no data and arrives here as -1, like the unlisted one.
    if (at < 0 || at >= customers.size())
        return std::nullopt;
    return customers[at]->persistentModelID();
}

}
