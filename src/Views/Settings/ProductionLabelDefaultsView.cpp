/*
 * Lists the production label designs and opens the dialogs for editing and deleting them. A click
 * on a row's button opens nothing itself: it records the design in the model, and syncPresentation
 * opens the matching dialog when the model signals the change. When a dialog ends, its outcome
 * goes back to the model. A change to the designs rebuilds the rows and chooses between the empty
 * notice and the list.
 */
#include "Views/Settings/ProductionLabelDefaultsView.h"

#include "Models/QBLabelDesign.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/LabelDesignerView.h"
#include "Views/Settings/ProductionLabelDefaultsModel.h"
#include "Views/Settings/ProductionLabelRow.h"
#include "Views/Shared/CaptionNotice.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kProductionNoticeSymbolSize = 32;

}

ProductionLabelDefaultsView::ProductionLabelDefaultsView(ModelContext& context, ToastManager& toasts,
                                                         QWidget* parent)
    : QWidget(parent), m_model(new ProductionLabelDefaultsModel(context, toasts, this)),
      m_loadDefaults(new QPushButton(tr("Load Defaults"), this)), m_pages(new QStackedWidget(this)),
      m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("productionLabelDefaults"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QVBoxLayout;
    top->setContentsMargins(24, 24, 24, 16);
    top->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->addStretch(1);
    // Keeps Enter from pressing the button when the view sits in a dialog.
    m_loadDefaults->setAutoDefault(false);
    m_loadDefaults->setFont(AppTheme::captionAdaptive());
    m_loadDefaults->setIcon(SymbolImage::icon(QStringLiteral("arrow.clockwise"), AppTheme::textPrimary().current()));
    header->addWidget(m_loadDefaults);
    top->addLayout(header);
    QLabel* about = ThemedLabel::make(tr("Production labels are automatically applied when serial numbers are "
                                         "added. Use placeholders like {{serial_number}} and {{product_name}} "
                                         "for dynamic content."),
                                      AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
    about->setObjectName(QStringLiteral("productionLabelsAbout"));
    about->setWordWrap(true);
    top->addWidget(about);
    layout->addLayout(top);
    layout->addWidget(new Divider(this));

    // The hint quotes the button's own text, so renaming or translating the button changes both.
    // It needs m_loadDefaults to exist already, which the initialiser list ensures.
    m_empty = new CaptionNotice(QStringLiteral("tag.fill"), kProductionNoticeSymbolSize,
                                {tr("No production labels configured."),
                                 tr("Click \"%1\" to create the standard set.").arg(m_loadDefaults->text())},
                                m_pages);
    auto* emptyPage = new QWidget(m_pages);
    auto* emptyColumn = new QVBoxLayout(emptyPage);
    emptyColumn->addWidget(m_empty);
    emptyColumn->addStretch(1);
    // Added first and so page 0; the scrolling list below becomes page 1. rebuildRows selects them
    // by these numbers.
    m_pages->addWidget(emptyPage);
    auto* scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    list->setObjectName(QStringLiteral("productionLabelList"));
    list->setStyleSheet(
        QStringLiteral("#productionLabelList { background: %1; }").arg(AppTheme::background().current().name()));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 8, 16, 8);
    // m_rows is created without a parent and gets its owner here. It sits above the stretch as a
    // layout of its own, so clearing the rows does not remove the stretch that keeps them at the
    // top.
    column->addLayout(m_rows);
    column->addStretch(1);
    scroll->setWidget(list);
    m_pages->addWidget(scroll);
    layout->addWidget(m_pages, 1);

    connect(m_loadDefaults, &QPushButton::clicked, m_model, &ProductionLabelDefaultsModel::loadDefaults);
    connect(m_model, &ProductionLabelDefaultsModel::designsChanged, this, &ProductionLabelDefaultsView::rebuildRows);
    connect(m_model, &ProductionLabelDefaultsModel::presentationChanged, this,
            &ProductionLabelDefaultsView::syncPresentation);
    // Fills the list for the designs the model already holds; later changes arrive through
    // designsChanged.
    rebuildRows();
}

// Replaces the rows as a whole, because each one is built on a particular design and its button
// handlers keep that pointer. Rows left from an earlier list could refer to designs that are no
// longer in it.
void ProductionLabelDefaultsView::rebuildRows()
{
    LayoutRows::clear(m_rows);
    m_rowWidgets.clear();
    const QList<QBLabelDesign*>& designs = m_model->productionDesigns();
    m_pages->setCurrentIndex(designs.isEmpty() ? 0 : 1);
    for (QBLabelDesign* design : designs) {
        auto* row = new ProductionLabelRow(*design, this);
        // Both handlers only set state on the model, so a dialog opens the same way whether a
        // button or other code names the design.
        connect(row->editButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setShowingDesigner(design); });
        connect(row->deleteButton(), &IconActionButton::clicked, this,
                [this, design] { m_model->setDesignToDelete(design); });
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
    }
}

// Opens what the model asks for and closes nothing. The one signal serves both dialogs, so each
// half checks that its design is set and its dialog is not already up. Without the second check, a
// change to one state would open a second copy of the other's dialog. A cleared state passes
// through without effect.
void ProductionLabelDefaultsView::syncPresentation()
{
    if (QBLabelDesign* design = m_model->showingDesigner(); design && !m_designerSheet) {
        m_designerSheet = LabelDesignerView::open(this, *design);
        // finished comes for both accepting and rejecting, so the model's state is cleared either
        // way. If it stayed set, the next presentationChanged could open the designer again.
        connect(m_designerSheet, &QDialog::finished, this, [this] { m_model->setShowingDesigner(nullptr); });
    }
    if (QBLabelDesign* doomed = m_model->designToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete Label Design"),
                                          ProductionLabelDefaultsModel::deleteMessage(doomed->name()), tr("Delete"),
                                          [this](bool confirmed) {
                                              // confirmDelete takes no design because the model
                                              // still holds the one the delete button named.
                                              // Cancelling has to clear it, or a later
                                              // presentationChanged could ask the same question
                                              // again.
                                              if (confirmed)
                                                  m_model->confirmDelete();
                                              else
                                                  m_model->setDesignToDelete(nullptr);
                                          });
    }
}
