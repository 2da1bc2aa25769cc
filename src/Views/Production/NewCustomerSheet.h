#pragma once

#include <QDialog>

class ProductionOrderFormModel;
class QLineEdit;
class QPushButton;

// The small sheet over the production-order form that adds a customer by
// first and last name, stores it at once and selects it in the form.
// "Cancel" keeps what was typed for the next opening of the same form.
class NewCustomerSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 350;
    static constexpr int kMinimumHeight = 200;

    explicit NewCustomerSheet(ProductionOrderFormModel& model, QWidget* parent = nullptr);

    QLineEdit* firstNameField() const { return m_first; }
    QLineEdit* lastNameField() const { return m_last; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Shows the typed names and whether "Add" can run.
    void refresh();

protected:
    void done(int result) override;

private:
    ProductionOrderFormModel& m_model;
    QLineEdit* m_first;
    QLineEdit* m_last;
    QPushButton* m_add;
    QPushButton* m_cancel;
};
