#pragma once

#include "Views/Shared/ToastManager.h"

#include <QDialog>

class BulkAddItemsModel;
class ModelContext;
class QButtonGroup;
class QPushButton;

// The sheet that creates many items at once: product or internal
// component, shared component values, shared properties and the rows to
// add. "Create N Items" creates them all with one save and closes the
// sheet; a failed save keeps it open with everything as typed.
class BulkAddItemsView : public QDialog {
    Q_OBJECT

public:
    explicit BulkAddItemsView(ModelContext& context, QWidget* parent = nullptr,
                              ToastManager& toasts = ToastManager::shared());

    // Opens a new sheet over the window; it deletes itself when closed.
    static BulkAddItemsView* present(QWidget* window, ModelContext& context);

    BulkAddItemsModel& model() const { return *m_model; }
    QPushButton* createButton() const { return m_create; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildItemKindPicker();
    void refresh();
    void createAll();

    BulkAddItemsModel* m_model;
    QButtonGroup* m_kind;
    QPushButton* m_create;
};
