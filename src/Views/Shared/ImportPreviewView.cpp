#include "Views/Shared/ImportPreviewView.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ImportPreviewRowDelegate.h"
#include "Views/Shared/ImportPreviewRowsModel.h"
#include "Views/Shared/SheetHeader.h"
#include "Views/Shared/SheetLayout.h"
#include "Views/Shared/SheetSearchBar.h"
#include "Views/Shared/SurfaceBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kStateSymbolSize = 34;
constexpr int kSelectAllSymbolSize = 16;
constexpr int kInitialHeight = 640;

QLabel* countCaption(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(AppTheme::monoCaptionAdaptive());
    ThemedText::apply(label, ThemedText::Level::Tertiary);
    return label;
}

}

ImportPreviewView::ImportPreviewView(QString provider, QList<ImportPreviewItem> items,
                                     ImportPreviewModel::Actions actions, QWidget* parent)
    : QDialog(parent)
    , m_model(new ImportPreviewModel(std::move(provider), std::move(items), std::move(actions), this))
    , m_rows(new ImportPreviewRowsModel(*m_model, this))
{
    setObjectName(QStringLiteral("importPreviewSheet"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kMinimumWidth, kInitialHeight);

    m_content = new QStackedWidget(this);
    m_emptyState = buildState(QStringLiteral("emptyState"), m_emptyText);
    m_noResults = buildState(QStringLiteral("noResultsState"), m_noResultsText);
    m_content->addWidget(m_emptyState);
    m_content->addWidget(m_noResults);
    m_content->addWidget(buildRowsPage());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new SheetHeader(this);
    m_header->setSymbol(ImportPreviewModel::providerIcon(m_model->provider()));
    m_searchBar = new SheetSearchBar(this);
    connect(m_searchBar->field(), &QLineEdit::textChanged, m_model, &ImportPreviewModel::setSearchText);
    layout->addWidget(m_header);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_searchBar);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_content, 1);
    layout->addWidget(new Divider(this));
    layout->addWidget(buildFooter());

    connect(m_model, &ImportPreviewModel::filterChanged, this, [this] {
        refreshContent();
        refreshCounts();
    });
    connect(m_model, &ImportPreviewModel::itemEdited, this, &ImportPreviewView::refreshCounts);
    connect(m_model, &ImportPreviewModel::shownItemsEdited, this, &ImportPreviewView::refreshCounts);
    retranslate();
    refreshContent();
}

