#pragma once

#include "Views/Inventory/InlineRecord.h"

#include <QGroupBox>

class InventoryFormModel;
class QComboBox;
class QLineEdit;

// The item form's "Classification": category, subcategory (while a category
// is chosen) and type, each with a "+" that creates one on the spot. The type
// is a picker while types qualify, else free text.
class ClassificationSection : public QGroupBox {
    Q_OBJECT

public:
    explicit ClassificationSection(InventoryFormModel& model, QWidget* parent = nullptr);

    // Opens the prompt that creates a category, subcategory or type.
    void openPrompt(InlineRecord record);

private:
    void refresh();

    InventoryFormModel& m_model;
    QComboBox* m_category;
    QWidget* m_subcategoryRow;
    QComboBox* m_subcategory;
    QComboBox* m_typePicker;
    QLineEdit* m_typeText;
};
