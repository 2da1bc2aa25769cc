#pragma once

#include "Views/Settings/TaxonomyLevel.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QVBoxLayout;
class TaxonomySettingsModel;

// One card of the taxonomy screen: the level's title, its add row and its
// list (a row per record, or for subcategories a group per category name),
// each row with rename and delete. The card redraws from the model.
class TaxonomySectionCard : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowVerticalPad = 6;
    static constexpr int kInputMaxWidth = 200;
    static constexpr int kAddFieldMaxWidth = 300;
    static constexpr int kPickerMaxWidth = 180;
    static constexpr int kRowPadH = 8;
    static constexpr int kSectionPad = 12;

    TaxonomySectionCard(TaxonomySettingsModel& model, TaxonomyLevel level, QWidget* parent = nullptr);

    TaxonomyLevel level() const { return m_level; }
    QLineEdit* nameField() const { return m_nameField; }
    QPushButton* addButton() const { return m_addButton; }
    QComboBox* picker() const { return m_picker; }
    // The open delete confirmation, if any.
    QMessageBox* deleteAlert() const { return m_alert; }

    void refresh();

private:
    void buildAddRow(QVBoxLayout* column);
    void refreshPicker();
    void refreshList();
    QWidget* buildRow(PersistentModel* record);
    QWidget* buildDisplayRow(PersistentModel* record);
    QWidget* buildRenameRow(PersistentModel* record);
    void askToDelete(PersistentModel* record);
    void add();

    TaxonomySettingsModel& m_model;
    TaxonomyLevel m_level;
    QLineEdit* m_nameField = nullptr;
    QComboBox* m_picker = nullptr;
    QPushButton* m_addButton = nullptr;
    QVBoxLayout* m_list = nullptr;
    QMessageBox* m_alert = nullptr;
};
