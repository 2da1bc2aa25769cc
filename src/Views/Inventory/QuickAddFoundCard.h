#pragma once

#include <QFrame>

#include <optional>

class QLabel;
class QPushButton;
class QuickInventoryAddModel;
class WholeNumberField;

// The card of a found item: its name, SKU, category, location and stock,
// the amount to add or remove, and the button that applies it.
class QuickAddFoundCard : public QFrame {
    Q_OBJECT

public:
    explicit QuickAddFoundCard(QuickInventoryAddModel& model, QWidget* parent = nullptr);

    void refresh();

    QLabel* nameLabel() const { return m_name; }
    QLabel* quantityLabel() const { return m_quantity; }
    WholeNumberField* amountField() const { return m_amount; }
    QPushButton* lowerButton() const { return m_lower; }
    QPushButton* raiseButton() const { return m_raise; }
    QPushButton* actionButton() const { return m_action; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildItemRow();
    void refreshThemedSymbols();
    QWidget* buildAmountRow();

    QuickInventoryAddModel& m_model;
    QLabel* m_name;
    QLabel* m_sku;
    QLabel* m_category;
    QWidget* m_locationRow;
    QLabel* m_location;
    QLabel* m_locationSymbol;
    QLabel* m_quantity;
    WholeNumberField* m_amount;
    QPushButton* m_lower;
    QPushButton* m_raise;
    QPushButton* m_action;
    std::optional<bool> m_styledAsRemoval;
};
