#pragma once

#include <QDialog>

class ModelContext;
class ProductionFieldsModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ToastManager;

// The sheet in which the user lists, adds and deletes the production fields
// that serialized units carry values for. Every change is saved when made;
// "Done" only closes the sheet. Fields cannot be renamed, retyped or moved.
class ProductionFieldsManager : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 350;

    explicit ProductionFieldsManager(ModelContext& context, ToastManager& toasts, QWidget* parent = nullptr);

    ProductionFieldsModel& model() const { return *m_model; }
    QWidget* fieldList() const { return m_list; }
    QLineEdit* nameField() const { return m_name; }
    QComboBox* typePicker() const { return m_type; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* doneButton() const { return m_done; }

private:
    void rebuildList();
    QWidget* fieldRow(class QBProductionField* field);

    ProductionFieldsModel* m_model;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    QLineEdit* m_name;
    QComboBox* m_type;
    QPushButton* m_add;
    QPushButton* m_done;
};
