/*
 * Builds the customer screen's widgets and keeps them in step with a CustomerListModel, which
 * holds the state. The search field, menu, buttons and sheets call the model or the CSV actions.
 * The model's signals come back to the refresh and sync methods, which read its fields again and
 * open or close what they ask for. When the detail or a form closes, its handler resets the field
 * that opened it, so that the next signal does not open it again. Sheets and alerts are held in
 * QPointers, which turn null once the dialog is destroyed.
 */
#include "Views/Customers/CustomerListView.h"

#include "Models/QBCustomer.h"
#include "Services/CSV/CSVService.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Customers/CustomerCSVActions.h"
#include "Views/Customers/CustomerDetailView.h"
#include "Views/Customers/CustomerFormView.h"
#include "Views/Customers/CustomerListModel.h"
#include "Views/Customers/CustomerTableView.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/CSVImportAlert.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/PageHeader.h"
#include "Views/Shared/SelectionBarPlace.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCustomerSearchWidth = 280;

// The colour is taken as a plain QColor at the call, so an icon keeps the theme colour that was
// current when it was built.
QIcon customerListSymbol(const char* name, const QColor& color = AppTheme::textSecondary().current())
{
    return SymbolImage::icon(QString::fromLatin1(name), color);
}

}

// The model has to come before the CSV actions, whose constructor gets a reference to it, and both
// before the two builders, which connect buttons to them. Members are initialised in the header's
// order, which gives the same sequence.
CustomerListView::CustomerListView(ModelContext& context, FileDialogs& dialogs, ToastManager& toasts,
                                   QWidget* parent)
    : QWidget(parent), m_model(new CustomerListModel(context, toasts, this)), m_toasts(toasts),
      m_csvActions(new CustomerCSVActions(this, *m_model, dialogs, toasts, ErrorReportingService::shared(), this))
{
    setObjectName(QStringLiteral("customerList"));
    // Without this attribute a QWidget subclass does not paint its style sheet background. The
    // #customerList selector keeps that background from spreading to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#customerList { background: %1; }").arg(AppTheme::background().current().name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopRow(context));
    column->addWidget(buildBulkBar());
    m_table = new CustomerTableView(*m_model, this);
    column->addWidget(m_table, 1);

    // The bar depends on both the selection and the search: a new filter can hide or reveal
    // selected rows without the selection itself changing.
    connect(m_model, &CustomerListModel::listChanged, this, &CustomerListView::refreshBulkBar);
    connect(m_model, &CustomerListModel::selectionChanged, this, &CustomerListView::refreshBulkBar);
    connect(m_model, &CustomerListModel::presentationChanged, this, &CustomerListView::syncSheets);
    connect(m_model, &CustomerListModel::columnMappingChanged, this, &CustomerListView::syncMappingSheet);
    connect(m_model, &CustomerListModel::importResultChanged, this, &CustomerListView::showImportResult);
    // No signal has fired yet, so this first call hides the bar while nothing is selected.
    refreshBulkBar();
}

QString CustomerListView::title() const
{
    return tr("Customers");
}

QWidget* CustomerListView::buildTopRow(ModelContext& context)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->setSpacing(8);
    layout->addWidget(new PageHeader(title(), context, row), 1);

    m_search = new QLineEdit(row);
    m_search->setObjectName(QStringLiteral("customerSearch"));
    m_search->setPlaceholderText(tr("Search customers..."));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(kCustomerSearchWidth);
    m_search->addAction(customerListSymbol("magnifyingglass", AppTheme::textTertiary().current()),
                        QLineEdit::LeadingPosition);
    // textChanged also fires for the clear button and for setText from code, so the model's search
    // follows the field however it is changed.
    connect(m_search, &QLineEdit::textChanged, m_model, &CustomerListModel::setSearchText);
    layout->addWidget(m_search, 0, Qt::AlignVCenter);

    m_csv = new QToolButton(row);
    m_csv->setObjectName(QStringLiteral("customerCSV"));
    m_csv->setText(tr("CSV"));
    m_csv->setIcon(customerListSymbol("tablecells"));
    m_csv->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_csv->setPopupMode(QToolButton::InstantPopup);
    // QToolButton::setMenu does not take ownership; the button as parent is what deletes the menu.
    auto* menu = new QMenu(m_csv);
    connect(menu->addAction(customerListSymbol("square.and.arrow.up"), tr("Export CSV")), &QAction::triggered,
            m_csvActions, &CustomerCSVActions::exportListed);
    connect(menu->addAction(customerListSymbol("square.and.arrow.down"), tr("Import CSV")), &QAction::triggered,
            m_csvActions, &CustomerCSVActions::importCSV);
    menu->addSeparator();
    connect(menu->addAction(customerListSymbol("doc.text"), tr("Download Template")), &QAction::triggered,
            m_csvActions, &CustomerCSVActions::saveTemplate);
    menu->addSeparator();
    m_print = menu->addAction(customerListSymbol("printer"), tr("Print"));
    connect(m_print, &QAction::triggered, m_model, &CustomerListModel::printList);
    m_csv->setMenu(menu);
    layout->addWidget(m_csv, 0, Qt::AlignVCenter);

    m_add = new QToolButton(row);
    m_add->setObjectName(QStringLiteral("customerAdd"));
    m_add->setText(tr("Add Customer"));
    m_add->setIcon(customerListSymbol("plus"));
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Only sets the model's flag; the form itself opens in syncSheets when presentationChanged
    // arrives.
    connect(m_add, &QToolButton::clicked, this, [this] { m_model->setShowingAddSheet(true); });
    layout->addWidget(m_add, 0, Qt::AlignVCenter);
    return row;
}

