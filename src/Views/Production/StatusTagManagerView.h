#pragma once

#include "Views/Shared/ToastManager.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

class ColorSwatchButton;
class ModelContext;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class StatusTagManagerModel;

// The sheet that keeps the statuses of production orders: the tags with
// their colours, the five built-in ones marked "Default", adding a tag in
// one of eight colours and deleting one after asking. Every change is saved
// when made; "Done" only closes the sheet.
class StatusTagManagerView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 450;
    static constexpr int kMinimumHeight = 400;

    explicit StatusTagManagerView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                  QWidget* parent = nullptr);

    StatusTagManagerModel& model() const { return *m_model; }
    QWidget* tagRows() const { return m_rows; }
    QLineEdit* nameField() const { return m_name; }
    QList<ColorSwatchButton*> swatches() const { return m_swatches; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* doneButton() const { return m_done; }
    QMessageBox* deleteAlert() const { return m_alert; }

private:
    void rebuildRows();
    QWidget* tagRow(class QBProgressTag* tag);
    void refreshNewTag();
    void refreshAlert();

    StatusTagManagerModel* m_model;
    QWidget* m_rows;
    QVBoxLayout* m_rowsLayout;
    QLineEdit* m_name;
    QList<ColorSwatchButton*> m_swatches;
    QPushButton* m_add;
    QPushButton* m_done;
    QPointer<QMessageBox> m_alert;
};
