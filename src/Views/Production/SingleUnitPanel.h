#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <QWidget>

#include <optional>

class IconActionButton;
class ProductionScreenModel;
class QBCustomer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

// The foot panel that edits the chosen unit in place: status, notes,
// revision, colour, dealer and customer, each written as the user types or
// chooses; "Reprint" queues its labels again and the trash button deletes it.
// Text fields commit on textEdited only, so showing another unit writes
// nothing. Without a chosen unit it shows how to choose one.
class SingleUnitPanel : public QWidget {
    Q_OBJECT

public:
    explicit SingleUnitPanel(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QLabel* hint() const { return m_hint; }
    QWidget* editor() const { return m_editor; }
    QLabel* serialLabel() const { return m_serial; }
    QComboBox* statusPicker() const { return m_status; }
    QLineEdit* notesField() const { return m_notes; }
    QLineEdit* revisionField() const { return m_revision; }
    QLineEdit* colorField() const { return m_color; }
    QLineEdit* dealerField() const { return m_dealer; }
    QComboBox* customerPicker() const { return m_customer; }
    QPushButton* reprintButton() const { return m_reprint; }
    IconActionButton* deleteButton() const { return m_delete; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildEditor();
    void retranslate();
    // Everything, text fields included: another unit, or the panel back in view.
    void reload();
    // The serial and pickers only, so typing keeps its cursor.
    void refreshPickers();

    ProductionScreenModel& m_screen;
    QStackedLayout* m_stack;
    QLabel* m_hint;
    QWidget* m_editor = nullptr;
    QLabel* m_serial = nullptr;
    QComboBox* m_status = nullptr;
    QLineEdit* m_notes = nullptr;
    QLineEdit* m_revision = nullptr;
    QLineEdit* m_color = nullptr;
    QLineEdit* m_dealer = nullptr;
    QComboBox* m_customer = nullptr;
    QPushButton* m_reprint = nullptr;
    IconActionButton* m_delete = nullptr;
    // What the customer picker was last filled for.
    bool m_customersShown = false;
    const QBCustomer* m_shownCustomer = nullptr;
};
