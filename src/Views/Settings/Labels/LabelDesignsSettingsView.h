#pragma once

#include "Views/Settings/SettingsListFrame.h"
#include "Views/Shared/FileDialogs.h"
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

// The shop's label designs: "Import .dymo" and "New Design" at the top
// right, then one row per design (favourites first) or the empty state. New
// Design opens a sheet for the name and label size, Import .dymo one for a
// Dymo label file; creating, importing, editing and duplicating open the
// label designer as a sheet; deleting asks first.
class LabelDesignsSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit LabelDesignsSettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                      FileDialogs& dialogs = FileDialogs::shared(), QWidget* parent = nullptr);

    LabelDesignsSettingsModel& model() const { return *m_model; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* newDesignButton() const { return m_newDesign; }
    EmptyStateView* emptyState() const { return m_empty; }
    const QList<LabelDesignRow*>& rows() const { return m_rowWidgets; }
    QDialog* newDesignSheet() const { return m_newDesignSheet; }
    QDialog* importSheet() const { return m_importSheet; }
    QDialog* designerSheet() const { return m_designerSheet; }
    QMessageBox* deleteAlert() const { return m_alert; }

    // Asks for a Dymo label file and reads it.
    void importDymoFile();

private:
    void rebuildRows();
    void syncPresentation();

    LabelDesignsSettingsModel* m_model;
    FileDialogs& m_dialogs;
    QPushButton* m_import;
    QPushButton* m_newDesign;
    EmptyStateView* m_empty;
    SettingsListFrame m_frame;
    QList<LabelDesignRow*> m_rowWidgets;
    QPointer<QDialog> m_newDesignSheet;
    QPointer<QDialog> m_importSheet;
    QPointer<QDialog> m_designerSheet;
    QPointer<QMessageBox> m_alert;
};
