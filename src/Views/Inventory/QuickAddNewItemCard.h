#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QuickInventoryAddModel;
class WholeNumberField;

// The card for a code no item carries: the fields of a new item that gets
// the code as its barcode, and "Create Item".
class QuickAddNewItemCard : public QFrame {
    Q_OBJECT

public:
    explicit QuickAddNewItemCard(QuickInventoryAddModel& model, QWidget* parent = nullptr);

    // Shows the model's fields without disturbing the one being typed in.
    void refresh();
    // Offers the model's categories again.
    void reloadCategories();

    QLabel* titleLabel() const { return m_title; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* skuField() const { return m_sku; }
    QPushButton* generateButton() const { return m_generate; }
    WholeNumberField* quantityField() const { return m_quantity; }
    QLineEdit* costField() const { return m_cost; }
    QComboBox* categoryPicker() const { return m_category; }
    QLineEdit* locationField() const { return m_location; }
    QPushButton* createButton() const { return m_create; }

private:
    QWidget* buildAmountsRow();

    QuickInventoryAddModel& m_model;
    QLabel* m_title;
    QLineEdit* m_name;
    QLineEdit* m_sku;
    QPushButton* m_generate;
    WholeNumberField* m_quantity;
    QLineEdit* m_cost;
    QComboBox* m_category;
    QLineEdit* m_location;
    QPushButton* m_create;
};
