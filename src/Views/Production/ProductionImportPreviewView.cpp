#include "Views/Production/ProductionImportPreviewView.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Production/ImportWorksheetSection.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/SheetHeader.h"
#include "Views/Shared/SheetLayout.h"
#include "Views/Shared/SheetSearchBar.h"
#include "Views/Shared/SurfaceBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringListModel>
#include <QToolButton>

namespace {

constexpr int kPreviewEmptySymbolSize = 34;
constexpr int kPreviewSmallSymbolSize = 14;
constexpr int kEmptyMessageWidth = 400;

}

ProductionImportPreviewView::ProductionImportPreviewView(ModelContext& context, ProductionImportGroups& groups,
                                                         ProductionImportPreviewModel::ImportAction onImport,
                                                         std::function<void()> onCancel, QWidget* parent)
    : QDialog(parent)
    , m_model(new ProductionImportPreviewModel(context, groups, std::move(onImport), std::move(onCancel), this))
    , m_itemChoices(new QStringListModel(this))
{
    setObjectName(QStringLiteral("productionImportPreview"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);

    m_content = new QStackedWidget(this);
    m_content->addWidget(buildEmptyState());
    m_scroll = new QScrollArea(m_content);
    m_scroll->setObjectName(QStringLiteral("worksheetList"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* list = new QWidget(m_scroll);
    m_sectionsLayout = new QVBoxLayout(list);
    m_sectionsLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionsLayout->setSpacing(0);
    m_scroll->setWidget(list);
    // The sheet's background shows through.
    m_scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    m_content->addWidget(m_scroll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new SheetHeader(this);
    m_header->setSymbol(QStringLiteral("doc.text.fill"));
    m_header->caption()->setFont(AppTheme::monoCaption());
    m_searchBar = new SheetSearchBar(this);
    connect(m_searchBar->field(), &QLineEdit::textChanged, m_model, &ProductionImportPreviewModel::setSearchText);
    layout->addWidget(m_header);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_searchBar);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_content, 1);
    layout->addWidget(new Divider(this));
    layout->addWidget(buildFooter());

    // Select-all writes once per unit: the sheet redraws once for them all.
    connect(&groups, &ProductionImportGroups::changed, this, [this] {
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start();
    });
    // Sections keep their group's candidates: a new list needs new sections.
    connect(&groups, &ProductionImportGroups::replaced, this, &ProductionImportPreviewView::rebuildSections);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ProductionImportPreviewView::refreshNow);
    connect(m_model, &ProductionImportPreviewModel::searchChanged, this, &ProductionImportPreviewView::refreshNow);
    connect(m_model, &ProductionImportPreviewModel::listsChanged, this, [this] {
        m_itemChoicesCurrent = false;
        refreshNow();
    });
    connect(m_model, &ProductionImportPreviewModel::showingCreateItemChanged, this,
            &ProductionImportPreviewView::presentCreateItem);
    retranslate();
    rebuildSections();
    refreshNow();
}

QWidget* ProductionImportPreviewView::buildEmptyState()
{
    m_emptyState = new QWidget(this);
    m_emptyState->setObjectName(QStringLiteral("emptyState"));
    auto* layout = new QVBoxLayout(m_emptyState);
    layout->setSpacing(12);
    auto* symbol = new QLabel(m_emptyState);
    symbol->setObjectName(QStringLiteral("emptySymbol"));
    auto* title = new QLabel(m_emptyState);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setFont(AppTheme::label());
    ThemedText::apply(title, ThemedText::Level::Secondary);
    auto* message = new QLabel(m_emptyState);
    message->setObjectName(QStringLiteral("emptyMessage"));
    message->setFont(AppTheme::captionAdaptive());
    message->setWordWrap(true);
    message->setMaximumWidth(kEmptyMessageWidth);
    ThemedText::apply(message, ThemedText::Level::Tertiary);
    layout->addStretch(1);
    for (QLabel* label : {symbol, title, message}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    return m_emptyState;
}

QWidget* ProductionImportPreviewView::buildFooter()
{
    auto* footer = new QWidget(this);
    QHBoxLayout* layout = SheetLayout::paddedRow(footer, 12, 12);
    m_cancel = new QPushButton(footer);
    m_warning = new QWidget(footer);
    m_warning->setObjectName(QStringLiteral("unmatchedWarning"));
    auto* warningLayout = new QHBoxLayout(m_warning);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    warningLayout->setSpacing(4);
    auto* warningSymbol = new QLabel(m_warning);
    warningSymbol->setObjectName(QStringLiteral("warningSymbol"));
    auto* warningText = new QLabel(m_warning);
    warningText->setObjectName(QStringLiteral("warningText"));
    warningText->setFont(AppTheme::captionAdaptive());
    warningText->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    warningLayout->addWidget(warningSymbol);
    warningLayout->addWidget(warningText);
    m_import = new QPushButton(footer);
    ProminentButtonStyle::apply(m_import);
    layout->addWidget(m_cancel);
    layout->addStretch(1);
    layout->addWidget(m_warning);
    layout->addWidget(m_import);
    connect(m_cancel, &QPushButton::clicked, m_model, &ProductionImportPreviewModel::cancel);
    connect(m_import, &QPushButton::clicked, m_model, &ProductionImportPreviewModel::importGroups);
    return footer;
}

void ProductionImportPreviewView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::background().resolved(*this));
}

