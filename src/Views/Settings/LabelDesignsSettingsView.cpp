/*
 * Lists label designs and opens the dialogs that act on them. Clicks do not open dialogs directly:
 * they change the model, whose designsChanged signal rebuilds the rows and whose
 * presentationChanged signal runs syncPresentation. That method compares what the model wants
 * shown with the dialogs now open and closes the gap. When a dialog ends, its handler reports back
 * to the model, so that the two stay in step.
 */
#include "Views/Settings/LabelDesignsSettingsView.h"

#include "Models/QBLabelDesign.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Views/Settings/LabelDesignRow.h"
#include "Views/Settings/LabelDesignerView.h"
#include "Views/Settings/LabelDesignsSettingsModel.h"
#include "Views/Settings/NewLabelDesignSheet.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

LabelDesignsSettingsView::LabelDesignsSettingsView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new LabelDesignsSettingsModel(context, toasts, this)),
      m_newDesign(new QPushButton(tr("New Design"), this)), m_pages(new QStackedWidget(this)),
      m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("labelDesignsSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 24, 24, 16);
    header->addStretch(1);
    ProminentButtonStyle::apply(m_newDesign, "plus");
    // Inside a dialog, a push button would otherwise become an auto-default one and could be
    // triggered by Enter.
    m_newDesign->setAutoDefault(false);
    header->addWidget(m_newDesign);
    layout->addLayout(header);
    layout->addWidget(new Divider(this));

    m_empty = new EmptyStateView(QStringLiteral("rectangle.dashed"), tr("No label designs yet."),
                                 tr("Create a design to visually lay out label content."), std::nullopt, {},
                                 m_pages);
    // The order of insertion matters: the empty state becomes page 0 and the scroll area page 1,
    // the indexes rebuildRows uses.
    m_pages->addWidget(m_empty);
    auto* scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    list->setObjectName(QStringLiteral("labelDesignList"));
    // The selector by object name limits the background to the list widget, so the rows and their
    // controls do not inherit it.
    list->setStyleSheet(
        QStringLiteral("#labelDesignList { background: %1; }").arg(AppTheme::background().current().name()));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 8, 16, 8);
    // The rows have a layout of their own, so clearing them leaves the stretch below in place;
    // that stretch keeps a short list at the top.
    column->addLayout(m_rows);
    column->addStretch(1);
    scroll->setWidget(list);
    m_pages->addWidget(scroll);
    layout->addWidget(m_pages, 1);

    connect(m_newDesign, &QPushButton::clicked, this, [this] { m_model->setShowingNewDesign(true); });
    connect(m_model, &LabelDesignsSettingsModel::designsChanged, this, &LabelDesignsSettingsView::rebuildRows);
    connect(m_model, &LabelDesignsSettingsModel::presentationChanged, this,
            &LabelDesignsSettingsView::syncPresentation);
    // The signals report later changes only, so the first fill is done by hand.
    rebuildRows();
}

// Replaces the whole list instead of updating single rows, because a row shows its design as it
// was when built. The pointer list is emptied together with the layout, so rows() never mixes old
// rows with new ones.
void LabelDesignsSettingsView::rebuildRows()
{
    LayoutRows::clear(m_rows);
    m_rowWidgets.clear();
    const QList<QBLabelDesign*>& designs = m_model->designs();
    m_pages->setCurrentIndex(designs.isEmpty() ? 0 : 1);
    for (QBLabelDesign* design : designs) {
        auto* row = new LabelDesignRow(*design, this);
        // The handlers capture the design's pointer, not a copy. It must stay valid for as long as
        // the row can be clicked, so the model has to announce a changed list before a removed
        // design's row is used again.
        connect(row->favoriteButton(), &QToolButton::clicked, this,
                [this, design] { m_model->toggleFavorite(*design); });
        connect(row->editButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setShowingDesigner(design); });
        connect(row->duplicateButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->duplicateDesign(*design); });
        connect(row->deleteButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setDesignToDelete(design); });
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
    }
}

// May run any number of times for the same state: a dialog is opened only if the model asks for it
// and its QPointer is null. The QPointers turn null by themselves once their dialogs are
// destroyed, which allows the next opening.
void LabelDesignsSettingsView::syncPresentation()
{
    if (m_model->showingNewDesign() && !m_newDesignSheet) {
        m_newDesignSheet = NewLabelDesignSheet::present(this, *m_model);
        // Covers closing by the user too. If the flag stayed set after the sheet was gone, the
        // next presentation change would open it again.
        connect(m_newDesignSheet, &QDialog::finished, this, [this] { m_model->setShowingNewDesign(false); });
    } else if (!m_model->showingNewDesign() && m_newDesignSheet) {
        // The model has withdrawn the request while the sheet still exists, so it is closed from
        // here.
        m_newDesignSheet->close();
    }
    if (QBLabelDesign* design = m_model->showingDesigner(); design && !m_designerSheet) {
        m_designerSheet = LabelDesignerView::open(this, *design);
        // Clearing the model's design lets the same design be opened again later and keeps the
        // designer from reappearing by itself.
        connect(m_designerSheet, &QDialog::finished, this, [this] { m_model->setShowingDesigner(nullptr); });
    }
    if (QBLabelDesign* doomed = m_model->designToDelete(); doomed && !m_alert) {
        // Declining clears the pending design here; after a confirmation that is left to
        // confirmDelete, which still needs to know which design was meant.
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
