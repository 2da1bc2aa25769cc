#pragma once

class QBCustomer;

// How the customer form opens: to add a customer, or to edit the stored one.
struct CustomerFormMode {
    QBCustomer* editing = nullptr;

    static CustomerFormMode add() { return {}; }
    static CustomerFormMode edit(QBCustomer& customer) { return {&customer}; }
    bool isEdit() const { return editing != nullptr; }
};
