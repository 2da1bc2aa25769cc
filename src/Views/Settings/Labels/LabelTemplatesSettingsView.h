#pragma once

#include "Views/Settings/SettingsListFrame.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CaptionNotice;
class LabelTemplateRow;
class LabelTemplatesSettingsModel;
class ModelContext;
class QDialog;
class QMessageBox;
class QPushButton;

// The shop's label sizes: "Load Defaults" and "Add Template" at the top
// right, then one row per size (favourites first) or a note that there are
// none. Adding and renaming open sheets; deleting asks first.
class LabelTemplatesSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit LabelTemplatesSettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                        QWidget* parent = nullptr);

    LabelTemplatesSettingsModel& model() const { return *m_model; }
    QPushButton* loadDefaultsButton() const { return m_loadDefaults; }
    QPushButton* addTemplateButton() const { return m_addTemplate; }
    CaptionNotice* emptyNotice() const { return m_empty; }
    const QList<LabelTemplateRow*>& rows() const { return m_rowWidgets; }
    QDialog* addSheet() const { return m_addSheet; }
    QDialog* renameSheet() const { return m_renameSheet; }
    QMessageBox* deleteAlert() const { return m_alert; }

private:
    void rebuildRows();
    void syncPresentation();

    LabelTemplatesSettingsModel* m_model;
    QPushButton* m_loadDefaults;
    QPushButton* m_addTemplate;
    CaptionNotice* m_empty;
    SettingsListFrame m_frame;
    QList<LabelTemplateRow*> m_rowWidgets;
    QPointer<QDialog> m_addSheet;
    QPointer<QDialog> m_renameSheet;
    QPointer<QMessageBox> m_alert;
};
