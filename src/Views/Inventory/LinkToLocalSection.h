#pragma once

#include <QGroupBox>

class InventoryFormModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The item form's "Link to Local Item", for an edited import: the local item
// whose quantity, unit cost and sale price the import takes over on save.
class LinkToLocalSection : public QGroupBox {
    Q_OBJECT

public:
    explicit LinkToLocalSection(InventoryFormModel& model, QWidget* parent = nullptr);

private:
    QWidget* buildChosenBlock();
    void refresh();

    InventoryFormModel& m_model;
    QCheckBox* m_link;
    QLabel* m_hint;
    QWidget* m_chooser;
    QLineEdit* m_search;
    QComboBox* m_picker;
    QWidget* m_linkable = nullptr;
    QLabel* m_source = nullptr;
    QLabel* m_internalSku = nullptr;
    QLabel* m_quantity = nullptr;
    QLabel* m_unitCost = nullptr;
    QLabel* m_salePrice = nullptr;
    QLabel* m_onSave = nullptr;
    QWidget* m_warning = nullptr;
    QLabel* m_warningText = nullptr;
};
