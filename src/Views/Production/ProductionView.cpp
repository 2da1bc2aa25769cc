#include "Views/Production/ProductionView.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/DuplicateSerialView.h"
#include "Views/Production/PrintQueueSheet.h"
#include "Views/Production/ProductionCsvMenu.h"
#include "Views/Production/ProductionFieldsManager.h"
#include "Views/Production/ProductionImportPreviewView.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionOrderListView.h"
#include "Views/Production/ProductionUnitsPane.h"
#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/PageHeader.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int kPlaceholderSymbolSize = 48;

// The tab titles, the raw values of ProductionTab, as translation keys.
[[maybe_unused]] constexpr const char* kTabTitleKeys[] = {
    QT_TRANSLATE_NOOP("ProductionTab", "Orders"),
    QT_TRANSLATE_NOOP("ProductionTab", "History"),
    QT_TRANSLATE_NOOP("ProductionTab", "Serials"),
};

QWidget* emptyHolder(QWidget* parent)
{
    auto* holder = new QWidget(parent);
    (new QVBoxLayout(holder))->setContentsMargins(0, 0, 0, 0);
    return holder;
}

// Empty states fix their texts when made: a new language makes a new one.
EmptyStateView* replaceEmptyState(QWidget* holder, EmptyStateView* previous, const QString& icon,
                                  const QString& title, const QString& message)
{
    delete previous;
    auto* view = new EmptyStateView(icon, title, message, std::nullopt, {}, holder);
    holder->layout()->addWidget(view);
    return view;
}

}

ProductionView::ProductionView(ModelContext& context, IntegrationService& integrations, ToastManager& toasts,
                               PrintQueueService& printQueue, FileDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_model(new ProductionScreenModel(context, integrations, toasts, printQueue, this))
    , m_header(new PageHeader(tr("Production"), context, this))
    , m_tabs(new QTabBar(this))
    , m_tabContent(new QStackedWidget(this))
    , m_orders(new ProductionOrderListView(context, false, toasts, this))
    , m_history(new ProductionOrderListView(context, true, toasts, this))
{
    setObjectName(QStringLiteral("productionView"));
    m_tabs->setAccessibleName(tr("Tab"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    for (int i = 0; i < kProductionTabs.allCases().size(); ++i)
        m_tabs->addTab(QString());
    m_itemBar = new ProductionItemBar(*m_model, this);
    m_csvMenu = new ProductionCsvMenu(*m_model, dialogs, this);

    m_tabContent->addWidget(m_orders);
    m_tabContent->addWidget(m_history);
    m_tabContent->addWidget(buildSerialsContent());

    // The screen's own top row stands in for the window toolbar.
    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(16, 16, 16, 8);
    headerRow->addWidget(m_header, 1);
    headerRow->addWidget(m_csvMenu);
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(16, 8, 16, 8);
    tabRow->addWidget(m_tabs);
    tabRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(headerRow);
    layout->addLayout(tabRow);
    layout->addWidget(m_itemBar);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_tabContent, 1);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            m_model->setActiveTab(kProductionTabs.allCases().value(index));
    });
    connect(m_model, &ProductionScreenModel::activeTabChanged, this, &ProductionView::refreshTab);
    connect(m_model, &ProductionScreenModel::serializedItemsChanged, this, &ProductionView::refreshSerials);
    connect(m_model, &ProductionScreenModel::selectedItemChanged, this, &ProductionView::refreshSerials);
    connect(m_model, &ProductionScreenModel::sheetChanged, this, &ProductionView::present);
    retranslate();
    refreshTab();
    refreshSerials();
}

QWidget* ProductionView::buildSerialsContent()
{
    m_serialsContent = new QStackedWidget(this);
    m_noSerializedItemsHolder = emptyHolder(m_serialsContent);
    m_unitsPane = new ProductionUnitsPane(*m_model, m_serialsContent);
    m_serialsContent->addWidget(m_noSerializedItemsHolder);
    m_serialsContent->addWidget(buildChooseItemPlaceholder());
    m_serialsContent->addWidget(m_unitsPane);
    return m_serialsContent;
}

