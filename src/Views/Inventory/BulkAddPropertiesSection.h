#pragma once

#include <QGroupBox>

class BulkAddItemsModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

// "Shared Item Properties": category, subcategory and type (each with a
// button that creates one on the spot), unit of measure with units per
// package, and location, each group behind its own "Apply" switch.
class BulkAddPropertiesSection : public QGroupBox {
    Q_OBJECT

public:
    explicit BulkAddPropertiesSection(BulkAddItemsModel& model, QWidget* parent = nullptr);

private:
    QWidget* buildCategoryGroup();
    QWidget* buildUnitGroup();
    QWidget* addButton(const QString& objectName, int inlineRecord);
    void refresh();
    void refreshTaxonomyPickers();

    BulkAddItemsModel& m_model;
    QCheckBox* m_applyCategory;
    QWidget* m_categoryGroup;
    QComboBox* m_category;
    QWidget* m_subcategoryRow;
    QComboBox* m_subcategory;
    QComboBox* m_typePicker;
    QLineEdit* m_typeText;
    QCheckBox* m_applyUOM;
    QWidget* m_unitGroup;
    QComboBox* m_unit;
    QLineEdit* m_customUnit;
    QWidget* m_unitsPerRow;
    QLabel* m_unitsPerLabel;
    QSpinBox* m_unitsPerPackage;
    QCheckBox* m_applyLocation;
    QLineEdit* m_location;
};
