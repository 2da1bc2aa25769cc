/*
 * Builds the work order screen and opens its sheets, taking its state from a WorkOrderListModel
 * that it owns. Filter and view clicks go to the model's setters, and the model's signals lead
 * back to the refresh methods, which read the model again. Sheets for details, forms and the
 * completion e-mail open when a model field is set, and clear that field when they finish;
 * otherwise the next refresh would open them again. Bulk actions and imports start with an alert
 * or a file dialog and then call the model directly.
 */
#include "Views/WorkOrders/WorkOrderListView.h"

#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SegmentedStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsView.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/PageHeader.h"
#include "Views/Shared/SelectionBarPlace.h"
#include "Views/Shared/ToastOverlay.h"
#include "Views/WorkOrders/CompletionEmailSheet.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderCardList.h"
#include "Views/WorkOrders/WorkOrderColumnView.h"
#include "Views/WorkOrders/WorkOrderDetailView.h"
#include "Views/WorkOrders/WorkOrderFormView.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderTableView.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kTemplateManagerMinimumSize{500, 400};

QIcon listSymbol(const char* name)
{
    return SymbolImage::icon(QString::fromLatin1(name), AppTheme::textSecondary().current());
}

// Insets the row by 16 at the left and right and leaves the vertical margins to the caller. The
// layout is installed on the row, which owns it from then on.
QHBoxLayout* insetRow(QWidget* row, int top, int bottom)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, top, 16, bottom);
    layout->setSpacing(12);
    return layout;
}

}