QWidget* ProductionView::buildChooseItemPlaceholder()
{
    m_chooseItem = new QWidget(m_serialsContent);
    m_chooseItem->setObjectName(QStringLiteral("chooseItemPlaceholder"));
    m_chooseItemSymbol = new QLabel(m_chooseItem);
    m_chooseItemSymbol->setAlignment(Qt::AlignHCenter);
    m_chooseItemText = new QLabel(m_chooseItem);
    m_chooseItemText->setAlignment(Qt::AlignHCenter);
    m_chooseItemText->setFont(AppTheme::label());
    ThemedText::apply(m_chooseItemText, ThemedText::Level::Secondary);
    auto* layout = new QVBoxLayout(m_chooseItem);
    layout->setSpacing(12);
    layout->addStretch(1);
    layout->addWidget(m_chooseItemSymbol);
    layout->addWidget(m_chooseItemText);
    layout->addStretch(1);
    return m_chooseItem;
}

QString ProductionView::title() const
{
    return m_header->title();
}

QWidget* ProductionView::currentContent() const
{
    QWidget* tab = m_tabContent->currentWidget();
    return tab == m_serialsContent ? m_serialsContent->currentWidget() : tab;
}

void ProductionView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::background().resolved(*this));
}

void ProductionView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange && m_chooseItemSymbol)
        m_chooseItemSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("barcode.viewfinder"),
                                                          AppTheme::textTertiary().resolved(*this),
                                                          kPlaceholderSymbolSize, devicePixelRatioF()));
    QWidget::changeEvent(event);
}

void ProductionView::retranslate()
{
    m_header->setTitle(tr("Production"));
    m_tabs->setAccessibleName(tr("Tab"));
    const QList<ProductionTab> tabs = kProductionTabs.allCases();
    for (int i = 0; i < tabs.size(); ++i) {
        const QByteArray key = kProductionTabs.raw(tabs[i]).toUtf8();
        m_tabs->setTabText(i, QCoreApplication::translate("ProductionTab", key.constData()));
    }
    m_chooseItemText->setText(tr("Select a serialized item to view production units"));
    m_chooseItemSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("barcode.viewfinder"),
                                                      AppTheme::textTertiary().resolved(*this),
                                                      kPlaceholderSymbolSize, devicePixelRatioF()));
    rebuildEmptyStates();
}

void ProductionView::rebuildEmptyStates()
{
    m_noSerializedItems = replaceEmptyState(
        m_noSerializedItemsHolder, m_noSerializedItems, QStringLiteral("barcode"), tr("No Serialized Items"),
        tr("Mark an inventory item as \"Serialized\" to track individual units here."));
}

void ProductionView::refreshTab()
{
    const ProductionTab tab = m_model->activeTab();
    const int index = int(kProductionTabs.allCases().indexOf(tab));
    if (m_tabs->currentIndex() != index)
        m_tabs->setCurrentIndex(index);
    m_tabContent->setCurrentIndex(index);
    m_itemBar->setVisible(tab == ProductionTab::Serials);
}

void ProductionView::refreshSerials()
{
    QWidget* shown = m_chooseItem;
    if (m_model->serializedItems().isEmpty())
        shown = m_noSerializedItemsHolder;
    else if (m_model->selectedItem())
        shown = m_unitsPane;
    m_serialsContent->setCurrentWidget(shown);
}

