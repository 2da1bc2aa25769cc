#pragma once

#include "Services/Email/EmailService.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/SignatureCaptureOpener.h"
#include "Views/WorkOrders/WorkOrderPrintSheetOpener.h"
#include "Views/WorkOrders/WorkOrderStatusChange.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class CompletionEmailSheet;
class ModelContext;
class QBWorkOrder;
class QDialog;
class QGridLayout;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QuickStatusMenu;
class WorkOrderDetailModel;

// What the work-order detail reaches outside itself; the shared ones by default.
struct WorkOrderDetailServices {
    EmailSender& email = EmailService::shared();
    WorkOrderPrintSheetOpener& printSheet = WorkOrderPrintSheetOpener::shared();
    SignatureCaptureOpener& signature = SignatureCaptureOpener::shared();
    ToastManager& toasts = ToastManager::shared();
};

// The read-only page of one work order: header with terms, customer, dates,
// checklist, custom fields, notes and signature, each card left out when it
// has nothing to show. Its top row closes it, e-mails the work order, and
// opens the print sheet, the signature capture, the edit form and the
// delete confirmation; the status changes in place in the header.
class WorkOrderDetailView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumSize = 600;

    using Services = WorkOrderDetailServices;

    WorkOrderDetailView(QBWorkOrder& workOrder, ModelContext& context, Services services = {},
                        QWidget* parent = nullptr);

    // Opens the page as a window-modal sheet over `parent`'s window; the
    // sheet deletes itself when it closes.
    static QDialog* presentSheet(QWidget* parent, QBWorkOrder& workOrder, ModelContext& context,
                                 Services services = {});

    WorkOrderDetailModel& model() const { return *m_model; }
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    QPushButton* closeButton() const { return m_close; }
    QPushButton* emailButton() const { return m_email; }
    QProgressBar* emailProgress() const { return m_emailProgress; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* signButton() const { return m_sign; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* signNowButton() const { return m_signNow; }
    QuickStatusMenu* statusMenu() const { return m_statusMenu; }
    QWidget* customerCard() const { return m_customerCard; }
    QWidget* checklistCard() const { return m_checklistCard; }
    QWidget* customFieldsCard() const { return m_customFieldsCard; }
    QWidget* notesCard() const { return m_notesCard; }
    QLabel* signatureImage() const { return m_signatureImage; }
    QWidget* noSignatureRow() const { return m_noSignature; }
    // The value shown under a field's label ("Name", "Due", …); none when not shown.
    std::optional<QString> fieldValue(const QString& label) const;
    // The custom-field rows shown, key and value.
    QList<QPair<QString, QString>> shownCustomFields() const;
    QDialog* editSheet() const { return m_editSheet; }
    CompletionEmailSheet* completionSheet() const { return m_completionSheet; }
    QMessageBox* deleteAlert() const { return m_deleteAlert; }

    void openEdit();
    void openPrint();
    void openSignature();
    void askDelete();

private:
    QWidget* buildTopRow();
    QWidget* buildHeaderCard();
    QWidget* buildCustomerCard();
    QWidget* buildDatesCard();
    QWidget* buildChecklistCard();
    QWidget* buildCustomFieldsCard();
    QWidget* buildNotesCard();
    QWidget* buildSignatureCard();
    QLabel* addField(QGridLayout* grid, int row, int column, const QString& label, bool mono = false);
    void refresh();
    void refreshHeader();
    void refreshCustomer();
    void refreshDates();
    void refreshChecklist();
    void refreshCustomFields();
    void refreshSignature();
    void openCompletionEmail();
    void dismiss();

    WorkOrderDetailModel* m_model;
    Services m_services;
    WorkOrderStatusChange m_statusChange;
    std::function<void()> m_dismiss;

    QPushButton* m_close = nullptr;
    QPushButton* m_email = nullptr;
    QProgressBar* m_emailProgress = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_sign = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;

    QLabel* m_title = nullptr;
    QLabel* m_displayId = nullptr;
    QuickStatusMenu* m_statusMenu = nullptr;
    QLabel* m_description = nullptr;
    QWidget* m_terms = nullptr;
    QLabel* m_termsText = nullptr;
    QLabel* m_quantity = nullptr;
    QWidget* m_customerCard = nullptr;
    QLabel* m_customerName = nullptr;
    QLabel* m_customerEmail = nullptr;
    QLabel* m_customerPhone = nullptr;
    QLabel* m_customerCompany = nullptr;
    QWidget* m_addressField = nullptr;
    QLabel* m_address = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_due = nullptr;
    QLabel* m_requested = nullptr;
    QWidget* m_emailSentRow = nullptr;
    QLabel* m_emailSent = nullptr;
    QWidget* m_checklistCard = nullptr;
    QLabel* m_checklistProgress = nullptr;
    QVBoxLayout* m_checklistEntries = nullptr;
    QWidget* m_customFieldsCard = nullptr;
    QGridLayout* m_customFieldRows = nullptr;
    QList<QPair<QString, QString>> m_shownCustomFields;
    QWidget* m_notesCard = nullptr;
    QLabel* m_notes = nullptr;
    QLabel* m_signatureImage = nullptr;
    QWidget* m_noSignature = nullptr;
    QPushButton* m_signNow = nullptr;
    QHash<QString, QLabel*> m_fields;

    QPointer<QDialog> m_editSheet;
    QPointer<QDialog> m_signatureSheet;
    QPointer<CompletionEmailSheet> m_completionSheet;
    QPointer<QMessageBox> m_deleteAlert;
};
