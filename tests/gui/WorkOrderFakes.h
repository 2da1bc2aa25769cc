#pragma once

#include "Models/QBWorkOrder.h"
#include "Services/EmailSender.h"
#include "Views/WorkOrders/WorkOrderCsv.h"

#include <QList>

// Records every e-mail asked for and answers with `answer`.
class RecordingEmailSender : public EmailSender {
public:
    struct Call {
        EmailFunction function;
        QBWorkOrder* workOrder;
        QString addressAtSend;
    };

    QCoro::Task<EmailResult> sendEmail(EmailFunction function, QBWorkOrder* workOrder, QBBusinessSettings*,
                                       ModelContext&) override
    {
        calls.append({function, workOrder, workOrder->customerEmail().value_or(QString())});
        co_return answer;
    }

    QList<Call> calls;
    EmailResult answer = EmailResult::sentViaBackend();
};

// A CSV service that counts the data rows of what it is given.
class FakeWorkOrderCsv : public WorkOrderCsv {
public:
    bool isAvailable() const override { return true; }
    QString workOrderTemplate(const QBWorkOrderTemplate&) override { return QStringLiteral("Title\n"); }
    void saveCSV(const QString& text, const QString& suggestedName) override
    {
        savedText = text;
        savedName = suggestedName;
    }
    Result<int> importWorkOrders(const QString& text, ModelContext&, QBWorkOrderTemplate* source) override
    {
        ++importCalls;
        importedWith = source;
        return int(text.split(u'\n', Qt::SkipEmptyParts).size()) - 1;
    }

    QString savedText;
    QString savedName;
    int importCalls = 0;
    QBWorkOrderTemplate* importedWith = nullptr;
};