// The model is created in the initializer list because the build methods below already connect to
// it and read it. As a child of this widget it is destroyed together with it.
WorkOrderListView::WorkOrderListView(ModelContext& context, EmailSender& email, WorkOrderCsv& csv,
                                     FileDialogs& dialogs, WorkOrderPrintSheetOpener& printSheet,
                                     SignatureCaptureOpener& signature, QWidget* parent)
    : QWidget(parent), m_model(new WorkOrderListModel(context, email, csv, ToastManager::shared(), this)),
      m_dialogs(dialogs), m_email(email), m_printSheet(printSheet), m_signature(signature)
{
    setObjectName(QStringLiteral("workOrderList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopRow(context));
    column->addWidget(buildFilterRow());
    column->addWidget(new Divider(this));
    column->addWidget(buildBulkBar());
    m_content = new QStackedWidget(this);
    // The order of the pages is fixed: the board is page 0 and the table page 1, and refreshList()
    // selects them by these numbers. The empty state is appended after them, so it does not shift
    // either one.
    m_content->addWidget(buildBoard());
    m_table = new WorkOrderTableView(*m_model, this);
    m_content->addWidget(m_table);
    column->addWidget(m_content, 1);

    // Connected only after the widgets exist, since the slots use the menus, the picker, the
    // chips, the bulk bar and the stack without checking them for null.
    connect(m_model, &WorkOrderListModel::listChanged, this, &WorkOrderListView::refreshList);
    connect(m_model, &WorkOrderListModel::templatesChanged, this, &WorkOrderListView::rebuildTemplateMenus);
    connect(m_model, &WorkOrderListModel::selectionChanged, this, &WorkOrderListView::refreshBulkBar);
    connect(m_model, &WorkOrderListModel::presentationChanged, this, &WorkOrderListView::refreshPresentation);
    connect(m_model, &WorkOrderListModel::importFileRequested, this, &WorkOrderListView::chooseImportFile);
    connect(m_model, &WorkOrderListModel::importResultChanged, this, &WorkOrderListView::showImportResult);
    // The model sent its first signals inside its own constructor, before the connections above.
    // These calls draw the state that those signals announced.
    rebuildTemplateMenus();
    refreshList();
    refreshBulkBar();
}

QString WorkOrderListView::title() const
{
    return tr("Work Orders");
}

QWidget* WorkOrderListView::buildTopRow(ModelContext& context)
{
    auto* row = new QWidget(this);
    QHBoxLayout* layout = insetRow(row, 16, 8);
    layout->addWidget(new PageHeader(title(), context, row), 1);
    m_search = new QLineEdit(row);
    m_search->setPlaceholderText(tr("Search by title, customer, description, or tag..."));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(280);
    // Each edit of the text filters at once. The model compares lower-cased texts it has prepared,
    // so a keystroke causes no new read of the store.
    connect(m_search, &QLineEdit::textChanged, m_model, &WorkOrderListModel::setSearchText);
    m_templates = new QToolButton(row);
    m_templates->setText(tr("Templates"));
    m_templates->setIcon(listSymbol("doc.text"));
    m_templates->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_templates->setPopupMode(QToolButton::InstantPopup);
    // This menu stays for the life of the button and is only refilled by rebuildTemplateMenus(). A
    // tool button does not take ownership of its menu, hence the explicit parent.
    m_templates->setMenu(new QMenu(m_templates));
    m_create = new QToolButton(row);
    m_create->setText(tr("Create Work Order"));
    m_create->setIcon(listSymbol("plus"));
    m_create->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // With live templates the button has a menu, and the blank form is one of its entries. The
    // click itself opens the form only while there is no menu.
    connect(m_create, &QToolButton::clicked, this, [this] {
        if (!m_create->menu())
            m_model->setShowingAddSheet(true);
    });
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(m_search);
    actions->addWidget(m_templates);
    actions->addWidget(m_create);
    layout->addLayout(actions);
    return row;
}

QWidget* WorkOrderListView::buildFilterRow()
{
    auto* row = new QWidget(this);
    QHBoxLayout* layout = insetRow(row, 8, 8);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(2);
    const auto addChip = [&](std::optional<WorkOrderStatus> status, const QString& label) {
        auto* chip = new QPushButton(label, row);
        chip->setFlat(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(AppTheme::font(AppTheme::TextStyle::Caption, QFont::Medium));
        // The status travels with the chip as an int, with -1 standing for "All". This relies on
        // the status values being zero or greater, as refreshChips() reads a negative number as no
        // filter.
        chip->setProperty("status", status ? int(*status) : -1);
        connect(chip, &QPushButton::clicked, this, [this, status] {
            m_model->setStatusFilter(status);
            refreshChips();
        });
        chips->addWidget(chip);
        m_chips.append(chip);
    };
    addChip(std::nullopt, tr("All"));
    for (const WorkOrderStatus status : kWorkOrderStatuses.allCases())
        addChip(status, StatusBadge::localizedName(status));
    layout->addLayout(chips);

    m_templatePicker = new QComboBox(row);
    m_templatePicker->setAccessibleName(tr("Template"));
    m_templatePicker->setMaximumWidth(180);
    // The activated signal comes from a choice by the user, not from code. Refilling the picker in
    // rebuildTemplateMenus() changes its index too, and with currentIndexChanged that would
    // overwrite the template filter.
    connect(m_templatePicker, &QComboBox::activated, this, [this](int index) {
        // Entry 0 is "All Templates", so the templates start at entry 1: entry 3 is
        // templates().at(2), and entry 0 gives -1, which becomes a null filter. This needs the
        // picker to have the same order as the model's list.
        const int at = index - 1;
        m_model->setTemplateFilter(at >= 0 && at < m_model->templates().size() ? m_model->templates().at(at)
                                                                                : nullptr);
    });
    layout->addWidget(m_templatePicker);
    layout->addStretch(1);

    auto* view = new QHBoxLayout;
    view->setSpacing(0);
    m_kanbanButton = new QToolButton(row);
    m_kanbanButton->setIcon(listSymbol("square.grid.2x2"));
    m_listButton = new QToolButton(row);
    m_listButton->setIcon(listSymbol("list.bullet"));
    for (QToolButton* button : {m_kanbanButton, m_listButton}) {
        button->setFixedWidth(50);
        view->addWidget(button);
    }
    SegmentedStyle::apply({m_kanbanButton, m_listButton});
    m_kanbanButton->setAccessibleName(tr("Kanban"));
    m_listButton->setAccessibleName(tr("List"));
    connect(m_kanbanButton, &QToolButton::clicked, this,
            [this] { m_model->setViewMode(WorkOrderViewMode::Kanban); });
    connect(m_listButton, &QToolButton::clicked, this, [this] { m_model->setViewMode(WorkOrderViewMode::List); });
    layout->addLayout(view);
    refreshChips();
    return row;
}

QWidget* WorkOrderListView::buildBulkBar()
{
    m_bulkBar = new QWidget(this);
    m_bulkBar->setObjectName(QStringLiteral("bulkBar"));
    QColor tint = AppTheme::accent();
    tint.setAlphaF(0.1f);
    // The selector with the object name keeps the tint off the label and the buttons inside the
    // bar. HexArgb is needed to carry the alpha of 0.1; the plain name() drops it and would give a
    // solid accent colour.
    m_bulkBar->setStyleSheet(QStringLiteral("#bulkBar { background: %1; }").arg(tint.name(QColor::HexArgb)));
    m_bulkBar->setAttribute(Qt::WA_StyledBackground);
    QHBoxLayout* layout = insetRow(m_bulkBar, 8, 8);
    m_bulkCount = new QLabel(m_bulkBar);
    m_bulkCount->setFont(AppTheme::label());
    m_bulkCount->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    auto* change = new QPushButton(tr("Change Status"), m_bulkBar);
    ProminentButtonStyle::apply(change);
    auto* statuses = new QMenu(change);
    for (const WorkOrderStatus status : kWorkOrderStatuses.allCases()) {
        // The status is captured by value, since the loop variable is gone when the entry is
        // chosen. The entry only asks; the change follows once the alert is confirmed.
        connect(statuses->addAction(StatusBadge::localizedName(status)), &QAction::triggered, this,
                [this, status] { askBulkStatus(status); });
    }
    change->setMenu(statuses);
    auto* remove = new QPushButton(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()), tr("Delete"),
                                   m_bulkBar);
    // Leads to a question first, while "Clear Selection" below acts at once and changes no record.
    connect(remove, &QPushButton::clicked, this, &WorkOrderListView::askBulkDelete);
    auto* clear = new QPushButton(tr("Clear Selection"), m_bulkBar);
    connect(clear, &QPushButton::clicked, m_model, &WorkOrderListModel::clearSelection);
    layout->addWidget(m_bulkCount);
    layout->addWidget(change);
    layout->addWidget(remove);
    layout->addStretch(1);
    layout->addWidget(clear);
    return m_bulkBar;
}

// Creates one column for each status and keeps these for the life of the view; refreshList()
// refreshes them in place instead of building new ones.
QWidget* WorkOrderListView::buildBoard()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the board grow with the visible area. When the columns need more width than there is,
    // the horizontal bar appears; the vertical one is switched off.
    scroll->setWidgetResizable(true);
    m_board = new QWidget(scroll);
    auto* row = new QHBoxLayout(m_board);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    for (const WorkOrderStatus status : kWorkOrderStatuses.allCases()) {
        auto* column = new WorkOrderColumnView(status, *m_model, m_board);
        row->addWidget(column);
        m_columns.append(column);
    }
    row->addStretch(1);
    scroll->setWidget(m_board);
    return scroll;
}

// The entries capture template pointers, so the menus have to be rebuilt each time the model reads
// the templates again; an old entry could point to a record that is gone. The method runs on
// templatesChanged, when the filtered list is not yet renewed, and so it reads only templates and
// the template filter.
void WorkOrderListView::rebuildTemplateMenus()
{
    const QList<QBWorkOrderTemplate*>& templates = m_model->templates();
    QMenu* menu = m_templates->menu();
    menu->clear();
    connect(menu->addAction(listSymbol("doc.text"), tr("Manage Templates")), &QAction::triggered, this,
            &WorkOrderListView::openTemplateManager);
    if (!templates.isEmpty()) {
        menu->addSeparator();
        QMenu* exports = menu->addMenu(tr("Export Sample CSV"));
        QMenu* imports = menu->addMenu(tr("Import from CSV"));
        for (QBWorkOrderTemplate* source : templates) {
            connect(exports->addAction(source->name()), &QAction::triggered, this,
                    [this, source] { m_model->exportSample(*source); });
            connect(imports->addAction(source->name()), &QAction::triggered, this,
                    [this, source] { m_model->beginImport(source); });
        }
        // Without CSV support the two submenus stay visible but cannot be opened.
        exports->setEnabled(m_model->csv().isAvailable());
        imports->setEnabled(m_model->csv().isAvailable());
    }

    // The menu is detached at once, so that the click handler sees a button without one. Its
    // deletion waits for the event loop, as this code may be running while an entry of that menu
    // is still being handled.
    if (QMenu* old = m_create->menu()) {
        m_create->setMenu(nullptr);
        old->deleteLater();
    }
    // Stays in force only when there are no templates. The button is then a plain one whose click
    // opens the blank form.
    m_create->setPopupMode(QToolButton::DelayedPopup);
    if (!templates.isEmpty()) {
        auto* create = new QMenu(m_create);
        connect(create->addAction(listSymbol("doc"), tr("Blank Work Order")), &QAction::triggered, this,
                [this] { m_model->setShowingAddSheet(true); });
        create->addSeparator();
        for (QBWorkOrderTemplate* source : templates) {
            connect(create->addAction(listSymbol("doc.text"), source->name()), &QAction::triggered, this,
                    [this, source] { m_model->setAddFromTemplate(source); });
        }
        m_create->setMenu(create);
        // The menu opens on the press, which makes "Blank Work Order" the way to a form without a
        // template.
        m_create->setPopupMode(QToolButton::InstantPopup);
    }

    m_templatePicker->clear();
    m_templatePicker->addItem(tr("All Templates"));
    for (const QBWorkOrderTemplate* source : templates)
        m_templatePicker->addItem(source->name());
    // indexOf() gives -1 for a null filter, and adding 1 selects "All Templates". With the
    // templates A and B and the filter on B, the result is 1 + 1 = 2. The model has already
    // dropped a filter whose template is gone, so a filter that is set is found here.
    m_templatePicker->setCurrentIndex(int(templates.indexOf(m_model->templateFilter())) + 1);
    m_templatePicker->setVisible(!templates.isEmpty());
}

// Colours follow the model's filter, not the last click, so a filter set from elsewhere shows as
// well. A selected chip gets its status colour as text and at 0.2 alpha as background; the others
// get secondary text on a fully transparent background.
void WorkOrderListView::refreshChips()
{
    for (QPushButton* chip : std::as_const(m_chips)) {
        const int raw = chip->property("status").toInt();
        const std::optional<WorkOrderStatus> status =
            raw < 0 ? std::nullopt : std::optional(static_cast<WorkOrderStatus>(raw));
        const QColor color = status ? WorkOrderStatuses::color(*status) : AppTheme::accent();
        const bool selected = status == m_model->statusFilter();
        chip->setChecked(selected);
        QColor background = color;
        background.setAlphaF(selected ? 0.2f : 0.0f);
        const QColor text = selected ? color : AppTheme::textSecondary().current();
        chip->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                           " border-radius: 4px; padding: 5px 10px; }")
                                .arg(text.name(), background.name(QColor::HexArgb)));
    }
}

