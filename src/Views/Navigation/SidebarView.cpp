/*
 * Builds the sidebar column and keeps it in step with the window's selection, the integrations in
 * use, the language and the palette. A newly selected row sets the shared selection, whose signal
 * comes back to showSelection() and ends there, because that row is already selected. A selection
 * made elsewhere takes the opposite way and ends in setDestination(), which ignores an unchanged
 * area. The constructor builds and connects everything first, then fills in texts, highlight and
 * status bar once.
 */
#include "Views/Navigation/SidebarView.h"

#include "Services/Integrations/IntegrationService.h"
#include "Theme/AppLogo.h"
#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Navigation/SidebarListModel.h"
#include "Views/Navigation/SyncStatusBar.h"
#include "Views/Shared/Divider.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Rows of a comfortable height, inset from the column's edges; header rows
// a little lower, gaps small.
class RowDelegate : public QStyledItemDelegate {
public:
    static constexpr int kInset = 8;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the painted rectangle shrinks, by 8 pixels on each side: a 220 pixel row is drawn
        // 204 wide but still takes clicks over its full width.
        QStyleOptionViewItem inset = option;
        inset.rect.adjust(kInset, 0, -kInset, 0);
        QStyledItemDelegate::paint(painter, inset, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // For headers and areas the numbers are minimums, so a large font still gets the height it
        // asks for; a gap is 10 pixels whatever the font.
        switch (SidebarListModel::RowKind(index.data(SidebarListModel::RowKindRole).toInt())) {
        case SidebarListModel::RowKind::Header:
            size.setHeight(qMax(size.height(), 24));
            break;
        case SidebarListModel::RowKind::Gap:
            size.setHeight(10);
            break;
        case SidebarListModel::RowKind::Destination:
            size.setHeight(qMax(size.height(), 28));
            break;
        }
        return size;
    }
};

// Home and End go to the first and last area. The list's first row is a
// section header, which cannot be chosen, so the standard Home stopped there.
class DestinationList : public QListView {
public:
    using QListView::QListView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action != MoveHome && action != MoveEnd)
            return QListView::moveCursor(action, modifiers);
        const int rows = model()->rowCount(rootIndex());
        // Walks inwards from the chosen end to the first selectable row. In the sidebar's 13 rows
        // Home passes the header at row 0 and stops at row 1, while End stops at row 12 at once.
        // With no selectable row the cursor stays where it is.
        for (int step = 0; step < rows; ++step) {
            const QModelIndex index = model()->index(action == MoveHome ? step : rows - 1 - step, 0, rootIndex());
            if (index.flags() & Qt::ItemIsSelectable)
                return index;
        }
        return currentIndex();
    }
};

QVBoxLayout* stackOf(QWidget* widget, int spacing)
{
    // Constructing the layout with the widget installs it there, and the widget then owns it.
    auto* stack = new QVBoxLayout(widget);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacing);
    return stack;
}

}

QUrl SidebarView::makerAddress()
{
    // Strict parsing leaves a malformed address invalid instead of repairing it, and buildFooter()
    // then leaves the link out.
    return QUrl(QStringLiteral("https://marrowindgear.com"), QUrl::StrictMode);
}

// The selection is kept by reference, so it has to outlive this widget. The status bar takes
// m_statusBarPlace as its parent, so that member must stay declared before m_statusBar: members
// are initialized in the order of declaration.
SidebarView::SidebarView(DestinationSelection& selection, IntegrationPresence presence, QWidget* parent,
                         SyncStatusBarServices syncStatus)
    : QWidget(parent)
    , m_selection(selection)
    , m_presence(std::move(presence))
    , m_model(new SidebarListModel(this))
    , m_list(new DestinationList(this))
    , m_statusBarDivider(new Divider(this))
    , m_statusBarPlace(new QWidget(this))
    , m_statusBar(new SyncStatusBar(std::move(syncStatus), m_statusBarPlace))
{
    setObjectName(QStringLiteral("sidebar"));
    setMinimumWidth(kMinimumWidth);

    m_list->setObjectName(QStringLiteral("sidebarList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new RowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setIconSize(QSize(16, 16));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column's own background shows through the list.
    m_list->viewport()->setAutoFillBackground(false);

    m_statusBarPlace->setObjectName(QStringLiteral("syncStatusBarPlace"));
    stackOf(m_statusBarPlace, 0)->addWidget(m_statusBar);

    auto* column = stackOf(this, 0);
    column->addWidget(buildHeader());
    column->addWidget(new Divider(this));
    // The stretch factor gives the list the spare height, which keeps the status bar and the
    // footer at the bottom.
    column->addWidget(m_list, 1);
    column->addWidget(m_statusBarDivider);
    column->addWidget(m_statusBarPlace);
    column->addWidget(new Divider(this));
    column->addWidget(buildFooter());

    // This selection model exists only since setModel() above, so the connection cannot be made
    // earlier.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SidebarView::chooseSelectedRow);
    connect(&m_selection, &DestinationSelection::destinationChanged, this, &SidebarView::showSelection);
    // The integrations are asked, not watched in full, so a change of area serves as one more
    // moment to read them again.
    connect(&m_selection, &DestinationSelection::destinationChanged, this, &SidebarView::refreshStatusBar);
    connect(&IntegrationService::shared(), &IntegrationService::connectionsChanged, this,
            &SidebarView::refreshStatusBar);
    // Whatever the bar follows recomputes the column, which reads the cloud-sync switch again;
    // the bar redraws itself for those.
    connect(&m_statusBar->model(), &SyncStatusBarModel::changed, this, &SidebarView::placeStatusBar);

    // Needs the labels made by buildHeader() and buildFooter(), so it cannot run before the column
    // is built.
    retranslate();
    showSelection();
    refreshStatusBar();
}

QSize SidebarView::sizeHint() const
{
    return {kIdealWidth, QWidget::sizeHint().height()};
}

void SidebarView::refreshStatusBar()
{
    // The bar is refreshed only while its place is shown. The bar model's own change signal goes
    // to placeStatusBar() instead of here, since refreshing in answer to it could set the two
    // calling each other.
    if (placeStatusBar())
        m_statusBar->refresh();
}

bool SidebarView::placeStatusBar()
{
    const bool shown = hasAnyIntegrationConnected();
    // The divider is hidden along with the place; left visible, it would lie directly on the
    // divider above the footer.
    m_statusBarDivider->setVisible(shown);
    m_statusBarPlace->setVisible(shown);
    return shown;
}

void SidebarView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::sidebarBackground().resolved(*this));
}