QWidget* CustomerListView::buildBulkBar()
{
    m_bulkBar = new QWidget(this);
    m_bulkBar->setObjectName(QStringLiteral("customerBulkBar"));
    QColor tint = AppTheme::accent();
    tint.setAlphaF(0.1f);
    // HexArgb writes the alpha into the colour name; the default format would drop it and paint
    // the bar in the full accent colour.
    m_bulkBar->setStyleSheet(
        QStringLiteral("#customerBulkBar { background: %1; }").arg(tint.name(QColor::HexArgb)));
    m_bulkBar->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(m_bulkBar);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);
    m_bulkCount = new QLabel(m_bulkBar);
    m_bulkCount->setFont(AppTheme::label());
    m_bulkCount->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    m_exportSelected = new QPushButton(customerListSymbol("square.and.arrow.up"), tr("Export Selected"), m_bulkBar);
    connect(m_exportSelected, &QPushButton::clicked, m_csvActions, &CustomerCSVActions::exportSelected);
    m_bulkDelete = new QPushButton(customerListSymbol("trash", AppTheme::danger()), tr("Delete"), m_bulkBar);
    m_bulkDelete->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::danger().name()));
    connect(m_bulkDelete, &QPushButton::clicked, this, &CustomerListView::askBulkDelete);
    m_clearSelection = new QPushButton(tr("Clear Selection"), m_bulkBar);
    // Empties the whole selection, including rows the search hides, so this button needs no listed
    // row and stays enabled.
    connect(m_clearSelection, &QPushButton::clicked, m_model, &CustomerListModel::clearSelection);
    const QFont small = AppTheme::font(AppTheme::TextStyle::Subheadline);
    for (QPushButton* button : {m_exportSelected, m_bulkDelete, m_clearSelection})
        button->setFont(small);
    layout->addWidget(m_bulkCount);
    layout->addWidget(m_exportSelected);
    layout->addWidget(m_bulkDelete);
    layout->addStretch(1);
    layout->addWidget(m_clearSelection);
    // It comes with the first selected row, which a press on a row's button
    // makes: the table must not move under that press.
    SelectionBarPlace::keep(m_bulkBar);
    return m_bulkBar;
}

void CustomerListView::refreshBulkBar()
{
    // Visibility and count go by every selected identity, the buttons by the listed ones. With
    // three rows selected and two hidden by the search, the bar says "3 selected" and both buttons
    // work, on one customer. With all three hidden the bar stays, but only Clear Selection can be
    // used.
    m_bulkBar->setVisible(!m_model->tableSelection().isEmpty());
    m_bulkCount->setText(m_model->selectionCountText());
    // Selected rows all hidden by the search: nothing listed to export or delete.
    const bool listed = m_model->hasListedSelection();
    m_exportSelected->setEnabled(listed);
    m_bulkDelete->setEnabled(listed);
}