// Brings the page, the view buttons, the chips, the bulk bar and the sheets in line with the
// model. Runs for new records, changed filters and a changed view mode alike, as the model sends
// listChanged for all of them.
void WorkOrderListView::refreshList()
{
    const bool empty = m_model->filteredWorkOrders().isEmpty();
    // The empty page is made anew each time because its title depends on the status filter. It
    // leaves the stack at once but is deleted later, so a call that still runs inside it can
    // finish.
    if (m_empty) {
        m_content->removeWidget(m_empty);
        m_empty->deleteLater();
        m_empty = nullptr;
    }
    if (empty) {
        m_empty = new EmptyStateView(QStringLiteral("wrench.and.screwdriver"), m_model->emptyTitle(),
                                     tr("Create a work order to track repairs and projects."),
                                     tr("Create Work Order"), [this] { m_model->setShowingAddSheet(true); }, this);
        m_content->addWidget(m_empty);
        m_content->setCurrentWidget(m_empty);
    } else {
        const bool board = m_model->viewMode() == WorkOrderViewMode::Kanban;
        m_content->setCurrentIndex(board ? 0 : 1);
        // The columns are refreshed only while the board is shown. Switching back to the board
        // sends listChanged, which leads here again and brings them up to date.
        if (board) {
            for (WorkOrderColumnView* column : std::as_const(m_columns))
                column->refresh();
        }
    }
    m_kanbanButton->setChecked(m_model->viewMode() == WorkOrderViewMode::Kanban);
    m_listButton->setChecked(m_model->viewMode() == WorkOrderViewMode::List);
    refreshChips();
    refreshBulkBar();
    // A reload may have set held work orders to null without sending presentationChanged, so the
    // sheets are compared with the model here as well.
    syncSheets();
}

