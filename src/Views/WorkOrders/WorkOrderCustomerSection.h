#pragma once

#include <QGroupBox>

class GrowingTextEdit;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class WorkOrderFormModel;
class QBCustomer;

// The form's "Customer" section: search the customers and pick one (at most
// five rows offered), or type the details by hand and ask for a customer
// record to be made from them on save.
class WorkOrderCustomerSection : public QGroupBox {
    Q_OBJECT

public:
    explicit WorkOrderCustomerSection(WorkOrderFormModel& model, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QFrame* resultsPanel() const { return m_results; }
    QList<QPushButton*> resultRows() const { return m_rows; }
    int dividerCount() const { return m_dividers; }
    QWidget* selectedLine() const { return m_selectedLine; }
    QPushButton* clearButton() const { return m_clear; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* emailField() const { return m_email; }
    QLineEdit* phoneField() const { return m_phone; }
    QLineEdit* companyField() const { return m_company; }
    GrowingTextEdit* addressField() const { return m_address; }
    QCheckBox* createCustomerToggle() const { return m_createToggle; }

private:
    QWidget* buildSelectedLine();
    QPushButton* buildRow(QBCustomer& customer);
    void refresh();
    void rebuildResults(bool recordsChanged);

    WorkOrderFormModel& m_model;
    QLineEdit* m_search;
    QFrame* m_results;
    QVBoxLayout* m_resultRows;
    QList<QPushButton*> m_rows;
    QList<QBCustomer*> m_shownCustomers;
    int m_dividers = 0;
    QWidget* m_selectedLine;
    QLabel* m_selectedName;
    QPushButton* m_clear;
    QLineEdit* m_name;
    QLineEdit* m_email;
    QLineEdit* m_phone;
    QLineEdit* m_company;
    GrowingTextEdit* m_address;
    QCheckBox* m_createToggle;
};
