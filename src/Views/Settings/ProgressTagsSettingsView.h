#pragma once

#include "Views/Shared/ColorPicker.h"
#include "Views/Shared/ToastManager.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class ColorWell;
class EmptyStateView;
class ModelContext;
class ProgressTagsSettingsModel;
class QBProgressTag;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The "Progress Tags" settings: a row to add a tag in any colour, then every
// tag with its colour and a preview chip, each editable in place and
// deletable after asking. Every change is saved when made.
class ProgressTagsSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit ProgressTagsSettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                      ColorPicker& picker = ColorPicker::shared(), QWidget* parent = nullptr);

    ProgressTagsSettingsModel& model() const { return *m_model; }
    ColorWell* newTagColorWell() const { return m_newColor; }
    QLineEdit* newTagNameField() const { return m_newName; }
    QPushButton* addButton() const { return m_add; }
    EmptyStateView* emptyState() const { return m_empty; }
    QWidget* tagList() const { return m_list; }
    // The row of a tag, in its display or edit form.
    QWidget* rowOf(const QBProgressTag* tag) const;
    QMessageBox* deleteAlert() const { return m_alert; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildRows();
    QWidget* displayRow(QBProgressTag* tag);
    QWidget* editRow();
    void refreshNewTag();
    void refreshAlert();

    ProgressTagsSettingsModel* m_model;
    ColorPicker& m_picker;
    ColorWell* m_newColor;
    QLineEdit* m_newName;
    QPushButton* m_add;
    QStackedWidget* m_content;
    EmptyStateView* m_empty;
    QWidget* m_list;
    QVBoxLayout* m_rowsLayout;
    QPointer<QMessageBox> m_alert;
};