void WorkOrderListView::refreshBulkBar()
{
    // Only the table selects; the board gets the bar's space back.
    SelectionBarPlace::keep(m_bulkBar, m_model->viewMode() == WorkOrderViewMode::List);
    // The bar appears with the first selected id and goes with the last. Clearing the selection
    // after a bulk action hides it through selectionChanged.
    m_bulkBar->setVisible(!m_model->tableSelection().isEmpty());
    m_bulkCount->setText(m_model->selectionCountText());
}

// Runs for a change of any presented field, so each part checks for itself whether it has
// something to open and whether its window is already there. The handlers below set the fields
// back to null, which leads here again; with the field empty, nothing reopens.
void WorkOrderListView::refreshPresentation()
{
    syncSheets();
    for (WorkOrderColumnView* column : std::as_const(m_columns))
        column->cardList()->refreshOutlines();
    if (QBWorkOrder* completed = m_model->completionEmailWorkOrder(); completed && !m_completionSheet) {
        m_completionSheet = new CompletionEmailSheet(*completed, m_model->context(), m_email,
                                                     ToastManager::shared(), this);
        m_completionSheet->setAttribute(Qt::WA_DeleteOnClose);
        // Without this reset the field would stay set, and the next refresh after closing would
        // open the sheet again for the same work order.
        connect(m_completionSheet, &QDialog::finished, this,
                [this] { m_model->setCompletionEmailWorkOrder(nullptr); });
        m_completionSheet->open();
    }
    // An alert that is already open, also one for a bulk action or an import, holds this question
    // back. The field stays set, so a later refresh can still ask.
    if (QBWorkOrder* doomed = m_model->workOrderToDelete(); doomed && !m_alert) {
        showAlert(ConfirmationAlert::open(this, tr("Delete Work Order"), WorkOrderListModel::deleteMessage(doomed),
                                          tr("Delete"), [this](bool confirmed) {
                                              // The target is read again when the answer comes
                                              // instead of capturing the earlier pointer, because
                                              // a reload may have dropped the record while the
                                              // alert was open. A confirmed answer without a
                                              // target deletes nothing. deleteWorkOrder() resets
                                              // the field itself, so only the other branch has to
                                              // do it.
                                              QBWorkOrder* target = m_model->workOrderToDelete();
                                              if (confirmed && target)
                                                  m_model->deleteWorkOrder(*target);
                                              else
                                                  m_model->setWorkOrderToDelete(nullptr);
                                          }));
    }
}

