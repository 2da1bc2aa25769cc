#pragma once

#include "Models/QBWorkOrder.h"
#include "Services/CSV/CSVImportNotes.h"
#include "Services/Email/EmailSender.h"
#include "Views/WorkOrders/SignatureCaptureOpener.h"
#include "Views/WorkOrders/WorkOrderCsv.h"
#include "Views/WorkOrders/WorkOrderPrintSheetOpener.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <QCoroTimer>

#include <chrono>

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

// Answers after a pause, so a test sees what shows while an e-mail is under way.
class SlowEmailSender : public EmailSender {
public:
    QCoro::Task<EmailResult> sendEmail(EmailFunction function, QBWorkOrder*, QBBusinessSettings*,
                                       ModelContext&) override
    {
        functions.append(function);
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
        co_return answer;
    }

    QList<EmailFunction> functions;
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
    Result<int> importWorkOrders(const CSVTable& table, ModelContext&, QBWorkOrderTemplate* source,
                                 CSVImportNotes& notes) override
    {
        ++importCalls;
        importedWith = source;
        notes = givenNotes;
        return int(table.size()) - 1;
    }

    QString savedText;
    QString savedName;
    int importCalls = 0;
    QBWorkOrderTemplate* importedWith = nullptr;
    CSVImportNotes givenNotes;
};

// A print sheet that is only a dialog; tests press its "Skip" by calling `dismiss`.
class FakePrintSheet : public WorkOrderPrintSheetOpener {
public:
    bool isAvailable() const override { return true; }
    Result<QDialog*> open(QBWorkOrder& workOrder, std::function<void()> onDismiss, QWidget* parent) override
    {
        opened.append(&workOrder);
        dismiss = std::move(onDismiss);
        auto* sheet = new QDialog(parent);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
        return sheet;
    }

    QList<QBWorkOrder*> opened;
    std::function<void()> dismiss;
};

// A signature sheet whose drawing the test hands back through `save`.
class FakeSignatureCapture : public SignatureCaptureOpener {
public:
    bool isAvailable() const override { return true; }
    Result<QDialog*> open(std::function<void(const QByteArray&)> onSave, std::function<void()> onCancel,
                          QWidget* parent) override
    {
        save = std::move(onSave);
        cancel = std::move(onCancel);
        sheet = new QDialog(parent);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
        return sheet.data();
    }

    std::function<void(const QByteArray&)> save;
    std::function<void()> cancel;
    QPointer<QDialog> sheet;
};
