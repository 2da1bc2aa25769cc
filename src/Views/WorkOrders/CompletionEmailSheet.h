#pragma once

#include "Services/Email/EmailService.h"
#include "Views/Shared/ToastManager.h"

#include <QDialog>

class CompletionEmailModel;
class ModelContext;
class QBWorkOrder;
class QLineEdit;
class QPushButton;

// "Work Order Completed": offers to send the customer the completion
// notification, showing the known address or asking for one. Closes after
// sending (whatever the result) or on "Skip"; a failed save of a typed
// address keeps it open with the address.
class CompletionEmailSheet : public QDialog {
    Q_OBJECT

public:
    CompletionEmailSheet(QBWorkOrder& workOrder, ModelContext& context, EmailSender& email = EmailService::shared(),
                         ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    CompletionEmailModel& model() const { return *m_model; }
    QLineEdit* addressField() const { return m_address; }
    QPushButton* sendButton() const { return m_send; }
    QPushButton* skipButton() const { return m_skip; }

private:
    void refresh();

    CompletionEmailModel* m_model;
    QLineEdit* m_address = nullptr;
    QPushButton* m_send;
    QPushButton* m_skip;
};
