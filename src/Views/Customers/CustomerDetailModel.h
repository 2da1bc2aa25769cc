#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBCustomer;
class QBWorkOrder;

// What the page of one customer shows and the one write it makes: the soft
// deletion. Every text is read from the record when asked, and any change
// to a customer or a work order asks for a redraw, so an edit made in the
// form over the page shows at once.
class CustomerDetailModel : public QObject {
    Q_OBJECT

public:
    CustomerDetailModel(QBCustomer& customer, ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                        QObject* parent = nullptr);

    QBCustomer& customer() const { return m_customer; }
    ModelContext& context() const { return m_context; }

    // The full name, verbatim: the sheet's title and the card's heading.
    QString title() const;
    // "3 orders" while the customer has live work orders; none otherwise.
    std::optional<QString> ordersBadge() const;
    // A contact value as shown: "-" when absent, an empty line when empty.
    static QString contactText(const std::optional<QString>& value);
    // Shown only when present and not empty.
    std::optional<QString> shownAddress() const;
    std::optional<QString> shownNotes() const;
    // The customer's work orders that are not deleted, newest first; equal
    // creation times keep the order the link gives them.
    QList<QBWorkOrder*> workOrders() const;

    static QString deleteMessage(const QString& fullName);
    // The soft deletion; false when the save failed (its failure is shown
    // and the mark taken back).
    bool deleteCustomer();
    // Removed from the store, or deleted by someone else: nothing left to show.
    bool isGone() const;

Q_SIGNALS:
    void changed();

private:
    void onObjectsChanged(const ChangeSet& changes);

    QBCustomer& m_customer;
    ModelContext& m_context;
    ToastManager& m_toasts;
};
