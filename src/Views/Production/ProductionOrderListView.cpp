#include "Views/Production/ProductionOrderListView.h"

#include "Models/QBProgressTag.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Production/ProductionOrderCardList.h"
#include "Views/Production/ProductionOrderFormView.h"
#include "Views/Production/ProductionOrderListModel.h"
#include "Views/Production/StatusTagManagerView.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTagDotSize = 8;

}

ProductionOrderListView::ProductionOrderListView(ModelContext& context, bool showHistory, ToastManager& toasts,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_model(new ProductionOrderListModel(context, showHistory, toasts, this))
    , m_toasts(toasts)
    , m_content(new QStackedWidget(this))
{
    setObjectName(showHistory ? QStringLiteral("productionOrderHistory") : QStringLiteral("productionOrderList"));
    m_empty = showHistory ? new EmptyStateView(QStringLiteral("clock.arrow.circlepath"), tr("No Order History"),
                                               tr("Completed and canceled orders will appear here."),
                                               std::nullopt, {}, m_content)
                          : new EmptyStateView(QStringLiteral("doc.text"), tr("No Production Orders"),
                                               tr("Create a production order to track manufactured items."),
                                               std::nullopt, {}, m_content);
    m_cards = new ProductionOrderCardList(*m_model, m_content);
    m_content->addWidget(m_empty);
    m_content->addWidget(m_cards);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(new Divider(this));
    layout->addWidget(m_content, 1);

    connect(m_model, &ProductionOrderListModel::listChanged, this, &ProductionOrderListView::refreshList);
    connect(m_model, &ProductionOrderListModel::tagsChanged, this, [this] {
        refreshFilter();
        m_cards->refresh();
    });
    connect(m_model, &ProductionOrderListModel::presentationChanged, this,
            &ProductionOrderListView::refreshPresentation);
    refreshFilter();
    refreshList();
}

QWidget* ProductionOrderListView::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);

    auto* searchBox = new QFrame(header);
    m_searchBox = searchBox;
    searchBox->setObjectName(QStringLiteral("orderSearchBox"));
    searchBox->setMaximumWidth(kSearchMaximumWidth);
    auto* searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(8, 8, 8, 8);
    auto* glass = new QLabel(searchBox);
    m_glass = glass;
    m_search = new QLineEdit(searchBox);
    m_search->setPlaceholderText(tr("Search orders..."));
    m_search->setFont(AppTheme::label());
    m_search->setFrame(false);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    connect(m_search, &QLineEdit::textChanged, m_model, &ProductionOrderListModel::setSearchText);
    searchRow->addWidget(glass);
    searchRow->addWidget(m_search, 1);
    row->addWidget(searchBox, 1);
    restyleSearch();

    m_filter = new QComboBox(header);
    m_filter->setAccessibleName(tr("Status"));
    m_filter->setMaximumWidth(kFilterMaximumWidth);
    m_filter->setIconSize(QSize(kTagDotSize, kTagDotSize));
    connect(m_filter, &QComboBox::activated, this, [this](int index) {
        const QVariant status = m_filter->itemData(index);
        m_model->setStatusFilter(status.isNull() ? std::nullopt : std::optional(status.toString()));
    });
    row->addWidget(m_filter);
    row->addStretch(1);

    if (!m_model->showHistory()) {
        m_statuses = new QPushButton(SymbolImage::icon(QStringLiteral("tag"), AppTheme::textSecondary().current()),
                                     tr("Statuses"), header);
        connect(m_statuses, &QPushButton::clicked, this, [this] { m_model->setShowingTagManager(true); });
        m_newOrder = new QPushButton(tr("New Order"), header);
        ProminentButtonStyle::apply(m_newOrder, AppTheme::accent(), "plus");
        connect(m_newOrder, &QPushButton::clicked, this, [this] { m_model->setShowingCreateForm(true); });
        row->addWidget(m_statuses);
        row->addWidget(m_newOrder);
    }
    return header;
}

void ProductionOrderListView::restyleSearch()
{
    m_searchBox->setStyleSheet(QStringLiteral("#orderSearchBox { background: %1; border-radius: 8px; }")
                                   .arg(StyleProperty::colorText(AppTheme::surface().resolved(*this))));
    const int iconSize = QFontMetrics(AppTheme::label()).height();
    m_glass->setPixmap(SymbolImage::pixmap(QStringLiteral("magnifyingglass"), AppTheme::textTertiary().resolved(*this),
                                           iconSize, devicePixelRatioF()));
}

void ProductionOrderListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && m_searchBox)
        restyleSearch();
    QWidget::changeEvent(event);
}

void ProductionOrderListView::refreshFilter()
{
    m_filter->clear();
    const std::optional<QString> current = m_model->statusFilter();
    for (const ProductionOrderListModel::StatusOption& option : m_model->statusOptions()) {
        const QVariant value = option.status ? QVariant(*option.status) : QVariant();
        if (option.tag)
            m_filter->addItem(ColorDot::icon(option.tag->color(), kTagDotSize), option.title, value);
        else
            m_filter->addItem(option.title, value);
        if (option.status == current)
            m_filter->setCurrentIndex(m_filter->count() - 1);
    }
}

void ProductionOrderListView::refreshList()
{
    const bool empty = m_model->filteredOrders().isEmpty();
    m_content->setCurrentWidget(empty ? static_cast<QWidget*>(m_empty) : m_cards);
    m_cards->refresh();
}

void ProductionOrderListView::present(QPointer<ProductionOrderFormView>& slot, bool wanted, QBProductionOrder* order)
{
    if (!wanted || slot)
        return;
    const ProductionOrderFormMode mode = order ? ProductionOrderFormMode::edit(*order) : ProductionOrderFormMode::add();
    slot = new ProductionOrderFormView(m_model->context(), mode, m_toasts, this);
    slot->setAttribute(Qt::WA_DeleteOnClose);
    connect(slot, &QDialog::finished, this, [this, editing = order != nullptr] {
        if (editing)
            m_model->setEditingOrder(nullptr);
        else
            m_model->setShowingCreateForm(false);
    });
    slot->open();
}

void ProductionOrderListView::refreshPresentation()
{
    present(m_createForm, m_model->showingCreateForm(), nullptr);
    present(m_editForm, m_model->editingOrder() != nullptr, m_model->editingOrder());
    if (m_model->showingTagManager() && !m_tagManager) {
        m_tagManager = new StatusTagManagerView(m_model->context(), m_toasts, this);
        m_tagManager->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_tagManager, &QDialog::finished, this, [this] { m_model->setShowingTagManager(false); });
        m_tagManager->open();
    }
    if (QBProductionOrder* doomed = m_model->orderToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete Production Order"),
                                          ProductionOrderListModel::deleteMessage(doomed), tr("Delete"),
                                          [this](bool confirmed) {
                                              if (QBProductionOrder* target = m_model->orderToDelete();
                                                  confirmed && target) {
                                                  m_model->deleteOrder(*target);
                                              }
                                              m_model->setOrderToDelete(nullptr);
                                          });
    }
}

void ProductionOrderListView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->takeDashboardRequest(DashboardNavigation::shared());
}
