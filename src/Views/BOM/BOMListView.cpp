#include "Views/BOM/BOMListView.h"

#include "Models/QBBOM.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/BOM/BOMCardGrid.h"
#include "Views/BOM/BOMFormView.h"
#include "Views/BOM/BOMListModel.h"
#include "Views/BOM/BOMTableView.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/PageHeader.h"
#include "Views/Shared/SegmentedPicker.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kBOMListInset = 24;
constexpr int kBOMModeButtonSize = 36;
constexpr int kBOMNoMatchSymbolSize = 34;

QIcon bomListSymbol(const char* name, const QColor& color = AppTheme::textSecondary().current())
{
    return SymbolImage::icon(QString::fromLatin1(name), color);
}

}

BOMListView::BOMListView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new BOMListModel(context, toasts, this)), m_toasts(toasts)
{
    setObjectName(QStringLiteral("bomList"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#bomList { background: %1; }").arg(AppTheme::background().current().name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopRow(context));
    column->addWidget(buildControlRow());

    m_body = new QStackedWidget(this);
    m_empty = new EmptyStateView(QStringLiteral("list.clipboard"), tr("No Bills of Materials"),
                                 tr("Create a BOM to define assemblies and track component costs."), tr("Create BOM"),
                                 [this] { m_model->setShowingAddSheet(true); }, m_body);
    m_body->addWidget(m_empty);
    m_body->addWidget(buildNoMatch());
    m_grid = new BOMCardGrid(*m_model, m_body);
    m_body->addWidget(m_grid);
    m_tableFrame = new QWidget(m_body);
    auto* tableColumn = new QVBoxLayout(m_tableFrame);
    tableColumn->setContentsMargins(kBOMListInset, 0, kBOMListInset, kBOMListInset);
    m_table = new BOMTableView(*m_model, m_tableFrame);
    tableColumn->addWidget(m_table);
    tableColumn->addStretch(1);
    m_body->addWidget(m_tableFrame);
    column->addWidget(m_body, 1);

    connect(m_model, &BOMListModel::listChanged, this, &BOMListView::refreshList);
    connect(m_model, &BOMListModel::viewModeChanged, this, &BOMListView::refreshMode);
    connect(m_model, &BOMListModel::presentationChanged, this, &BOMListView::syncSheets);
    refreshMode();
}

QString BOMListView::title() const
{
    return tr("Bill of Materials");
}

QWidget* BOMListView::buildTopRow(ModelContext& context)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kBOMListInset, 16, kBOMListInset, 8);
    layout->setSpacing(8);
    layout->addWidget(new PageHeader(title(), context, row), 1);
    m_create = new QToolButton(row);
    m_create->setObjectName(QStringLiteral("bomCreate"));
    m_create->setText(tr("Create BOM"));
    m_create->setIcon(bomListSymbol("plus"));
    m_create->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_create, &QToolButton::clicked, this, [this] { m_model->setShowingAddSheet(true); });
    layout->addWidget(m_create, 0, Qt::AlignVCenter);
    return row;
}

QWidget* BOMListView::buildControlRow()
{
    m_controls = new QWidget(this);
    auto* layout = new QHBoxLayout(m_controls);
    layout->setContentsMargins(kBOMListInset, 8, kBOMListInset, 16);
    layout->setSpacing(12);

    m_search = new QLineEdit(m_controls);
    m_search->setObjectName(QStringLiteral("bomSearch"));
    m_search->setPlaceholderText(tr("Search BOMs..."));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(bomListSymbol("magnifyingglass", AppTheme::textTertiary().current()),
                        QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textChanged, m_model, &BOMListModel::setSearchText);
    layout->addWidget(m_search, 1);

    m_modePicker = new SegmentedPicker(tr("Layout"), m_controls);
    const std::pair<BOMViewMode, const char*> modes[] = {
        {BOMViewMode::Cards, "square.grid.2x2"},
        {BOMViewMode::List, "list.bullet"},
    };
    for (const auto& [mode, icon] : modes) {
        // "Cards view", "List view".
        const QString name = mode == BOMViewMode::Cards ? tr("Cards view") : tr("List view");
        m_modePicker->addSymbolSegment(QString::fromLatin1(icon), name)->setFixedSize(kBOMModeButtonSize,
                                                                                     kBOMModeButtonSize);
    }
    connect(m_modePicker, &SegmentedPicker::chosen, this,
            [this](int index) { m_model->setViewMode(kBOMViewModes.allCases().value(index)); });
    layout->addWidget(m_modePicker);

    m_jump = new QToolButton(m_controls);
    m_jump->setObjectName(QStringLiteral("bomJump"));
    m_jump->setText(tr("Jump to BOM"));
    m_jump->setIcon(bomListSymbol("list.bullet"));
    m_jump->setFont(AppTheme::captionAdaptive());
    m_jump->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_jump->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_jump);
    // Filled as it opens: a thousand entries need not follow every change.
    connect(menu, &QMenu::aboutToShow, this, &BOMListView::fillJumpMenu);
    m_jump->setMenu(menu);
    layout->addWidget(m_jump);
    return m_controls;
}

