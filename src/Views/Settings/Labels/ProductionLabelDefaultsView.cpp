#include "Views/Settings/Labels/ProductionLabelDefaultsView.h"

#include "Models/QBLabelDesign.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Settings/Labels/ProductionLabelDefaultsModel.h"
#include "Views/Settings/Labels/ProductionLabelRow.h"
#include "Views/Settings/SettingsListFrame.h"
#include "Views/Shared/CaptionNotice.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kProductionNoticeSymbolSize = 32;

}

ProductionLabelDefaultsView::ProductionLabelDefaultsView(ModelContext& context, ToastManager& toasts,
                                                         QWidget* parent)
    : QWidget(parent), m_model(new ProductionLabelDefaultsModel(context, toasts, this)),
      m_loadDefaults(new QPushButton(tr("Load Defaults"), this))
{
    setObjectName(QStringLiteral("productionLabelDefaults"));
    m_empty = new CaptionNotice(QStringLiteral("tag.fill"), kProductionNoticeSymbolSize,
                                {tr("No production labels configured."),
                                 tr("Click \"%1\" to create the standard set.").arg(m_loadDefaults->text())},
                                this);
    m_frame = SettingsListFrame::build(this, m_empty, QStringLiteral("productionLabelList"));
    m_loadDefaults->setAutoDefault(false);
    m_loadDefaults->setFont(AppTheme::captionAdaptive());
    m_loadDefaults->setIcon(SymbolImage::icon(QStringLiteral("arrow.clockwise"), AppTheme::textPrimary().current()));
    m_frame.actions->addWidget(m_loadDefaults);
    QLabel* about = ThemedLabel::make(tr("Production labels are automatically applied when serial numbers are "
                                         "added. Use placeholders like {{serial_number}} and {{product_name}} "
                                         "for dynamic content."),
                                      AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
    about->setObjectName(QStringLiteral("productionLabelsAbout"));
    about->setWordWrap(true);
    m_frame.header->addWidget(about);

    connect(m_loadDefaults, &QPushButton::clicked, m_model, &ProductionLabelDefaultsModel::loadDefaults);
    connect(m_model, &ProductionLabelDefaultsModel::designsChanged, this, &ProductionLabelDefaultsView::rebuildRows);
    connect(m_model, &ProductionLabelDefaultsModel::presentationChanged, this,
            &ProductionLabelDefaultsView::syncPresentation);
    rebuildRows();
}

void ProductionLabelDefaultsView::rebuildRows()
{
    LayoutRows::clear(m_frame.rows);
    m_rowWidgets.clear();
    const QList<QBLabelDesign*>& designs = m_model->productionDesigns();
    m_frame.showRows(!designs.isEmpty());
    for (QBLabelDesign* design : designs) {
        auto* row = new ProductionLabelRow(*design, this);
        connect(row->editButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setShowingDesigner(design); });
        connect(row->deleteButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setDesignToDelete(design); });
        m_frame.rows->addWidget(row);
        m_rowWidgets.append(row);
    }
}

void ProductionLabelDefaultsView::syncPresentation()
{
    if (QBLabelDesign* design = m_model->showingDesigner(); design && !m_designerSheet) {
        m_designerSheet = LabelDesignerView::open(this, *design);
        connect(m_designerSheet, &QDialog::finished, this, [this] { m_model->setShowingDesigner(nullptr); });
    }
    if (QBLabelDesign* doomed = m_model->designToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete Label Design"),
                                          ProductionLabelDefaultsModel::deleteMessage(doomed->name()), tr("Delete"),
                                          [this](bool confirmed) {
                                              if (confirmed)
                                                  m_model->confirmDelete();
                                              else
                                                  m_model->setDesignToDelete(nullptr);
                                          });
    }
}
