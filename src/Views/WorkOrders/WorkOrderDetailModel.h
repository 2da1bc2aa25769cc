#pragma once

#include "Services/Email/EmailService.h"
#include "Views/Shared/ToastManager.h"

#include <QObject>
#include <QPair>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBWorkOrder;

// What the read-only page of one work order shows and the few writes it
// makes itself: the signature and the soft deletion. Every text is read
// from the record when asked, so a change made anywhere shows at the next
// redraw, which a change to the work order or its customer brings on.
class WorkOrderDetailModel : public QObject {
    Q_OBJECT

public:
    struct CustomerCard {
        QString name;
        QString email;
        QString phone;
        QString company;
        // None: no Address line.
        std::optional<QString> address;
    };

    WorkOrderDetailModel(QBWorkOrder& workOrder, ModelContext& context, EmailSender& email = EmailService::shared(),
                         ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    QBWorkOrder& workOrder() const { return m_workOrder; }
    ModelContext& context() const { return m_context; }

    // Shown when the work order has a customer name (even empty) or a linked customer.
    std::optional<CustomerCard> customerCard() const;
    QString createdText() const;
    QString dueText() const;
    bool dueHighlighted() const;
    QString requestedText() const;
    // "Email sent " and when, once the e-mail service has stamped it.
    std::optional<QString> emailSentText() const;
    // The custom values by key in code-point order.
    QList<QPair<QString, QString>> customFieldRows() const;
    static QString deleteMessage(const QString& title);

    bool canEmail() const;
    bool isSendingEmail() const { return m_isSendingEmail; }
    // Sends the work-order e-mail in the background and reports its result by toast.
    void sendEmail();
    void finishSendingEmail();

    // Stores a captured signature: false when the data is empty (a stored
    // signature stays) or the save failed (its failure is shown).
    bool saveSignature(const QByteArray& png);
    // The soft deletion; false when the save failed (its failure is shown).
    bool deleteWorkOrder();

Q_SIGNALS:
    void changed();

private:
    void onObjectsChanged(const ChangeSet& changes);

    QBWorkOrder& m_workOrder;
    ModelContext& m_context;
    EmailSender& m_email;
    ToastManager& m_toasts;
    bool m_isSendingEmail = false;
};
