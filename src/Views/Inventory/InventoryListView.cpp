/*
 * Lays out the inventory screen and keeps it in step with one InventoryListModel. Clicks and
 * typing go to the model, mostly through direct connections, and its change signals come back to
 * the show and refresh methods, which read the model again and open, replace or close what is on
 * screen. Panels, alerts, sheets and the quantity editor are held in QPointers, since they can be
 * deleted while the view lives on. Their closing writes back to the model, so several handlers
 * first check whether the model has already moved on. Build methods create controls without text,
 * and retranslate fills the text in.
 */
#include "Views/Inventory/InventoryListView.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/SegmentedStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/BulkAddItemsView.h"
#include "Views/Inventory/BulkEditInventoryView.h"
#include "Views/Inventory/FloatingDetailPanel.h"
#include "Views/Inventory/FloatingFormPanel.h"
#include "Views/Inventory/InlineQuantityEditor.h"
#include "Views/Inventory/InventoryCSVActions.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryPagingFooter.h"
#include "Views/Inventory/InventorySelectionBar.h"
#include "Views/Inventory/InventoryTableView.h"
#include "Views/Inventory/QuickInventoryAddView.h"
#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/CSVImportAlert.h"
#include "Views/Shared/CSVImportApprovalView.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/NamePrompt.h"
#include "Views/Shared/PageHeader.h"

#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kInventorySearchWidth = 320;

QIcon symbol(const char* name)
{
    return SymbolImage::icon(QString::fromLatin1(name), AppTheme::textSecondary().current());
}

// A panel leaves at once but is deleted later: it may be the one calling.
template<typename Panel>
void dismiss(QPointer<Panel>& panel)
{
    // The pointer is null before a first panel is opened and again after a dismissal, so callers
    // need no check of their own.
    if (!panel)
        return;
    panel->hide();
    panel->deleteLater();
    // A QPointer clears itself only when the object is really deleted, which deleteLater puts off.
    // Clearing it here lets the caller treat the panel as gone and open the next one in the same
    // call.
    panel = nullptr;
}

}