void SidebarView::showEvent(QShowEvent* event)
{
    // Catches up with whatever changed in the integrations while the sidebar was hidden.
    refreshStatusBar();
    QWidget::showEvent(event);
}

void SidebarView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::PaletteChange) {
        // The cached icons have the palette's highlighted-text colour drawn into them, so they are
        // stale once the palette changes.
        m_model->refreshIcons();
    }
    QWidget::changeEvent(event);
}

QWidget* SidebarView::buildHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("sidebarHeader"));
    auto* lines = stackOf(header, 4);
    // Replaces the zero margins set by stackOf(), so it has to follow that call.
    lines->setContentsMargins(0, 12, 0, 12);

    auto* logo = new QLabel(header);
    logo->setObjectName(QStringLiteral("sidebarLogo"));
    // Drawn for the sharpest screen, so it stays crisp wherever the window goes.
    logo->setPixmap(AppLogo::pixmap(kLogoHeight, qApp->devicePixelRatio()));
    logo->setAlignment(Qt::AlignCenter);
    lines->addWidget(logo);

    m_productName = new QLabel(header);
    m_productName->setObjectName(QStringLiteral("sidebarProductName"));
    m_productName->setFont(AppTheme::fontOfSize(14, QFont::Bold, true));
    m_productName->setAlignment(Qt::AlignCenter);
    ThemedText::apply(m_productName, ThemedText::Level::Primary);
    lines->addWidget(m_productName);
    return header;
}

QWidget* SidebarView::buildFooter()
{
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("sidebarFooter"));
    auto* lines = stackOf(footer, 4);
    lines->setContentsMargins(0, 4, 0, 4);

    m_credit = new QLabel(footer);
    m_credit->setObjectName(QStringLiteral("sidebarCredit"));
    m_credit->setFont(AppTheme::fontOfSize(9));
    m_credit->setAlignment(Qt::AlignCenter);
    ThemedText::apply(m_credit, ThemedText::Level::Tertiary);
    lines->addWidget(m_credit);

    const QUrl address = makerAddress();
    // Without a valid address no button is made and m_makerLink stays null, which retranslate()
    // checks for.
    if (address.isValid()) {
        m_makerLink = new QPushButton(footer);
        m_makerLink->setObjectName(QStringLiteral("sidebarMakerLink"));
        m_makerLink->setFlat(true);
        m_makerLink->setCursor(Qt::PointingHandCursor);
        m_makerLink->setFont(AppTheme::fontOfSize(9, QFont::Medium));
        m_makerLink->setToolTip(address.toDisplayString());
        ThemedText::apply(m_makerLink, ThemedText::Level::Tertiary);
        connect(m_makerLink, &QPushButton::clicked, this, [address] { QDesktopServices::openUrl(address); });
        lines->addWidget(m_makerLink, 0, Qt::AlignHCenter);
    }
    return footer;
}

void SidebarView::showSelection()
{
    QItemSelectionModel* selection = m_list->selectionModel();
    const std::optional<SidebarDestination> destination = m_selection.destination();
    // Clearing a selected row emits selectionChanged, so chooseSelectedRow() calls back here once;
    // the second clear finds nothing selected and emits nothing, which ends the loop.
    if (!destination) {
        // The current row goes too, so that nothing looks chosen.
        selection->clear();
        return;
    }
    const QModelIndex row = m_model->index(m_model->rowOf(*destination));
    // Leaves a row that is already selected alone, which is the usual case after a click in the
    // list. ClearAndSelect also restores the highlight when the row is still current but no longer
    // selected, as after a Ctrl+click on it.
    if (!selection->isSelected(row))
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
}

// Only a row chooses: a click on the empty space below the rows, or a
// Ctrl+click on the chosen row, leaves the window on its area.
void SidebarView::chooseSelectedRow()
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // An empty selection never reaches the shared state; the list is redrawn from that state
    // instead, with its row or with none.
    if (rows.isEmpty()) {
        showSelection();
        return;
    }
    // Single selection mode allows at most one row, so the first is the whole selection.
    m_selection.setDestination(m_model->destinationAt(rows.first().row()));
}

void SidebarView::retranslate()
{
    m_productName->setText(tr("Quenbridge"));
    m_credit->setText(tr("Made by Marrowind Gear"));
    if (m_makerLink)
        m_makerLink->setText(tr("Marrowind Gear™"));
    m_model->refreshTexts();
}