void ProductionImportPreviewView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refreshNow();
    } else if (event->type() == QEvent::PaletteChange) {
        refreshSymbols();
    }
    QDialog::changeEvent(event);
}

void ProductionImportPreviewView::retranslate()
{
    setWindowTitle(tr("Import Production Units"));
    m_header->title()->setText(tr("Import Serialized Units"));
    m_searchBar->setPrompt(tr("Search by serial number..."));
    m_emptyState->findChild<QLabel*>(QStringLiteral("emptyTitle"))->setText(tr("No per-item worksheets found"));
    m_emptyState->findChild<QLabel*>(QStringLiteral("emptyMessage"))
        ->setText(tr("Push serialized units to Google Sheets first, or create per-item worksheets with columns: "
                     "Serial Number, Status, Mfg Date, Notes"));
    m_warning->findChild<QLabel*>(QStringLiteral("warningText"))->setText(tr("Match all worksheets to import"));
    m_cancel->setText(tr("Cancel"));
    m_itemChoicesCurrent = false;
    refreshSymbols();
}

void ProductionImportPreviewView::refreshSymbols()
{
    const qreal ratio = devicePixelRatioF();
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    m_emptyState->findChild<QLabel*>(QStringLiteral("emptySymbol"))
        ->setPixmap(SymbolImage::pixmap(QStringLiteral("tray"), tertiary, kPreviewEmptySymbolSize, ratio));
    m_warning->findChild<QLabel*>(QStringLiteral("warningSymbol"))
        ->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::accent(),
                                        kPreviewSmallSymbolSize, ratio));
}

void ProductionImportPreviewView::rebuildItemChoices()
{
    QStringList choices{tr("Select an item...")};
    for (const QBInventoryItem* item : m_model->allItems())
        choices.append(ProductionImportPreviewModel::itemTitle(*item));
    // Resetting the list empties each picker's choice: they are set again on refresh.
    m_itemChoices->setStringList(choices);
    m_itemChoicesCurrent = true;
}

void ProductionImportPreviewView::rebuildSections()
{
    m_sections.clear();
    while (QLayoutItem* item = m_sectionsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* list = m_scroll->widget();
    const qsizetype count = m_model->groups().size();
    for (int groupIdx = 0; groupIdx < count; ++groupIdx) {
        if (groupIdx > 0)
            m_sectionsLayout->addWidget(new Divider(list));
        auto* section = new ImportWorksheetSection(*m_model, groupIdx, *m_itemChoices, list);
        m_sections.append(section);
        m_sectionsLayout->addWidget(section);
    }
    m_sectionsLayout->addStretch(1);
}

void ProductionImportPreviewView::refreshNow()
{
    m_refreshTimer.stop();
    if (!m_itemChoicesCurrent && m_model->needsItemPicker())
        rebuildItemChoices();
    if (m_sections.size() != m_model->groups().size())
        rebuildSections();
    else
        for (ImportWorksheetSection* section : m_sections)
            section->refresh();
    m_header->caption()->setText(m_model->countLine());
    m_content->setCurrentWidget(m_model->groups().isEmpty() ? m_emptyState : static_cast<QWidget*>(m_scroll));
    m_warning->setVisible(m_model->hasUnmatchedGroups());
    m_import->setText(m_model->importTitle());
    m_import->setEnabled(m_model->canImport());
}

QLabel* ProductionImportPreviewView::countLabel() const
{
    return m_header->caption();
}

QLineEdit* ProductionImportPreviewView::searchField() const
{
    return m_searchBar->field();
}

QToolButton* ProductionImportPreviewView::clearSearchButton() const
{
    return m_searchBar->clearButton();
}

void ProductionImportPreviewView::presentCreateItem(bool showing)
{
    if (!showing) {
        if (m_createItemSheet)
            m_createItemSheet->close();
        return;
    }
    if (m_createItemSheet)
        return;
    m_createItemSheet = InventoryFormView::presentSheet(this, m_model->modelContext(), m_model->createItemArguments());
    // Cancelling the form closes it without an item: the group stays as it was.
    connect(m_createItemSheet, &QDialog::finished, m_model,
            [model = m_model] { model->setShowingCreateItem(false); });
}
