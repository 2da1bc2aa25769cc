/*
 * Shows the model's templates as a list of rows, or a placeholder when there are none, and opens
 * the dialogs the model's state asks for. Clicks change no widget here: they set state on the
 * model, whose templatesChanged leads to rebuildRows() and whose sheetsChanged leads to
 * syncSheets(). When a dialog ends, its handler passes the outcome back to the model.
 */
#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsView.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFormView.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateRow.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsModel.h"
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
#include <QVBoxLayout>

WOTemplatesSettingsView::WOTemplatesSettingsView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new WOTemplatesSettingsModel(context, toasts, this)),
      m_add(new QPushButton(tr("Add Template"), this)), m_pages(new QStackedWidget(this)), m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("woTemplatesSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 16);
    header->addStretch(1);
    ProminentButtonStyle::apply(m_add, "plus");
    m_add->setAutoDefault(false);
    header->addWidget(m_add);
    layout->addLayout(header);
    layout->addWidget(new Divider(this));

    const auto showAddSheet = [this] { m_model->setShowingAddSheet(true); };
    m_empty = new EmptyStateView(QStringLiteral("doc.text"), tr("No Templates"),
                                 tr("Create work order templates to speed up common tasks."), tr("Add Template"),
                                 showAddSheet, m_pages);
    // Page 0 is the placeholder and page 1 the list; rebuildRows() picks them by number, so the
    // two addWidget() calls must keep this order.
    m_pages->addWidget(m_empty);
    auto* scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    list->setObjectName(QStringLiteral("woTemplateList"));
    list->setStyleSheet(
        QStringLiteral("#woTemplateList { background: %1; }").arg(AppTheme::background().current().name()));
    auto* column = new QVBoxLayout(list);
    // The rows get a layout of their own above the stretch, so emptying it leaves the stretch in
    // place and a short list stays at the top.
    column->addLayout(m_rows);
    column->addStretch(1);
    scroll->setWidget(list);
    m_pages->addWidget(scroll);
    layout->addWidget(m_pages, 1);

    connect(m_add, &QPushButton::clicked, this, showAddSheet);
    connect(m_model, &WOTemplatesSettingsModel::templatesChanged, this, &WOTemplatesSettingsView::rebuildRows);
    connect(m_model, &WOTemplatesSettingsModel::sheetsChanged, this, &WOTemplatesSettingsView::syncSheets);
    // The connections only cover later changes; this call shows what the model holds already.
    rebuildRows();
}

void WOTemplatesSettingsView::rebuildRows()
{
    LayoutRows::clear(m_rows);
    // These are bare pointers to the rows just cleared from the layout, so both must be emptied
    // together.
    m_rowWidgets.clear();
    const QList<QBWorkOrderTemplate*>& templates = m_model->templates();
    m_pages->setCurrentIndex(templates.isEmpty() ? 0 : 1);
    for (QBWorkOrderTemplate* source : templates) {
        auto* row = new WOTemplateRow(*source, this);
        // The handlers hold the template by bare pointer, so a row must not be clicked once its
        // template is gone.
        connect(row->editButton(), &IconActionButton::clicked, this,
                [this, source] { m_model->setEditingTemplate(source); });
        connect(row->deleteButton(), &IconActionButton::clicked, this,
                [this, source] { m_model->setTemplateToDelete(source); });
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
    }
}

void WOTemplatesSettingsView::syncSheets()
{
    // Both dialogs are held in a QPointer, which turns null when the dialog is deleted; until then
    // a further sheetsChanged opens no second one. Editing is asked about first, so it wins if the
    // add flag is set too.
    if (!m_formSheet) {
        if (QBWorkOrderTemplate* editing = m_model->editingTemplate()) {
            m_formSheet = WOTemplateFormView::presentSheet(this, m_model->context(), WOTemplateFormMode::edit(*editing));
            // finished comes whether the sheet was accepted or rejected, and the state must be
            // cleared in both cases, or a later sync would open the form again.
            connect(m_formSheet, &QDialog::finished, this, [this] { m_model->setEditingTemplate(nullptr); });
        } else if (m_model->showingAddSheet()) {
            m_formSheet = WOTemplateFormView::presentSheet(this, m_model->context(), WOTemplateFormMode::add());
            connect(m_formSheet, &QDialog::finished, this, [this] { m_model->setShowingAddSheet(false); });
        }
    }
    if (QBWorkOrderTemplate* doomed = m_model->templateToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete Template"),
                                          WOTemplatesSettingsModel::deleteMessage(doomed->name()), tr("Delete"),
                                          [this](bool confirmed) {
                                              // Declining has to clear the pending template, or
                                              // the next sync would ask about it again.
                                              if (confirmed)
                                                  m_model->confirmDelete();
                                              else
                                                  m_model->setTemplateToDelete(nullptr);
                                          });
    }
}
