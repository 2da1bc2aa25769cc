/*
 * Shows the model's label sizes as rows and turns its presentation state into open sheets and
 * alerts. Clicks go to the model and change no widget directly; the model answers with
 * templatesChanged, which rebuilds the rows, or presentationChanged, which runs syncPresentation.
 * That method compares what the model wants open with the windows that exist and creates or closes
 * sheets to match. A sheet closed by the user reports back through QDialog::finished, so the
 * model's state follows the window as well.
 */
#include "Views/Settings/Labels/LabelTemplatesSettingsView.h"

#include "Models/QBLabelTemplate.h"
#include "Theme/ProminentButtonStyle.h"
#include "Views/Settings/Labels/AddLabelTemplateSheet.h"
#include "Views/Settings/Labels/LabelTemplateRow.h"
#include "Views/Settings/Labels/LabelTemplatesSettingsModel.h"
#include "Views/Settings/Labels/RenameLabelTemplateSheet.h"
#include "Views/Settings/SettingsListFrame.h"
#include "Views/Shared/CaptionNotice.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/FavoriteStarButton.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

LabelTemplatesSettingsView::LabelTemplatesSettingsView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new LabelTemplatesSettingsModel(context, toasts, this)),
      m_loadDefaults(new QPushButton(tr("Load Defaults"), this)),
      m_addTemplate(new QPushButton(tr("Add Template"), this))
{
    setObjectName(QStringLiteral("labelTemplatesSettings"));
    // Created before the frame because SettingsListFrame::build takes it as an argument.
    m_empty = new CaptionNotice(QString(), 0,
                                {tr("No label templates configured."),
                                 tr("Click \"Load Defaults\" to add standard Dymo label sizes.")},
                                this);
    m_frame = SettingsListFrame::build(this, m_empty, QStringLiteral("labelTemplateList"));
    // Inside a dialog, Qt makes push buttons auto-default, and pressing Enter could then trigger
    // this one.
    m_loadDefaults->setAutoDefault(false);
    m_frame.actions->addWidget(m_loadDefaults);
    ProminentButtonStyle::apply(m_addTemplate, "plus");
    m_addTemplate->setAutoDefault(false);
    m_frame.actions->addWidget(m_addTemplate);

    connect(m_loadDefaults, &QPushButton::clicked, m_model, &LabelTemplatesSettingsModel::loadDefaults);
    connect(m_addTemplate, &QPushButton::clicked, m_model, &LabelTemplatesSettingsModel::openAddForm);
    connect(m_model, &LabelTemplatesSettingsModel::templatesChanged, this, &LabelTemplatesSettingsView::rebuildRows);
    connect(m_model, &LabelTemplatesSettingsModel::presentationChanged, this,
            &LabelTemplatesSettingsView::syncPresentation);
    // The model read its sizes in its own constructor, before the connections above existed, so
    // the first rows have to be built by hand.
    rebuildRows();
}

void LabelTemplatesSettingsView::rebuildRows()
{
    LayoutRows::clear(m_frame.rows);
    // Goes together with clearing the layout, so that rows() does not hand out rows of the
    // previous list.
    m_rowWidgets.clear();
    const QList<QBLabelTemplate*>& templates = m_model->templates();
    m_frame.showRows(!templates.isEmpty());
    for (QBLabelTemplate* labelSize : templates) {
        auto* row = new LabelTemplateRow(*labelSize, this);
        // The three lambdas keep the raw labelSize pointer. Rebuilding the rows on each
        // templatesChanged ties those pointers to the model's current list.
        connect(row->favoriteButton(), &FavoriteStarButton::clicked, this,
                [this, labelSize] { m_model->toggleFavorite(*labelSize); });
        connect(row->renameButton(), &IconActionButton::clicked, this,
                [this, labelSize] { m_model->startRenaming(labelSize); });
        connect(row->deleteButton(), &IconActionButton::clicked, this,
                [this, labelSize] { m_model->setTemplateToDelete(labelSize); });
        m_frame.rows->addWidget(row);
        m_rowWidgets.append(row);
    }
}

// Runs for each presentationChanged, whichever part of the state changed, so every branch must do
// nothing when its window already matches. The QPointer members become null when their dialogs are
// destroyed, which lets the next request create a new one.
void LabelTemplatesSettingsView::syncPresentation()
{
    if (m_model->showingAddForm() && !m_addSheet) {
        m_addSheet = AddLabelTemplateSheet::present(this, *m_model);
        connect(m_addSheet, &QDialog::finished, this, [this] { m_model->setShowingAddForm(false); });
    } else if (!m_model->showingAddForm() && m_addSheet) {
        // Closing emits finished, which calls setShowingAddForm(false) again; the model sees no
        // change and the exchange ends there.
        m_addSheet->close();
    }
    if (m_model->renamingTemplate() && !m_renameSheet) {
        m_renameSheet = RenameLabelTemplateSheet::present(this, *m_model);
        // cancelRename returns at once when saveRename has already ended the renaming, so one
        // connection serves both ways of closing.
        connect(m_renameSheet, &QDialog::finished, m_model, &LabelTemplatesSettingsModel::cancelRename);
    } else if (!m_model->renamingTemplate() && m_renameSheet) {
        m_renameSheet->close();
    }
    if (QBLabelTemplate* doomed = m_model->templateToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete Template"),
                                          LabelTemplatesSettingsModel::deleteMessage(doomed->name()), tr("Delete"),
                                          [this](bool confirmed) {
                                              // The answer acts on the size the model holds at
                                              // that moment; doomed only supplied the name for the
                                              // message. Declining must clear that size too, or
                                              // asking about the same one again would emit no
                                              // signal.
                                              if (confirmed)
                                                  m_model->confirmDelete();
                                              else
                                                  m_model->setTemplateToDelete(nullptr);
                                          });
    }
}
