#pragma once

#include "Views/Settings/SettingsListFrame.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CaptionNotice;
class ModelContext;
class ProductionLabelDefaultsModel;
class ProductionLabelRow;
class QDialog;
class QMessageBox;
class QPushButton;

// The labels queued for every new serial number: "Load Defaults" at the top
// right, a word on what these labels are, then one row per production design
// or a note that there are none. Edit opens the label designer as a sheet;
// deleting asks first.
class ProductionLabelDefaultsView : public QWidget {
    Q_OBJECT

public:
    explicit ProductionLabelDefaultsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                         QWidget* parent = nullptr);

    ProductionLabelDefaultsModel& model() const { return *m_model; }
    QPushButton* loadDefaultsButton() const { return m_loadDefaults; }
    CaptionNotice* emptyNotice() const { return m_empty; }
    const QList<ProductionLabelRow*>& rows() const { return m_rowWidgets; }
    QDialog* designerSheet() const { return m_designerSheet; }
    QMessageBox* deleteAlert() const { return m_alert; }

private:
    void rebuildRows();
    void syncPresentation();

    ProductionLabelDefaultsModel* m_model;
    QPushButton* m_loadDefaults;
    CaptionNotice* m_empty;
    SettingsListFrame m_frame;
    QList<ProductionLabelRow*> m_rowWidgets;
    QPointer<QDialog> m_designerSheet;
    QPointer<QMessageBox> m_alert;
};