void ProductionView::present(ProductionScreenModel::Sheet sheet, bool showing)
{
    if (!showing) {
        m_waitingSheets.removeAll(sheet);
        if (!m_sheet || m_sheet->property("sheet").toInt() != int(sheet))
            return;
        if (auto* answered = qobject_cast<CSVSheet*>(m_sheet)) {
            // The import sheets never close themselves; they answered already.
            m_sheet = nullptr;
            answered->disconnect(this);
            answered->hide();
            answered->deleteLater();
            openNextWaitingSheet();
        } else {
            m_sheet->close();
        }
        return;
    }
    // One sheet at a time: a request made meanwhile (a worksheet load that
    // ends while the fields manager is open) waits for the sheet on screen.
    if (m_sheet) {
        if (!m_waitingSheets.contains(sheet))
            m_waitingSheets.append(sheet);
        return;
    }
    openSheet(sheet);
}

void ProductionView::openSheet(ProductionScreenModel::Sheet sheet)
{
    using Sheet = ProductionScreenModel::Sheet;
    QDialog* dialog = nullptr;
    if (sheet == Sheet::FieldsManager)
        dialog = new ProductionFieldsManager(m_model->modelContext(), m_model->toastManager(), this);
    else if (sheet == Sheet::PrintQueue)
        dialog = new PrintQueueSheet(m_model->modelContext(), m_model->printQueue(), m_model->toastManager(), this);
    else if (sheet == Sheet::ProductionImport)
        dialog = buildProductionImportPreview();
    else if (sheet == Sheet::CsvColumnMapping)
        dialog = buildColumnMapping();
    else if (sheet == Sheet::Duplicates && m_model->selectedItem())
        dialog = new DuplicateSerialView(*m_model->selectedItem(), m_model->modelContext(), m_model->toastManager(),
                                         this);
    if (!dialog) {
        // Nothing to show: the request ends here, so asking again opens it.
        m_model->setShowing(sheet, false);
        openNextWaitingSheet();
        return;
    }
    dialog->setProperty("sheet", int(sheet));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, sheet] {
        m_sheet = nullptr;
        m_model->setShowing(sheet, false);
        // The next sheet opens once this one has left the screen.
        QMetaObject::invokeMethod(this, &ProductionView::openNextWaitingSheet, Qt::QueuedConnection);
    });
    m_sheet = dialog;
    dialog->open();
}

void ProductionView::openNextWaitingSheet()
{
    while (!m_sheet && !m_waitingSheets.isEmpty()) {
        const ProductionScreenModel::Sheet next = m_waitingSheets.takeFirst();
        if (m_model->isShowing(next))
            openSheet(next);
    }
}

QDialog* ProductionView::buildProductionImportPreview()
{
    ProductionImportLauncher& launcher = m_model->productionImport();
    auto onImport = [model = m_model](const QList<ProductionImportLauncher::Group>& groups) {
        QList<ProductionImportLauncher::Group> confirmed = groups;
        // The sheet goes first; the import runs on without it and reports by a toast.
        model->setShowing(ProductionScreenModel::Sheet::ProductionImport, false);
        model->productionImport().performProductionImport(std::move(confirmed));
    };
    // The groups stay with the screen, edits and all, until the next load.
    auto onCancel = [model = m_model] { model->setShowing(ProductionScreenModel::Sheet::ProductionImport, false); };
    return new ProductionImportPreviewView(m_model->modelContext(), launcher.groups(), onImport, onCancel, this);
}

QDialog* ProductionView::buildColumnMapping()
{
    if (!m_model->hasPendingCSVImport()) {
        // Without its waiting file the sheet has nothing to show.
        auto* empty = new QDialog(this);
        empty->setWindowModality(Qt::WindowModal);
        return empty;
    }
    auto* sheet = new CSVColumnMappingView(m_model->pendingCSVHeaders(), CSVService::serializedUnitKnownHeaders(), this);
    connect(sheet, &CSVColumnMappingView::confirmed, m_model, &ProductionScreenModel::confirmColumnMapping);
    connect(sheet, &CSVSheet::cancelled, m_model, &ProductionScreenModel::cancelColumnMapping);
    return sheet;
}