QWidget* BOMListView::buildNoMatch()
{
    m_noMatchView = new QWidget(m_body);
    auto* column = new QVBoxLayout(m_noMatchView);
    column->setContentsMargins(0, 32, 0, 32);
    column->setSpacing(12);
    auto* symbol = new QLabel(m_noMatchView);
    symbol->setAlignment(Qt::AlignHCenter);
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("magnifyingglass"), AppTheme::textTertiary().current(),
                                          kBOMNoMatchSymbolSize, devicePixelRatioF()));
    m_noMatch = new QLabel(m_noMatchView);
    m_noMatch->setObjectName(QStringLiteral("bomNoMatch"));
    m_noMatch->setTextFormat(Qt::PlainText);
    m_noMatch->setAlignment(Qt::AlignHCenter);
    ThemedText::apply(m_noMatch, ThemedText::Level::Tertiary);
    column->addWidget(symbol);
    column->addWidget(m_noMatch);
    column->addStretch(1);
    return m_noMatchView;
}

QMenu* BOMListView::jumpMenu() const
{
    return m_jump->menu();
}

void BOMListView::fillJumpMenu()
{
    QMenu* menu = jumpMenu();
    menu->clear();
    const QIcon icon = bomListSymbol("list.clipboard");
    // Every bill, also those the search hides.
    for (QBBOM* bom : m_model->boms())
        connect(menu->addAction(icon, bom->name()), &QAction::triggered, this, [this, bom] {
            m_model->setEditingBOM(bom);
        });
}

void BOMListView::refreshList()
{
    const bool none = m_model->boms().isEmpty();
    m_controls->setVisible(!none);
    if (none) {
        m_body->setCurrentWidget(m_empty);
    } else if (m_model->filteredBOMs().isEmpty()) {
        m_noMatch->setText(tr("No BOMs match \"%1\"").arg(m_model->searchText()));
        m_body->setCurrentWidget(m_noMatchView);
    } else if (m_model->viewMode() == BOMViewMode::Cards) {
        m_body->setCurrentWidget(m_grid);
        m_grid->refresh();
    } else {
        m_body->setCurrentWidget(m_tableFrame);
    }
}

void BOMListView::refreshMode()
{
    m_modePicker->setCurrentIndex(int(kBOMViewModes.allCases().indexOf(m_model->viewMode())));
    refreshList();
}

void BOMListView::syncSheets()
{
    if (!m_model->bomToDelete() && m_alert)
        m_alert->close();
    if (!m_formSheet) {
        if (QBBOM* editing = m_model->editingBOM()) {
            openForm(BOMFormView::presentSheet(this, m_model->context(), BOMFormMode::edit(*editing), m_toasts),
                     [this] { m_model->setEditingBOM(nullptr); });
        } else if (m_model->showingAddSheet()) {
            openForm(BOMFormView::presentSheet(this, m_model->context(), BOMFormMode::add(), m_toasts),
                     [this] { m_model->setShowingAddSheet(false); });
        }
    }
    if (QBBOM* doomed = m_model->bomToDelete(); doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Delete BOM"), BOMListModel::deleteMessage(doomed), tr("Delete"),
                                          [this](bool confirmed) {
                                              QBBOM* target = m_model->bomToDelete();
                                              if (confirmed && target)
                                                  m_model->deleteBOM(*target);
                                              else
                                                  m_model->setBomToDelete(nullptr);
                                          });
    }
}

void BOMListView::openForm(QDialog* sheet, std::function<void()> onClosed)
{
    m_formSheet = sheet;
    connect(m_formSheet, &QDialog::finished, this, std::move(onClosed));
}

void BOMListView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->takeDashboardRequest(DashboardNavigation::shared());
}