// The model is made in the initializer list because the build methods connect to it. Building
// comes next, then the connections, then the starting state.
InventoryListView::InventoryListView(ModelContext& context, QWidget* parent, InventoryFormServices services,
                                     FileDialogs& dialogs)
    : QWidget(parent)
    , m_model(new InventoryListModel(context, std::move(services), this))
{
    // This has to exist before buildTopRow, because buildCSVMenu connects menu actions to it. The
    // toasts are taken from the model's services, as the services argument has been moved from by
    // now.
    m_csvActions = new InventoryCSVActions(this, *m_model, dialogs, *m_model->services().toasts,
                                           ErrorReportingService::shared(), this);
    setObjectName(QStringLiteral("inventoryListView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopRow());
    column->addWidget(new Divider(this));

    m_header = new PageHeader(tr("Inventory"), context, this);
    auto* headerHolder = new QWidget(this);
    auto* headerInsets = new QVBoxLayout(headerHolder);
    headerInsets->setContentsMargins(16, 16, 16, 8);
    headerInsets->addWidget(m_header);
    column->addWidget(headerHolder);
    column->addWidget(buildTabs());

    m_table = new InventoryTableView(this);
    // The stretch of 1 gives the table the spare height; the rows around it have no stretch.
    column->addWidget(m_table, 1);
    m_footer = new InventoryPagingFooter(this);
    column->addWidget(m_footer);
    m_selectionBar = new InventorySelectionBar(*m_model, this);
    column->addWidget(m_selectionBar);

    connectTable();
    connect(m_footer, &InventoryPagingFooter::loadMoreClicked, m_model, &InventoryListModel::loadMore);
    connect(m_footer, &InventoryPagingFooter::showAllClicked, m_model, &InventoryListModel::showAll);
    connect(m_search, &QLineEdit::textChanged, m_model, &InventoryListModel::setSearchText);
    connect(m_model, &InventoryListModel::filteredItemsChanged, this, &InventoryListView::showPage);
    connect(m_model, &InventoryListModel::rowsChanged, m_table, &InventoryTableView::refreshRows);
    connect(m_model, &InventoryListModel::checkedItemIDsChanged, this, &InventoryListView::refreshMarks);
    connect(m_model, &InventoryListModel::tableSelectionCleared, m_table, &QAbstractItemView::clearSelection);
    // A tick in the Columns menu and "Reset to Default" both end here, so the table and the menu
    // ticks are set from the same column set.
    connect(m_model, &InventoryListModel::visibleColumnsChanged, this, [this] {
        m_table->setVisibleColumns(m_model->visibleColumns());
        refreshColumnChecks();
    });
    connect(m_model, &InventoryListModel::newComponentFieldChanged, this,
            &InventoryListView::showNewComponentFieldPrompt);
    connect(m_model, &InventoryListModel::sortOrderChanged, this,
            [this] { m_table->setSortOrder(m_model->sortOrder()); });
    connect(m_model, &InventoryListModel::itemsToDeleteChanged, this, &InventoryListView::showDeleteAlert);
    connect(m_model, &InventoryListModel::selectedItemChanged, this, &InventoryListView::showDetailPanel);
    connect(m_model, &InventoryListModel::editingItemChanged, this, &InventoryListView::showEditPanel);
    connect(m_model, &InventoryListModel::addFormChanged, this, &InventoryListView::showAddPanel);
    connect(m_model, &InventoryListModel::activeSheetChanged, this, &InventoryListView::showSheet);
    connect(m_model, &InventoryListModel::importResultChanged, this, &InventoryListView::showImportAlert);
    connect(m_model, &InventoryListModel::editingQuantityItemChanged, this, &InventoryListView::showQuantityEditor);

    // The connections above report only later changes, so the starting columns and sort order are
    // handed over once by hand.
    m_table->setVisibleColumns(m_model->visibleColumns());
    m_table->setSortOrder(m_model->sortOrder());
    // The footer stays out of sight until showPage asks the model whether it is needed.
    m_footer->hide();
    // This comes last because it writes to the header, the tabs, the footer and, through
    // refreshMarks, the table and the selection bar, all of which must exist.
    retranslate();
}

QWidget* InventoryListView::buildTopRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("inventoryTopRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    // The leading stretch takes the free width and pushes the search field and buttons to the far
    // end of the row.
    layout->addStretch();
    m_search = new QLineEdit(row);
    m_search->setObjectName(QStringLiteral("inventorySearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(kInventorySearchWidth);
    m_search->addAction(SymbolImage::icon(QStringLiteral("magnifyingglass"), AppTheme::textTertiary().current()),
                        QLineEdit::LeadingPosition);
    layout->addWidget(m_search);

    // The toolbar items in their order: Select All, Columns, CSV, Quick Add, Add Item.
    m_selectAll = new QPushButton(row);
    m_selectAll->setObjectName(QStringLiteral("inventorySelectAll"));
    connect(m_selectAll, &QPushButton::clicked, m_model, &InventoryListModel::toggleSelectAll);
    layout->addWidget(m_selectAll);
    m_columns = new QToolButton(row);
    m_columns->setObjectName(QStringLiteral("inventoryColumns"));
    m_columns->setIcon(symbol("tablecells.badge.ellipsis"));
    m_columns->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_columns->setPopupMode(QToolButton::InstantPopup);
    buildColumnsMenu();
    layout->addWidget(m_columns);
    m_csv = new QToolButton(row);
    m_csv->setObjectName(QStringLiteral("inventoryCSV"));
    m_csv->setIcon(symbol("tablecells"));
    m_csv->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_csv->setPopupMode(QToolButton::InstantPopup);
    buildCSVMenu();
    layout->addWidget(m_csv);
    m_quickAdd = new QPushButton(symbol("barcode.viewfinder"), QString(), row);
    m_quickAdd->setObjectName(QStringLiteral("inventoryQuickAdd"));
    connect(m_quickAdd, &QPushButton::clicked, this, [this] { m_model->setActiveSheet(SheetKind::QuickAdd); });
    layout->addWidget(m_quickAdd);
    m_addItem = new QToolButton(row);
    m_addItem->setObjectName(QStringLiteral("inventoryAddItem"));
    m_addItem->setIcon(symbol("plus"));
    m_addItem->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_addItem->setPopupMode(QToolButton::InstantPopup);
    buildAddMenu();
    layout->addWidget(m_addItem);
    return row;
}

// Called once from buildTopRow, after m_columns is made. Each action is stored with its column so
// that refreshColumnChecks can set its tick and retranslate its label.
void InventoryListView::buildColumnsMenu()
{
    auto* menu = new QMenu(m_columns);
    for (const ColumnID column : InventoryColumn::all()) {
        // Columns that must stay visible get no entry, so this menu offers no way to hide them.
        if (InventoryColumn::alwaysVisible().contains(column))
            continue;
        QAction* action = menu->addAction(QString());
        action->setCheckable(true);
        // The signal is triggered, not toggled: setChecked in refreshColumnChecks emits toggled
        // but not triggered, so ticks set from the model are not sent back to it as user choices.
        connect(action, &QAction::triggered, this,
                [this, column](bool checked) { m_model->setColumnVisible(column, checked); });
        m_columnActions.append({action, column});
    }
    menu->addSeparator();
    m_resetColumns = menu->addAction(QString());
    connect(m_resetColumns, &QAction::triggered, m_model, &InventoryListModel::resetColumns);
    menu->addSeparator();
    m_newField = menu->addAction(symbol("plus.circle"), QString());
    connect(m_newField, &QAction::triggered, this, [this] { m_model->setShowingNewComponentField(true); });
    m_columns->setMenu(menu);
    // New checkable actions start unticked, so the ticks are brought in line with the model before
    // the menu is first opened.
    refreshColumnChecks();
}

void InventoryListView::refreshColumnChecks()
{
    const QSet<ColumnID> visible = m_model->visibleColumns();
    for (const auto& [action, column] : std::as_const(m_columnActions))
        action->setChecked(visible.contains(column));
}

// Brings everything that depends on the checked items up to date. It runs when the checks change,
// when the filtered items change and on a change of language.
void InventoryListView::refreshMarks()
{
    m_table->setCheckedIDs(m_model->checkedItemIDs());
    m_selectionBar->refresh();
    // The button names what the next click will do: once all filtered items are selected it reads
    // "Deselect All", otherwise "Select All", even if some are already checked.
    const bool all = m_model->allFilteredSelected();
    m_selectAll->setText(all ? tr("Deselect All") : tr("Select All"));
    m_selectAll->setIcon(all ? symbol("minus.circle") : symbol("checkmark.circle"));
}

// Follows the model's showingNewComponentField flag in both directions: cleared, it closes the
// prompt; set, it opens one unless one is still waiting for an answer.
void InventoryListView::showNewComponentFieldPrompt()
{
    // Closing a visible dialog emits rejected, but the flag is already false by then, so the
    // handler below does not cancel a second time.
    if (!m_model->showingNewComponentField()) {
        if (m_fieldPrompt)
            m_fieldPrompt->close();
        return;
    }
    // An answered alert is on its way out; a failed save brings a new one.
    if (m_fieldPrompt && m_fieldPrompt->isVisible())
        return;
    // The pointer can still hold an answered prompt here, because WA_DeleteOnClose deletes it
    // later. That is why the test above asks for visibility and not just for a pointer.
    m_fieldPrompt = new NamePrompt(tr("New Component Field"), tr("Enter a name for the new component field."),
                                   tr("Field name"), this);
    m_fieldPrompt->setAttribute(Qt::WA_DeleteOnClose);
    // The text goes in before textChanged is connected, so filling it in is not reported to the
    // model as typing.
    m_fieldPrompt->setText(m_model->newComponentFieldName());
    connect(m_fieldPrompt->field(), &QLineEdit::textChanged, m_model, &InventoryListModel::setNewComponentFieldName);
    connect(m_fieldPrompt, &QDialog::accepted, m_model, &InventoryListModel::createComponentField);
    // The prompt is also rejected when the model itself ended the request and had it closed, so
    // cancelling is left to the case where the flag is still set.
    connect(m_fieldPrompt, &QDialog::rejected, m_model, [model = m_model] {
        if (model->showingNewComponentField())
            model->cancelNewComponentField();
    });
    // open returns at once and the answer arrives through the signals above, so code after this
    // call could not rely on a result.
    m_fieldPrompt->open();
}

void InventoryListView::buildCSVMenu()
{
    auto* menu = new QMenu(m_csv);
    m_exportCSV = menu->addAction(symbol("square.and.arrow.up"), QString());
    m_importCSV = menu->addAction(symbol("square.and.arrow.down"), QString());
    menu->addSeparator();
    m_downloadTemplate = menu->addAction(symbol("doc.text"), QString());
    menu->addSeparator();
    m_print = menu->addAction(symbol("printer"), QString());
    // Every row the search and the tab select, not only the loaded page.
    connect(m_exportCSV, &QAction::triggered, this,
            [this] { m_csvActions->exportItems(m_model->cachedFilteredItems()); });
    connect(m_importCSV, &QAction::triggered, m_csvActions, &InventoryCSVActions::importCSV);
    connect(m_downloadTemplate, &QAction::triggered, m_csvActions, &InventoryCSVActions::saveTemplate);
    connect(m_print, &QAction::triggered, m_model, &InventoryListModel::printReport);
    m_csv->setMenu(menu);
}

void InventoryListView::showImportAlert()
{
    CSVImportAlert::follow(m_importAlert, m_model->importResultMessage(), this, QStringLiteral("csvImportAlert"),
                           m_model, [model = m_model] { model->clearImportResult(); });
}

// Builds the dialog for the two import steps and returns one in every case, because showSheet uses
// the result without a null check.
QDialog* InventoryListView::buildImportSheet(SheetKind kind)
{
    const auto& analysis = m_model->pendingHierarchyAnalysis();
    // The kind alone is not enough: the headers come from the pending import, so the mapping sheet
    // is built only while the model has one.
    if (kind == SheetKind::ColumnMapping && m_model->hasPendingCSVImport()) {
        auto* sheet = new CSVColumnMappingView(m_model->pendingCSVHeaders(), CSVService::inventoryKnownHeaders(), this);
        connect(sheet, &CSVColumnMappingView::confirmed, m_model, &InventoryListModel::confirmColumnMapping);
        connect(sheet, &CSVSheet::cancelled, m_model, &InventoryListModel::cancelColumnMapping);
        return sheet;
    }
    if (kind == SheetKind::ImportApproval && analysis) {
        auto* sheet = new CSVImportApprovalView(*analysis, this);
        // The rows are read from the sheet while it is sending its own signal. If the model
        // changes the active sheet during this call, showSheet removes the old one with
        // deleteLater, so it still exists until the call returns.
        connect(sheet, &CSVImportApprovalView::confirmed, m_model,
                [model = m_model, sheet](const QSet<QString>& categories, const QSet<QString>& subcategories,
                                         const QSet<QString>& types) {
                    model->confirmImportApproval(sheet->approval().analysis().parsedRows, categories, subcategories,
                                                 types);
                });
        connect(sheet, &CSVSheet::cancelled, m_model, &InventoryListModel::cancelImportApproval);
        return sheet;
    }
    // Without its pending import the sheet has nothing to show.
    auto* empty = new QDialog(this);
    // showSheet opens this dialog like the others, and closing it clears activeSheet, so the model
    // does not stay on a step that has no data.
    empty->setWindowModality(Qt::WindowModal);
    return empty;
}

void InventoryListView::buildAddMenu()
{
    auto* menu = new QMenu(m_addItem);
    m_addProduct = menu->addAction(symbol("plus"), QString());
    m_addComponent = menu->addAction(symbol("plus.square"), QString());
    menu->addSeparator();
    m_bulkAdd = menu->addAction(symbol("plus.rectangle.on.rectangle"), QString());
    // The argument says whether the new item is a component. showAddPanel reads it back as
    // addingAsComponent when it fills the form's arguments.
    connect(m_addProduct, &QAction::triggered, this, [this] { m_model->openAddForm(false); });
    connect(m_addComponent, &QAction::triggered, this, [this] { m_model->openAddForm(true); });
    connect(m_bulkAdd, &QAction::triggered, this, [this] { m_model->setActiveSheet(SheetKind::BulkAddItems); });
    m_addItem->setMenu(menu);
}

QWidget* InventoryListView::buildTabs()
{
    auto* holder = new QWidget(this);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(16, 0, 16, 8);
    layout->setSpacing(0);
    m_tabs = new QButtonGroup(this);
    for (const InventoryTab tab : {InventoryTab::Products, InventoryTab::Components}) {
        auto* button = new QPushButton(holder);
        button->setObjectName(tab == InventoryTab::Products ? QStringLiteral("productsTab")
                                                            : QStringLiteral("componentsTab"));
        // The enum value serves as the button's id, so idClicked can be cast straight back to
        // InventoryTab, and tabButton and retranslate find buttons by the same number.
        m_tabs->addButton(button, int(tab));
        layout->addWidget(button, 1);
    }
    SegmentedStyle::apply(m_tabs->buttons());
    // Checking a button in code does not emit idClicked, so this marks the first tab without
    // calling setActiveTab.
    m_tabs->button(int(InventoryTab::Products))->setChecked(true);
    connect(m_tabs, &QButtonGroup::idClicked, this,
            [this](int id) { m_model->setActiveTab(InventoryTab(id)); });
    return holder;
}

// Takes an InventoryTab value as an int and returns null for a number no tab was registered with.
QPushButton* InventoryListView::tabButton(int tab) const
{
    return qobject_cast<QPushButton*>(m_tabs->button(tab));
}

// The table only reports what the user asked for; the model acts on it. Lambdas are used where the
// arguments need reshaping or the view has something to note first.
void InventoryListView::connectTable()
{
    connect(m_table, &InventoryTableView::viewRequested, m_model, &InventoryListModel::setSelectedItem);
    connect(m_table, &InventoryTableView::editRequested, m_model, &InventoryListModel::setEditingItem);
    connect(m_table, &InventoryTableView::duplicateRequested, m_model, &InventoryListModel::duplicateItem);
    // A single item is wrapped in a list, so deleting one row and deleting several go through the
    // same itemsToDelete and the same confirmation.
    connect(m_table, &InventoryTableView::deleteRequested, this,
            [this](QBInventoryItem* item) { m_model->setItemsToDelete({item}); });
    connect(m_table, &InventoryTableView::deleteMultipleRequested, m_model, &InventoryListModel::setItemsToDelete);
    connect(m_table, &InventoryTableView::pushRequested, this,
            [this](QBInventoryItem* item, const QString& provider) { m_model->pushItem(item, provider); });
    connect(m_table, &InventoryTableView::checkToggled, m_model, &InventoryListModel::toggleChecked);
    connect(m_table, &InventoryTableView::selectionIDsChanged, m_model, &InventoryListModel::setTableSelection);
    connect(m_table, &InventoryTableView::quantityClicked, this, [this](QBInventoryItem* item, const QRect& cell) {
        // The cell has to be stored before the edit begins: the model's signal can run
        // showQuantityEditor inside the next call, and that places the editor at m_quantityCell.
        m_quantityCell = cell;
        m_model->beginQuantityEdit(item);
    });
    // The next order is worked out from the present one and the clicked field. The table gets the
    // result back through sortOrderChanged and does not set it itself.
    connect(m_table, &InventoryTableView::sortClicked, this, [this](InventorySortOrder::Field field) {
        m_model->setSortOrder(m_model->sortOrder().clicked(field));
    });
}

void InventoryListView::showPage()
{
    // Another search or tab can change whether all filtered items are selected, so the marks and
    // the button are refreshed along with the rows.
    refreshMarks();
    m_table->setItems(m_model->filteredItems());
    m_footer->setVisible(m_model->showsPagingFooter());
    m_footer->setText(m_model->pagingText());
}

void InventoryListView::showDeleteAlert()
{
    // An empty list means there is nothing left to confirm, so an alert that is still open is
    // closed and no new one is made.
    if (m_model->itemsToDelete().isEmpty()) {
        if (m_deleteAlert)
            m_deleteAlert->close();
        return;
    }
    if (m_deleteAlert)
        m_deleteAlert->close();
    m_deleteAlert = new QMessageBox(QMessageBox::Warning, m_model->deleteAlertTitle(), m_model->deleteAlertMessage(),
                                    QMessageBox::NoButton, this);
    m_deleteAlert->setObjectName(QStringLiteral("inventoryDeleteAlert"));
    m_deleteAlert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* cancel = m_deleteAlert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* remove = m_deleteAlert->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    // With Cancel as the default button, pressing Enter as soon as the alert appears deletes
    // nothing.
    m_deleteAlert->setDefaultButton(cancel);
    connect(remove, &QPushButton::clicked, m_model, &InventoryListModel::confirmDelete);
    // Any other way out (Cancel, Escape, closing the window) empties the list.
    connect(m_deleteAlert, &QMessageBox::finished, m_model, [model = m_model] {
        if (!model->itemsToDelete().isEmpty())
            model->cancelDelete();
    });
    m_deleteAlert->open();
}

// Null while no panel is open. This getter and the four below are defined here because turning a
// QPointer into a plain pointer needs the complete class, and the header only forward-declares
// these.
FloatingDetailPanel* InventoryListView::detailPanel() const
{
    return m_detailPanel;
}

FloatingFormPanel* InventoryListView::editFormPanel() const
{
    return m_editPanel;
}

FloatingFormPanel* InventoryListView::addFormPanel() const
{
    return m_addPanel;
}

NamePrompt* InventoryListView::newComponentFieldPrompt() const
{
    return m_fieldPrompt;
}

InlineQuantityEditor* InventoryListView::quantityEditor() const
{
    return m_quantityEditor;
}

void InventoryListView::showDetailPanel()
{
    QBInventoryItem* item = m_model->selectedItem();
    // The panel already shows this item, so it is kept as it is instead of being built again.
    if (m_detailPanel && &m_detailPanel->item() == item)
        return;
    // The old panel goes before the null check, so clearing the selection closes it and choosing
    // another item replaces it.
    dismiss(m_detailPanel);
    if (!item)
        return;
    InventoryListModel* model = m_model;
    // Closing from inside the panel only clears the model's selection; selectedItemChanged then
    // leads back here, where dismiss removes the panel while it may still be running the callback.
    // The callbacks hold the model, not the view.
    m_detailPanel = new FloatingDetailPanel(
        *item, model->context(), *model->services().toasts, [model] { model->setSelectedItem(nullptr); },
        [model] { model->editSelectedItem(); }, this);
    m_detailPanel->show();
    stackPanels();
}

void InventoryListView::showEditPanel()
{
    // Unlike the detail panel, the form is rebuilt at each editingItemChanged, even for the same
    // item, and input held only in the old form goes with it.
    dismiss(m_editPanel);
    QBInventoryItem* item = m_model->editingItem();
    if (!item)
        return;
    InventoryFormArguments arguments;
    arguments.mode = InventoryFormMode::edit(*item);
    m_editPanel = openFormPanel(std::move(arguments), [model = m_model] { model->setEditingItem(nullptr); });
    stackPanels();
}

void InventoryListView::showAddPanel()
{
    // Flag and panel agree when both are set or both are unset, and then nothing is done. A
    // further signal during an open form therefore leaves the form and its input alone.
    if (m_model->showingAddForm() == bool(m_addPanel))
        return;
    dismiss(m_addPanel);
    if (!m_model->showingAddForm())
        return;
    InventoryFormArguments arguments;
    arguments.isComponent = m_model->addingAsComponent();
    m_addPanel = openFormPanel(std::move(arguments), [model = m_model] { model->closeAddForm(); });
    stackPanels();
}

// Shared by the edit and add panels. The caller keeps the returned pointer and passes the model
// change that ends the form; the panel itself is removed when that change comes back as a signal.
FloatingFormPanel* InventoryListView::openFormPanel(InventoryFormArguments arguments, const std::function<void()>& close)
{
    // The panel's close and the form's own dismissal do the same.
    arguments.onDismissOverride = close;
    auto* form = new InventoryFormView(m_model->context(), std::move(arguments), nullptr, m_model->services());
    auto* panel = new FloatingFormPanel(form, close, this);
    panel->show();
    return panel;
}

void InventoryListView::stackPanels()
{
    // Later panels lie on top: the detail panel, the edit form, the add form.
    for (QWidget* panel : {static_cast<QWidget*>(m_detailPanel.data()), static_cast<QWidget*>(m_editPanel.data()),
                           static_cast<QWidget*>(m_addPanel.data())}) {
        // A newly made child lies above its siblings, so a detail panel opened during an edit
        // would cover the form. Raising all three in this order after each opening puts the forms
        // back on top.
        if (panel)
            panel->raise();
    }
}

// Makes the open sheet match activeSheet: a sheet of another kind is removed, one of the same kind
// is left open, and a missing one is built.
void InventoryListView::showSheet()
{
    const std::optional<SheetKind> kind = m_model->activeSheet();
    // Each sheet carries its kind as a property, and -1 stands for no active sheet. If a sheet is
    // open and activeSheet becomes empty, its number is compared with -1, differs, and the sheet
    // is closed.
    if (m_sheet && m_sheet->property("sheetKind").toInt() != (kind ? int(*kind) : -1)) {
        QDialog* old = m_sheet;
        // Cleared first because the old sheet may be deleted only later. If the pointer stayed
        // set, the check further down would take the old sheet for the wanted one and the next
        // would not open.
        m_sheet = nullptr;
        if (qobject_cast<CSVSheet*>(old)) {
            // The import sheets never close themselves; they answered already.
            old->disconnect(m_model);
            // With the model disconnected, nothing the old sheet still emits can reach it.
            // Deleting later lets the sheet return from the signal that may have led here.
            old->hide();
            old->deleteLater();
        } else {
            old->close();
        }
    }
    if (!kind || m_sheet)
        return;
    ModelContext& context = m_model->context();
    ToastManager& toasts = *m_model->services().toasts;
    switch (*kind) {
    case SheetKind::QuickAdd: m_sheet = new QuickInventoryAddView(context, this, toasts); break;
    case SheetKind::BulkAddItems: m_sheet = new BulkAddItemsView(context, this, toasts); break;
    case SheetKind::BulkEdit:
        // The sheet gets the items checked at the time it opens, and reports completion to the
        // model through the callback.
        m_sheet = new BulkEditInventoryView(context, m_model->checkedItemIDs(),
                                            [model = m_model] { model->bulkEditCompleted(); }, this,
                                            m_model->services());
        break;
    case SheetKind::ColumnMapping:
    case SheetKind::ImportApproval: m_sheet = buildImportSheet(*kind); break;
    }
    // The next call of showSheet compares this number with the wanted kind.
    m_sheet->setProperty("sheetKind", int(*kind));
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // However the sheet closes, it is no longer the active one.
    connect(m_sheet, &QDialog::finished, m_model, [model = m_model, kind] {
        // When one sheet replaces another, activeSheet already holds the new kind. If QuickAdd
        // gives way to BulkEdit, QuickAdd's finished compares BulkEdit with QuickAdd, finds them
        // different and leaves the new sheet active.
        if (model->activeSheet() == kind)
            model->setActiveSheet(std::nullopt);
    });
    m_sheet->open();
}

// Runs whenever the edited item changes, so an open editor is always removed first, and a new one
// is made only if there is an item to edit.
void InventoryListView::showQuantityEditor()
{
    QBInventoryItem* item = m_model->editingQuantityItem();
    if (m_quantityEditor) {
        // The pointer is cleared before close, so a dismissed signal from the old editor no longer
        // matches m_quantityEditor and cannot cancel the edit that is just starting.
        InlineQuantityEditor* old = m_quantityEditor;
        m_quantityEditor = nullptr;
        old->close();
    }
    if (!item)
        return;
    m_quantityEditor = new InlineQuantityEditor(m_model->editingQuantityValue(), this);
    connect(m_quantityEditor, &InlineQuantityEditor::valueEdited, m_model, &InventoryListModel::setEditingQuantityValue);
    // The item is captured as a plain pointer, so it has to stay alive for as long as this editor
    // can ask to save.
    connect(m_quantityEditor, &InlineQuantityEditor::saveRequested, m_model,
            [model = m_model, item] { model->saveInlineQuantity(item); });
    // Only the current editor may cancel. The editor's address is captured because
    // m_quantityEditor may be null or name another editor by the time the signal arrives.
    connect(m_quantityEditor, &InlineQuantityEditor::dismissed, this, [this, editor = m_quantityEditor.data()] {
        if (m_quantityEditor == editor)
            m_model->cancelQuantityEdit();
    });
    m_quantityEditor->showAt(m_quantityCell);
}

void InventoryListView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Those are skipped, while each showing by the program itself calls appear again.
    if (!event->spontaneous())
        m_model->appear();
}

void InventoryListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The colour is resolved for this widget at every paint, not stored, so nothing here has to be
    // updated when it changes.
    painter.fillRect(rect(), AppTheme::background().resolved(*this));
}

void InventoryListView::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed; the event is still passed
    // on to QWidget afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The one place that gives the screen's fixed controls their text, run at the end of construction
// and on each language change. A menu action added with an empty text stays blank unless it is
// also set here.
void InventoryListView::retranslate()
{
    m_search->setPlaceholderText(tr("Search by name, SKU, category, location..."));
    m_header->setTitle(tr("Inventory"));
    m_print->setText(tr("Print"));
    setWindowTitle(tr("Inventory"));
    for (const InventoryTab tab : {InventoryTab::Products, InventoryTab::Components})
        m_tabs->button(int(tab))->setText(InventoryTabText::label(tab));
    // The paging text and the Select All label depend on the model's state as well as the
    // language, so both are worked out again here.
    m_footer->setText(m_model->pagingText());
    refreshMarks();
    m_columns->setText(tr("Columns"));
    for (const auto& [action, column] : std::as_const(m_columnActions))
        action->setText(InventoryColumn::label(column));
    m_resetColumns->setText(tr("Reset to Default"));
    m_newField->setText(tr("New Component Field"));
    m_csv->setText(tr("CSV"));
    m_exportCSV->setText(tr("Export CSV"));
    m_importCSV->setText(tr("Import CSV"));
    m_downloadTemplate->setText(tr("Download Template"));
    m_quickAdd->setText(tr("Quick Add"));
    m_addItem->setText(tr("Add Item"));
    m_addProduct->setText(tr("Add Product"));
    m_addComponent->setText(tr("Add Internal Component"));
    m_bulkAdd->setText(tr("Bulk Add Items"));
}
