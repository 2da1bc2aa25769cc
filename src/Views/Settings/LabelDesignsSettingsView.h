#pragma once

#include "Views/Settings/SettingsListFrame.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class EmptyStateView;
class LabelDesignRow;
class LabelDesignsSettingsModel;
class ModelContext;
class QDialog;
class QMessageBox;
class QPushButton;

// The shop's label designs: "New Design" at the top right, then one row per
// design (favourites first) or the empty state. New Design opens a sheet for
// the name and label size; creating, editing and duplicating open the label
// designer as a sheet; deleting asks first.
class LabelDesignsSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit LabelDesignsSettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                      QWidget* parent = nullptr);

    LabelDesignsSettingsModel& model() const { return *m_model; }
    QPushButton* newDesignButton() const { return m_newDesign; }
    EmptyStateView* emptyState() const { return m_empty; }
    const QList<LabelDesignRow*>& rows() const { return m_rowWidgets; }
    QDialog* newDesignSheet() const { return m_newDesignSheet; }
    QDialog* designerSheet() const { return m_designerSheet; }
    QMessageBox* deleteAlert() const { return m_alert; }

private:
    void rebuildRows();
    void syncPresentation();

    LabelDesignsSettingsModel* m_model;
    QPushButton* m_newDesign;
    EmptyStateView* m_empty;
    SettingsListFrame m_frame;
    QList<LabelDesignRow*> m_rowWidgets;
    QPointer<QDialog> m_newDesignSheet;
    QPointer<QDialog> m_designerSheet;
    QPointer<QMessageBox> m_alert;
};