// Compares the model's fields with the windows that are open and closes or opens what differs. It
// can be entered again from within, because resetting a field sends presentationChanged; the steps
// below are ordered with that in mind.
void WorkOrderListView::syncSheets()
{
    QBWorkOrder* selected = m_model->selectedWorkOrder();
    // Covers a selected work order that left the live list: the sheet closes instead of going on
    // with a record that is gone.
    if (!selected && m_detailSheet)
        m_detailSheet->close();
    if (selected && !m_detailSheet) {
        m_detailSheet = WorkOrderDetailView::presentSheet(
            this, *selected, m_model->context(),
            {m_email, m_printSheet, m_signature, ToastManager::shared()});
        connect(m_detailSheet, &QDialog::finished, this, [this] { m_model->setSelectedWorkOrder(nullptr); });
    }
    if (QBWorkOrder* printing = m_model->printWorkOrder()) {
        // Reset before the print sheet opens, as this setter leads back into this method. The
        // inner run then finds nothing to print; if the field were still set, it would start the
        // same print again. The local pointer keeps the work order for the call below.
        m_model->setPrintWorkOrder(nullptr);
        const Result<QDialog*> sheet = m_printSheet.open(*printing, {}, this);
        // A print sheet that cannot be opened is reported as a toast, and the request is not
        // repeated, since its field is already empty.
        if (!sheet)
            ToastManager::shared().show(sheet.error().message, QStringLiteral("info.circle.fill"), ToastStyle::Info);
    }
    // There is one form at a time, and an open one is left alone whatever the fields say now.
    if (m_formSheet)
        return;
    // When several fields are set, editing goes first, then a new work order from a template, then
    // a blank one. Each branch passes a callback that resets just the field it was opened for.
    if (QBWorkOrder* editing = m_model->editingWorkOrder()) {
        openForm(WorkOrderFormMode::edit(*editing), nullptr, [this] { m_model->setEditingWorkOrder(nullptr); });
    } else if (QBWorkOrderTemplate* source = m_model->addFromTemplate()) {
        openForm(WorkOrderFormMode::add(), source, [this] { m_model->setAddFromTemplate(nullptr); });
    } else if (m_model->showingAddSheet()) {
        openForm(WorkOrderFormMode::add(), nullptr, [this] { m_model->setShowingAddSheet(false); });
    }
}

