#pragma once

#include "Views/Production/BulkUnitEdit.h"

#include <QWidget>

#include <array>
#include <utility>

class ProductionScreenModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The foot panel while units are multi-selected: status and customer apply
// when chosen and the picker goes back to "—"; Return in a text field
// applies that field, "Apply All" every filled one; "Clear" ends the
// multi-selection.
class BulkEditPanel : public QWidget {
    Q_OBJECT

public:
    explicit BulkEditPanel(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QLabel* countLabel() const { return m_count; }
    QComboBox* statusPicker() const { return m_status; }
    QLineEdit* notesField() const { return m_notes; }
    QLineEdit* revisionField() const { return m_revision; }
    QLineEdit* colorField() const { return m_color; }
    QLineEdit* dealerField() const { return m_dealer; }
    QComboBox* customerPicker() const { return m_customer; }
    QPushButton* applyAllButton() const { return m_applyAll; }
    QPushButton* clearButton() const { return m_clear; }

protected:
    void changeEvent(QEvent* event) override;

private:
    std::array<std::pair<QLineEdit*, BulkUnitEdit::TextField>, 4> textFields() const;
    void retranslate();
    void refresh();
    void refreshCount();

    ProductionScreenModel& m_screen;
    BulkUnitEdit& m_edit;
    QLabel* m_count;
    QComboBox* m_status;
    QLineEdit* m_notes;
    QLineEdit* m_revision;
    QLineEdit* m_color;
    QLineEdit* m_dealer;
    QComboBox* m_customer;
    QPushButton* m_applyAll;
    QPushButton* m_clear;
};
