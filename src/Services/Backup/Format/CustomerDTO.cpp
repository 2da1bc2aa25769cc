#include "Services/Backup/Format/CustomerDTO.h"

#include "Models/QBCustomer.h"
#include "Services/Backup/Format/BackupSyncFields.h"

CustomerDTO CustomerDTO::from(const QBCustomer& customer, const QString& id)
{
    CustomerDTO form;
    form.id = id;
    form.firstName = customer.firstName();
    form.lastName = customer.lastName();
    form.email = customer.email();
    form.phone = customer.phone();
    form.company = customer.company();
    form.address = customer.address();
    form.notes = customer.notes();
    form.createdAt = customer.createdAt();
    form.updatedAt = customer.updatedAt();
    BackupSyncFields::copy(form, customer);
    form.syncSnapshot = customer.syncSnapshot();
    return form;
}

std::unique_ptr<QBCustomer> CustomerDTO::toModel() const
{
    auto customer = std::make_unique<QBCustomer>(firstName, lastName);
    customer->setEmail(email);
    customer->setPhone(phone);
    customer->setCompany(company);
    customer->setAddress(address);
    customer->setNotes(notes);
    customer->setCreatedAt(createdAt);
    customer->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *customer);
    customer->setSyncSnapshot(syncSnapshot);
    return customer;
}