void WorkOrderListView::openForm(WorkOrderFormMode mode, QBWorkOrderTemplate* initialTemplate,
                                 std::function<void()> onClosed)
{
    m_formSheet = WorkOrderFormView::presentSheet(this, m_model->context(), mode, initialTemplate, m_email,
                                                  m_printSheet);
    // Runs on saving and cancelling alike, since finished is sent for each way the dialog ends.
    connect(m_formSheet, &QDialog::finished, this, std::move(onClosed));
}

void WorkOrderListView::openTemplateManager()
{
    if (m_templateManager)
        return;
    // The window is the parent, not this widget, so that the window-modal sheet blocks the whole
    // window. It deletes itself when closed.
    auto* sheet = new QDialog(window());
    sheet->setObjectName(QStringLiteral("templateManagerSheet"));
    sheet->setWindowTitle(tr("Work Order Templates"));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setMinimumSize(kTemplateManagerMinimumSize);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 12, 12, 0);
    auto* done = new QPushButton(tr("Done"), sheet);
    // Push buttons in a dialog are auto-default, so Enter in a text field could press "Done" and
    // close the sheet in the middle of an edit.
    done->setAutoDefault(false);
    toolbar->addWidget(done);
    toolbar->addStretch(1);
    layout->addLayout(toolbar);
    // The settings view works on the same context as the list. Changes to templates made there
    // come back through the model's reload() and renew the menus and the picker.
    layout->addWidget(new WOTemplatesSettingsView(m_model->context(), ToastManager::shared(), sheet), 1);
    // The sheet is the parent and owns the overlay, so no pointer is kept here.
    new ToastOverlay(sheet);
    connect(done, &QPushButton::clicked, sheet, &QDialog::close);
    m_templateManager = sheet;
    sheet->open();
}

// Only remembers the alert; opening it is up to the caller. refreshPresentation() reads m_alert so
// as not to put the delete question on top of another alert.
void WorkOrderListView::showAlert(QMessageBox* alert)
{
    m_alert = alert;
}

void WorkOrderListView::askBulkStatus(WorkOrderStatus status)
{
    // The count in the message is taken now, while the rows are collected again after the
    // confirmation. Rows that left the filtered list in between are not changed.
    showAlert(ConfirmationAlert::open(this, tr("Change Status"), m_model->bulkStatusConfirmMessage(status),
                                      tr("Change"), [this, status](bool confirmed) {
                                          if (confirmed)
                                              m_model->bulkChangeWOStatus(status);
                                      }));
}

void WorkOrderListView::askBulkDelete()
{
    showAlert(ConfirmationAlert::open(this, m_model->bulkDeleteTitle(), m_model->bulkDeleteMessage(), tr("Delete"),
                                      [this](bool confirmed) {
                                          if (confirmed)
                                              m_model->bulkDeleteWorkOrders();
                                      }));
}

void WorkOrderListView::chooseImportFile()
{
    // Cancelling gives no path and the model is not called. The chosen template then stays set
    // until the next import replaces it.
    const auto path = m_dialogs.chooseFileToOpen(this, tr("Import from CSV"), tr("CSV files (*.csv)"));
    if (path)
        m_model->handleCSVImport(*path);
}

void WorkOrderListView::showImportResult()
{
    const auto message = m_model->importResultMessage();
    // Closing the alert clears the message, which sends importResultChanged and leads here once
    // more; this check ends that round.
    if (!message)
        return;
    auto* alert = new QMessageBox(QMessageBox::Information, tr("Import Complete"), *message, QMessageBox::Ok, this);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, m_model, &WorkOrderListModel::clearImportResult);
    showAlert(alert);
    alert->open();
}

void WorkOrderListView::showEvent(QShowEvent* event)
{
    // The base class goes first, then the request is taken, which may open the detail sheet
    // through presentationChanged. Taking it also removes it, so showing the view again does not
    // reopen the same work order.
    QWidget::showEvent(event);
    m_model->takeDashboardRequest(DashboardNavigation::shared());
}
