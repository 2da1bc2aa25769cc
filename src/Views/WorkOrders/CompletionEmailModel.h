#pragma once

#include "Services/Email/EmailService.h"
#include "Views/Shared/ToastManager.h"

#include <QObject>

#include <optional>

class ModelContext;
class QBWorkOrder;

// The offer, after a work order is completed, to send the customer the
// completion notification. A typed address is stored on the work order
// first; when that save fails the sheet stays open with the address typed
// and nothing is sent. The sending runs on when the sheet closes first: its
// toast still shows.
class CompletionEmailModel : public QObject {
    Q_OBJECT

public:
    CompletionEmailModel(QBWorkOrder& workOrder, ModelContext& context,
                         EmailSender& email = EmailService::shared(),
                         ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    QBWorkOrder& workOrder() const { return m_workOrder; }
    // The address already known: the work order's own (when present, even
    // empty) or its customer's; none when that is empty. Not trimmed.
    std::optional<QString> existingEmail() const;

    QString manualEmail() const { return m_manualEmail; }
    void setManualEmail(const QString& text);
    bool isSending() const { return m_isSending; }
    bool canSend() const;

    // Starts sending; finished() follows once the result toast is shown,
    // or at once for a failed save of the typed address (with the sheet open).
    void send();
    // Closes without any change.
    void skip();

    // The e-mail ended and its toast is shown.
    void finishSending();

Q_SIGNALS:
    void stateChanged();
    // The sheet closes.
    void finished();

private:
    QBWorkOrder& m_workOrder;
    ModelContext& m_context;
    EmailSender& m_email;
    ToastManager& m_toasts;
    QString m_manualEmail;
    bool m_isSending = false;
};
