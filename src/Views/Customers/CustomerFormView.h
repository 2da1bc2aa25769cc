#pragma once

#include "Views/Customers/CustomerFormModel.h"
#include "Views/Shared/ToastManager.h"

#include <QWidget>

#include <functional>

struct FormSheetFrame;
class GrowingTextEdit;
class ModelContext;
class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The sheet that adds or edits a customer: "Cancel" and "Add" (or "Save")
// in its top row, then "Contact Information", "Address" and "Notes".
// Nothing is written before the confirmation; a failed save keeps the
// sheet open with what was typed.
class CustomerFormView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 450;
    static constexpr int kMinimumHeight = 400;
    // Room for every field without scrolling.
    static constexpr int kOpeningWidth = 500;
    static constexpr int kOpeningHeight = 600;

    CustomerFormView(ModelContext& context, CustomerFormMode mode, ToastManager& toasts = ToastManager::shared(),
                     QWidget* parent = nullptr);

    // Opens the form as a window-modal sheet over `parent`'s window; the
    // sheet deletes itself when it closes.
    static QDialog* presentSheet(QWidget* parent, ModelContext& context, CustomerFormMode mode,
                                 ToastManager& toasts = ToastManager::shared());

    CustomerFormModel& model() const { return *m_model; }
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    QLineEdit* firstNameField() const { return m_firstName; }
    QLineEdit* lastNameField() const { return m_lastName; }
    QLineEdit* emailField() const { return m_email; }
    QLineEdit* phoneField() const { return m_phone; }
    QLineEdit* companyField() const { return m_company; }
    GrowingTextEdit* addressField() const { return m_address; }
    GrowingTextEdit* notesField() const { return m_notes; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GrowingTextEdit* addTextSection(const FormSheetFrame& frame, const QString& title, CustomerFormModel::Field field,
                                    int mostLines);
    QLineEdit* addLine(QFormLayout* form, const QString& label, CustomerFormModel::Field field);
    void refresh();
    void dismiss();

    CustomerFormModel* m_model;
    std::function<void()> m_dismiss;
    bool m_loaded = false;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_company = nullptr;
    GrowingTextEdit* m_address = nullptr;
    GrowingTextEdit* m_notes = nullptr;
};