QWidget* ImportPreviewView::buildState(const QString& objectName, QLabel*& text)
{
    auto* state = new QWidget(this);
    state->setObjectName(objectName);
    auto* layout = new QVBoxLayout(state);
    layout->setSpacing(12);
    auto* symbol = new QLabel(state);
    symbol->setObjectName(QStringLiteral("stateSymbol"));
    text = new QLabel(state);
    text->setObjectName(QStringLiteral("stateText"));
    // The no-results text holds what the user typed.
    text->setTextFormat(Qt::PlainText);
    text->setFont(AppTheme::label());
    text->setWordWrap(true);
    ThemedText::apply(text, ThemedText::Level::Secondary);
    symbol->setAlignment(Qt::AlignHCenter);
    // The whole width, so a long search text wraps rather than hides.
    text->setAlignment(Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    layout->addWidget(text);
    layout->addStretch(1);
    return state;
}

QWidget* ImportPreviewView::buildRowsPage()
{
    m_rowsPage = new QWidget(this);
    m_rowsPage->setObjectName(QStringLiteral("rowsPage"));
    auto* selectAllRow = new SurfaceBox(m_rowsPage);
    QHBoxLayout* counts = SheetLayout::paddedRow(selectAllRow, 12, 8);
    m_selectAll = new QPushButton(selectAllRow);
    m_selectAll->setObjectName(QStringLiteral("selectAll"));
    m_selectAll->setFlat(true);
    m_selectAll->setFont(AppTheme::label());
    m_selectAll->setIconSize(QSize(kSelectAllSymbolSize, kSelectAllSymbolSize));
    ThemedText::apply(m_selectAll, ThemedText::Level::Secondary);
    m_shown = countCaption(selectAllRow, "shownCount");
    auto* dot = countCaption(selectAllRow, "shownDot");
    dot->setText(QStringLiteral("·"));
    m_selected = countCaption(selectAllRow, "selectedCount");
    counts->addWidget(m_selectAll);
    counts->addStretch(1);
    counts->addWidget(m_shown);
    counts->addWidget(dot);
    counts->addWidget(m_selected);
    connect(m_selectAll, &QPushButton::clicked, m_model, &ImportPreviewModel::toggleSelectAll);

    m_list = new QListView(m_rowsPage);
    m_list->setObjectName(QStringLiteral("previewRows"));
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new ImportPreviewRowDelegate(*m_model, m_list));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // The sheet's background shows through.
    m_list->viewport()->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(m_rowsPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(selectAllRow);
    layout->addWidget(new Divider(m_rowsPage));
    layout->addWidget(m_list, 1);
    return m_rowsPage;
}

QWidget* ImportPreviewView::buildFooter()
{
    auto* footer = new QWidget(this);
    QHBoxLayout* layout = SheetLayout::paddedRow(footer, 12, 12);
    m_cancel = new QPushButton(footer);
    m_cancel->setObjectName(QStringLiteral("cancelImport"));
    m_import = new QPushButton(footer);
    m_import->setObjectName(QStringLiteral("importRows"));
    ProminentButtonStyle::apply(m_import);
    layout->addWidget(m_cancel);
    layout->addStretch(1);
    layout->addWidget(m_import);
    connect(m_cancel, &QPushButton::clicked, m_model, &ImportPreviewModel::cancel);
    connect(m_import, &QPushButton::clicked, m_model, &ImportPreviewModel::importItems);
    return footer;
}

QLabel* ImportPreviewView::titleLabel() const
{
    return m_header->title();
}

QLabel* ImportPreviewView::countLabel() const
{
    return m_header->caption();
}

QLineEdit* ImportPreviewView::searchField() const
{
    return m_searchBar->field();
}

QToolButton* ImportPreviewView::clearSearchButton() const
{
    return m_searchBar->clearButton();
}

QWidget* ImportPreviewView::currentContent() const
{
    return m_content->currentWidget();
}

void ImportPreviewView::reject()
{
    m_model->cancel();
    QDialog::reject();
}

void ImportPreviewView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::background().resolved(*this));
}

void ImportPreviewView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshSymbols();
    QDialog::changeEvent(event);
}

void ImportPreviewView::retranslate()
{
    setWindowTitle(m_model->title());
    m_header->title()->setText(m_model->title());
    m_searchBar->setPrompt(tr("Search by name or SKU..."));
    m_emptyText->setText(tr("No items found"));
    m_cancel->setText(tr("Cancel"));
    refreshSymbols();
    refreshContent();
    refreshCounts();
}

void ImportPreviewView::refreshSymbols()
{
    const qreal ratio = devicePixelRatioF();
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    m_emptyState->findChild<QLabel*>(QStringLiteral("stateSymbol"))
        ->setPixmap(SymbolImage::pixmap(QStringLiteral("tray"), tertiary, kStateSymbolSize, ratio));
    m_noResults->findChild<QLabel*>(QStringLiteral("stateSymbol"))
        ->setPixmap(SymbolImage::pixmap(QStringLiteral("magnifyingglass"), tertiary, kStateSymbolSize, ratio));
    refreshCounts();
}

void ImportPreviewView::refreshContent()
{
    const bool searching = !m_model->searchText().isEmpty();
    m_noResultsText->setText(m_model->noResultsText());
    if (m_model->items().isEmpty())
        m_content->setCurrentWidget(m_emptyState);
    else if (m_model->filteredIndices().isEmpty())
        m_content->setCurrentWidget(m_noResults);
    else
        m_content->setCurrentWidget(m_rowsPage);
    m_shown->setVisible(searching);
    m_rowsPage->findChild<QLabel*>(QStringLiteral("shownDot"))->setVisible(searching);
}

void ImportPreviewView::refreshCounts()
{
    m_header->caption()->setText(m_model->countLine());
    const bool all = m_model->allFilteredSelected();
    m_selectAll->setText(m_model->selectAllTitle());
    m_selectAll->setIcon(SymbolImage::icon(all ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                                           all ? AppTheme::accent() : AppTheme::textTertiary().resolved(*this)));
    m_shown->setText(m_model->shownLine());
    m_selected->setText(m_model->selectedLine());
    m_import->setText(m_model->importTitle());
    m_import->setEnabled(m_model->canImport());
}
