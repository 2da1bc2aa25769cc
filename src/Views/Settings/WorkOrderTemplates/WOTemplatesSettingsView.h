#pragma once

#include "Views/Shared/ToastManager.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class EmptyStateView;
class ModelContext;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class WOTemplateRow;
class WOTemplatesSettingsModel;

// The shop's work-order templates: "Add Template" at the top right, then
// one row per template with its summary, edit and delete buttons, or the
// "No Templates" placeholder. Adding and editing open the template form as
// a sheet; deleting asks first.
class WOTemplatesSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit WOTemplatesSettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                     QWidget* parent = nullptr);

    WOTemplatesSettingsModel& model() const { return *m_model; }
    QPushButton* addButton() const { return m_add; }
    EmptyStateView* emptyState() const { return m_empty; }
    const QList<WOTemplateRow*>& rows() const { return m_rowWidgets; }
    QDialog* formSheet() const { return m_formSheet; }
    QMessageBox* deleteAlert() const { return m_alert; }

private:
    void rebuildRows();
    void syncSheets();

    WOTemplatesSettingsModel* m_model;
    QPushButton* m_add;
    QStackedWidget* m_pages;
    EmptyStateView* m_empty;
    QVBoxLayout* m_rows;
    QList<WOTemplateRow*> m_rowWidgets;
    QPointer<QDialog> m_formSheet;
    QPointer<QMessageBox> m_alert;
};
