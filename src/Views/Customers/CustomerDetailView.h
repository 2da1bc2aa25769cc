#pragma once

#include "Views/Shared/ToastManager.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>

class CustomerDetailModel;
class ModelContext;
class QBCustomer;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The page of one customer: the contact card with the name, the orders
// badge, e-mail, phone, company and address; the notes; and the customer's
// live work orders, newest first. Its top row closes it, opens the edit
// form over it and asks before the soft deletion. It follows every change
// of the record, and closes once the customer is gone.
class CustomerDetailView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 400;

    CustomerDetailView(QBCustomer& customer, ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                       QWidget* parent = nullptr);

    // Opens the page as a window-modal sheet over `parent`'s window, titled
    // with the customer's name; the sheet deletes itself when it closes.
    static QDialog* presentSheet(QWidget* parent, QBCustomer& customer, ModelContext& context,
                                 ToastManager& toasts = ToastManager::shared());

    CustomerDetailModel& model() const { return *m_model; }
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    QPushButton* closeButton() const { return m_close; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* deleteButton() const { return m_delete; }
    QLabel* nameLabel() const { return m_name; }
    QWidget* ordersBadge() const { return m_badge; }
    QLabel* ordersBadgeText() const { return m_badgeText; }
    QLabel* emailValue() const { return m_email; }
    QLabel* phoneValue() const { return m_phone; }
    QLabel* companyValue() const { return m_company; }
    QWidget* addressBlock() const { return m_addressBlock; }
    QWidget* notesCard() const { return m_notesCard; }
    QWidget* workOrdersCard() const { return m_workOrdersCard; }
    // The titles of the work-order rows, top to bottom.
    QStringList workOrderTitles() const;
    QDialog* editSheet() const { return m_editSheet; }
    QMessageBox* deleteAlert() const { return m_deleteAlert; }

    void openEdit();
    void askDelete();

private:
    QWidget* buildTopRow();
    QWidget* buildContactCard();
    QWidget* buildNotesCard();
    QWidget* buildWorkOrdersCard();
    QLabel* addContactCell(QGridLayout* grid, int row, int column, const QString& label, const char* icon);
    void refresh();
    void refreshWorkOrders();
    void dismiss();

    CustomerDetailModel* m_model;
    ToastManager& m_toasts;
    std::function<void()> m_dismiss;

    QPushButton* m_close = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_name = nullptr;
    QWidget* m_badge = nullptr;
    QLabel* m_badgeText = nullptr;
    QLabel* m_email = nullptr;
    QLabel* m_phone = nullptr;
    QLabel* m_company = nullptr;
    QWidget* m_addressBlock = nullptr;
    QLabel* m_address = nullptr;
    QWidget* m_notesCard = nullptr;
    QLabel* m_notes = nullptr;
    QWidget* m_workOrdersCard = nullptr;
    QVBoxLayout* m_workOrderRows = nullptr;
    QStringList m_workOrderTitles;

    QPointer<QDialog> m_editSheet;
    QPointer<QMessageBox> m_deleteAlert;
};
