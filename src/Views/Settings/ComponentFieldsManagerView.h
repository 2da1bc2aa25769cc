#pragma once

#include "Views/Settings/ComponentFieldsModel.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

// The component fields offered on items: built-in ones marked "Default",
// the user's own with a delete button, and a row to add one. "Done" leaves
// the screen through `dismiss` (inside the settings hub: clears its selection).
class ComponentFieldsManagerView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{400, 350};

    explicit ComponentFieldsManagerView(ModelContext& context, std::function<void()> dismiss = {},
                                        ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    ComponentFieldsModel& model() { return m_model; }
    // The open delete confirmation, if any.
    QMessageBox* deleteAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildRows();
    QWidget* buildRow(QBComponentField* field);
    void askToDelete(QBComponentField* field);

    ComponentFieldsModel m_model;
    std::function<void()> m_dismiss;
    QVBoxLayout* m_rows;
    QLineEdit* m_newName;
    QPushButton* m_addButton;
    QMessageBox* m_alert = nullptr;
};
