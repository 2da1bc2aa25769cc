#include "Views/Inventory/InventoryListView.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryPagingFooter.h"
#include "Views/Inventory/InventoryTableView.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/PageHeader.h"

#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int kSearchWidth = 320;

}

InventoryListView::InventoryListView(ModelContext& context, QWidget* parent, InventoryFormServices services)
    : QWidget(parent)
    , m_model(new InventoryListModel(context, std::move(services), this))
{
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
    column->addWidget(m_table, 1);
    m_footer = new InventoryPagingFooter(this);
    column->addWidget(m_footer);

    connectTable();
    connect(m_footer, &InventoryPagingFooter::loadMoreClicked, m_model, &InventoryListModel::loadMore);
    connect(m_footer, &InventoryPagingFooter::showAllClicked, m_model, &InventoryListModel::showAll);
    connect(m_search, &QLineEdit::textChanged, m_model, &InventoryListModel::setSearchText);
    connect(m_model, &InventoryListModel::filteredItemsChanged, this, &InventoryListView::showPage);
    connect(m_model, &InventoryListModel::rowsChanged, m_table, &InventoryTableView::refreshRows);
    connect(m_model, &InventoryListModel::checkedItemIDsChanged, this,
            [this] { m_table->setCheckedIDs(m_model->checkedItemIDs()); });
    connect(m_model, &InventoryListModel::visibleColumnsChanged, this,
            [this] { m_table->setVisibleColumns(m_model->visibleColumns()); });
    connect(m_model, &InventoryListModel::sortOrderChanged, this,
            [this] { m_table->setSortOrder(m_model->sortOrder()); });
    connect(m_model, &InventoryListModel::itemsToDeleteChanged, this, &InventoryListView::showDeleteAlert);
    connect(m_model, &InventoryListModel::editingItemChanged, this, &InventoryListView::openEditForm);

    m_table->setVisibleColumns(m_model->visibleColumns());
    m_table->setSortOrder(m_model->sortOrder());
    m_footer->hide();
    retranslate();
}

QWidget* InventoryListView::buildTopRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("inventoryTopRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addStretch();
    m_search = new QLineEdit(row);
    m_search->setObjectName(QStringLiteral("inventorySearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(kSearchWidth);
    m_search->addAction(SymbolImage::icon(QStringLiteral("magnifyingglass"), AppTheme::textTertiary().current()),
                        QLineEdit::LeadingPosition);
    layout->addWidget(m_search);
    m_print = new QPushButton(row);
    m_print->setObjectName(QStringLiteral("inventoryPrint"));
    m_print->setIcon(SymbolImage::icon(QStringLiteral("printer"), AppTheme::textPrimary().current()));
    connect(m_print, &QPushButton::clicked, m_model, &InventoryListModel::printReport);
    layout->addWidget(m_print);
    return row;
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
        button->setCheckable(true);
        button->setObjectName(tab == InventoryTab::Products ? QStringLiteral("productsTab")
                                                            : QStringLiteral("componentsTab"));
        m_tabs->addButton(button, int(tab));
        layout->addWidget(button, 1);
    }
    m_tabs->button(int(InventoryTab::Products))->setChecked(true);
    connect(m_tabs, &QButtonGroup::idClicked, this,
            [this](int id) { m_model->setActiveTab(InventoryTab(id)); });
    return holder;
}

QPushButton* InventoryListView::tabButton(int tab) const
{
    return qobject_cast<QPushButton*>(m_tabs->button(tab));
}

void InventoryListView::connectTable()
{
    connect(m_table, &InventoryTableView::viewRequested, m_model, &InventoryListModel::setSelectedItem);
    connect(m_table, &InventoryTableView::editRequested, m_model, &InventoryListModel::setEditingItem);
    connect(m_table, &InventoryTableView::duplicateRequested, m_model, &InventoryListModel::duplicateItem);
    connect(m_table, &InventoryTableView::deleteRequested, this,
            [this](QBInventoryItem* item) { m_model->setItemsToDelete({item}); });
    connect(m_table, &InventoryTableView::deleteMultipleRequested, m_model, &InventoryListModel::setItemsToDelete);
    connect(m_table, &InventoryTableView::pushRequested, this,
            [this](QBInventoryItem* item, const QString& provider) { m_model->pushItem(item, provider); });
    connect(m_table, &InventoryTableView::checkToggled, m_model, &InventoryListModel::toggleChecked);
    connect(m_table, &InventoryTableView::selectionIDsChanged, m_model, &InventoryListModel::setTableSelection);
    connect(m_table, &InventoryTableView::sortClicked, this, [this](InventorySortOrder::Field field) {
        m_model->setSortOrder(m_model->sortOrder().clicked(field));
    });
}

void InventoryListView::showPage()
{
    m_table->setItems(m_model->filteredItems());
    m_footer->setVisible(m_model->showsPagingFooter());
    m_footer->setText(m_model->pagingText());
}

void InventoryListView::showDeleteAlert()
{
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
    m_deleteAlert->setDefaultButton(cancel);
    connect(remove, &QPushButton::clicked, m_model, &InventoryListModel::confirmDelete);
    // Any other way out (Cancel, Escape, closing the window) empties the list.
    connect(m_deleteAlert, &QMessageBox::finished, m_model, [model = m_model] {
        if (!model->itemsToDelete().isEmpty())
            model->cancelDelete();
    });
    m_deleteAlert->open();
}

void InventoryListView::openEditForm()
{
    QBInventoryItem* item = m_model->editingItem();
    if (!item)
        return;
    InventoryFormArguments arguments;
    arguments.mode = InventoryFormMode::edit(*item);
    QDialog* sheet = InventoryFormView::presentSheet(this, m_model->context(), std::move(arguments), m_model->services());
    connect(sheet, &QObject::destroyed, m_model, [model = m_model] { model->setEditingItem(nullptr); });
}

void InventoryListView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_model->appear();
}

void InventoryListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::background().resolved(*this));
}

void InventoryListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void InventoryListView::retranslate()
{
    m_search->setPlaceholderText(tr("Search by name, SKU, category, location..."));
    m_header->setTitle(tr("Inventory"));
    m_print->setText(tr("Print"));
    setWindowTitle(tr("Inventory"));
    for (const InventoryTab tab : {InventoryTab::Products, InventoryTab::Components})
        m_tabs->button(int(tab))->setText(InventoryTabText::label(tab));
    m_footer->setText(m_model->pagingText());
}
