#include "Views/Settings/Labels/LabelDesignsSettingsView.h"

#include "Models/QBLabelDesign.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Labels/DymoImportModel.h"
#include "Views/Settings/Labels/DymoImportSheet.h"
#include "Views/Settings/Labels/LabelDesignRow.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Settings/Labels/NewLabelDesignSheet.h"
#include "Views/Settings/SettingsListFrame.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/FavoriteStarButton.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

LabelDesignsSettingsView::LabelDesignsSettingsView(ModelContext& context, ToastManager& toasts, FileDialogs& dialogs,
                                                   QWidget* parent)
    : QWidget(parent), m_model(new LabelDesignsSettingsModel(context, toasts, this)), m_dialogs(dialogs),
      m_import(new QPushButton(tr("Import .dymo"), this)), m_newDesign(new QPushButton(tr("New Design"), this))
{
    setObjectName(QStringLiteral("labelDesignsSettings"));
    m_empty = new EmptyStateView(QStringLiteral("rectangle.dashed"), tr("No label designs yet."),
                                 tr("Create a design to visually lay out label content."), std::nullopt, {}, this);
    m_frame = SettingsListFrame::build(this, m_empty, QStringLiteral("labelDesignList"));
    m_import->setIcon(SymbolImage::icon(QStringLiteral("square.and.arrow.down"), AppTheme::textSecondary().current()));
    m_import->setAutoDefault(false);
    m_frame.actions->addWidget(m_import);
    ProminentButtonStyle::apply(m_newDesign, "plus");
    m_newDesign->setAutoDefault(false);
    m_frame.actions->addWidget(m_newDesign);

    connect(m_import, &QPushButton::clicked, this, &LabelDesignsSettingsView::importDymoFile);
    connect(m_newDesign, &QPushButton::clicked, this, [this] { m_model->setShowingNewDesign(true); });
    connect(m_model, &LabelDesignsSettingsModel::designsChanged, this, &LabelDesignsSettingsView::rebuildRows);
    connect(m_model, &LabelDesignsSettingsModel::presentationChanged, this,
            &LabelDesignsSettingsView::syncPresentation);
    connect(&m_model->dymoImport(), &DymoImportModel::previewChanged, this,
            &LabelDesignsSettingsView::syncPresentation);
    rebuildRows();
}

void LabelDesignsSettingsView::importDymoFile()
{
    const std::optional<QString> path = m_dialogs.chooseFileToOpen(
        window(), tr("Select a DYMO label file to import"),
        tr("DYMO label files") + QStringLiteral(" (*.dymo);;") + tr("XML files") + QStringLiteral(" (*.xml)"));
    if (path)
        m_model->dymoImport().parseDymoFile(*path);
}

void LabelDesignsSettingsView::rebuildRows()
{
    LayoutRows::clear(m_frame.rows);
    m_rowWidgets.clear();
    const QList<QBLabelDesign*>& designs = m_model->designs();
    m_frame.showRows(!designs.isEmpty());
    for (QBLabelDesign* design : designs) {
        auto* row = new LabelDesignRow(*design, this);
        connect(row->favoriteButton(), &QToolButton::clicked, this,
                [this, design] { m_model->toggleFavorite(*design); });
        connect(row->editButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setShowingDesigner(design); });
        connect(row->duplicateButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->duplicateDesign(*design); });
        connect(row->deleteButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setDesignToDelete(design); });
        m_frame.rows->addWidget(row);
        m_rowWidgets.append(row);
    }
}

void LabelDesignsSettingsView::syncPresentation()
{
    if (m_model->showingNewDesign() && !m_newDesignSheet) {
        m_newDesignSheet = NewLabelDesignSheet::present(this, *m_model);
        connect(m_newDesignSheet, &QDialog::finished, this, [this] { m_model->setShowingNewDesign(false); });
    } else if (!m_model->showingNewDesign() && m_newDesignSheet) {
        m_newDesignSheet->close();
    }
    DymoImportModel& import = m_model->dymoImport();
    if (import.showingImportPreview() && !m_importSheet) {
        m_importSheet = DymoImportSheet::present(this, import, *m_model);
        connect(m_importSheet, &QDialog::finished, &import, [&import] {
            if (import.showingImportPreview())
                import.cancelImport();
        });
    } else if (!import.showingImportPreview() && m_importSheet) {
        m_importSheet->close();
    }
    if (QBLabelDesign* design = m_model->showingDesigner(); design && !m_designerSheet) {
        m_designerSheet = LabelDesignerView::open(this, *design);
        connect(m_designerSheet, &QDialog::finished, this, [this] { m_model->setShowingDesigner(nullptr); });
    }
    if (QBLabelDesign* doomed = m_model->designToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete Label Design"),
                                          LabelDesignsSettingsModel::deleteMessage(doomed->name()), tr("Delete"),
                                          [this](bool confirmed) {
                                              if (confirmed)
                                                  m_model->confirmDelete();
                                              else
                                                  m_model->setDesignToDelete(nullptr);
                                          });
    }
}