// Compares what the model asks for with what is open and acts only on the difference, so it can
// run on every presentationChanged, whichever field changed. A sheet already open is left as it
// is.
void CustomerListView::syncSheets()
{
    ModelContext& context = m_model->context();
    QBCustomer* selected = m_model->selectedCustomer();
    // The model dropped its customer while the detail was open. Closing emits finished, whose
    // handler sets the field to null once more, which is the value it already has.
    if (!selected && m_detailSheet)
        m_detailSheet->close();
    if (selected && !m_detailSheet) {
        m_detailSheet = CustomerDetailView::presentSheet(this, *selected, context, m_toasts);
        // finished comes however the dialog ends, so closing it by hand clears the model too.
        // Otherwise the next presentationChanged would find the customer still set and open the
        // detail again.
        connect(m_detailSheet, &QDialog::finished, this, [this] { m_model->setSelectedCustomer(nullptr); });
    }
    // Editing and adding share one slot, so only one form is opened at a time. If both are asked
    // for, the edit form wins, as it is tested first.
    if (!m_formSheet) {
        if (QBCustomer* editing = m_model->editingCustomer()) {
            openForm(CustomerFormView::presentSheet(this, context, CustomerFormMode::edit(*editing), m_toasts),
                     [this] { m_model->setEditingCustomer(nullptr); });
        } else if (m_model->showingAddSheet()) {
            openForm(CustomerFormView::presentSheet(this, context, CustomerFormMode::add(), m_toasts),
                     [this] { m_model->setShowingAddSheet(false); });
        }
    }
    if (QBCustomer* doomed = m_model->customerToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete Customer"), CustomerListModel::deleteMessage(doomed),
                                          tr("Delete"), [this](bool confirmed) {
                                              // The customer is read from the model again at the
                                              // answer, not captured when the alert opened,
                                              // because the field may have been cleared or changed
                                              // meanwhile. A refusal, or a field that is now null,
                                              // just ends the request.
                                              QBCustomer* target = m_model->customerToDelete();
                                              if (confirmed && target)
                                                  m_model->deleteCustomer(*target);
                                              else
                                                  m_model->setCustomerToDelete(nullptr);
                                          });
    }
}

// Takes a form that is already on screen, remembers it as the open one and runs onClosed when it
// finishes, whether it was saved or cancelled. Each caller's onClosed resets the one field that
// asked for its form.
void CustomerListView::openForm(QDialog* sheet, std::function<void()> onClosed)
{
    m_formSheet = sheet;
    connect(m_formSheet, &QDialog::finished, this, std::move(onClosed));
}

void CustomerListView::askBulkDelete()
{
    // Unlike the single deletion, this question has no field in the model: the alert is opened
    // directly, and a refusal calls nothing, so the selection stays as it was.
    m_alert = ConfirmationAlert::open(this, m_model->bulkDeleteTitle(), m_model->bulkDeleteMessage(), tr("Delete"),
                                      [this](bool confirmed) {
                                          if (confirmed)
                                              m_model->bulkDeleteCustomers();
                                      });
}

// Shows the mapping sheet exactly while the model holds a pending file. Confirming and cancelling
// both go to the model, and its columnMappingChanged leads back here to take the sheet down.
void CustomerListView::syncMappingSheet()
{
    if (!m_model->showingColumnMapping()) {
        if (CSVColumnMappingView* answered = m_mappingSheet) {
            // The sheet never closes itself; it answered already.
            m_mappingSheet = nullptr;
            // This can run inside the sheet's own confirmed or cancelled signal, so the sheet must
            // not be deleted on the spot; deleteLater waits for the event loop. Disconnecting it
            // first means that a second answer in the meantime cannot reach the model.
            answered->disconnect(m_model);
            answered->hide();
            answered->deleteLater();
        }
        return;
    }
    // One sheet per pending file: a repeated signal must not stack a second one over it.
    if (m_mappingSheet)
        return;
    m_mappingSheet = new CSVColumnMappingView(m_model->pendingCSVHeaders(), CSVService::customerKnownHeaders(), this);
    connect(m_mappingSheet, &CSVColumnMappingView::confirmed, m_model, &CustomerListModel::confirmColumnMapping);
    connect(m_mappingSheet, &CSVSheet::cancelled, m_model, &CustomerListModel::cancelColumnMapping);
    m_mappingSheet->open();
}

void CustomerListView::showImportResult()
{
    // The optional is handed over as it is, set or empty, along with the alert now open. The
    // callback clears the message in the model, so the model does not keep a result that was
    // already seen.
    CSVImportAlert::follow(m_importAlert, m_model->importResultMessage(), this, QStringLiteral("customerImportAlert"),
                           m_model, [model = m_model] { model->clearImportResult(); });
}

void CustomerListView::showEvent(QShowEvent* event)
{
    // Runs on every show, not just the first. That does no harm, because a dashboard request is
    // taken once and later shows find nothing to open.
    QWidget::showEvent(event);
    m_model->takeDashboardRequest(DashboardNavigation::shared());
}
