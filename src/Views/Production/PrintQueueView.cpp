/*
 * Builds a column of header, content and preview panel, and keeps it in step with PrintQueueModel
 * through signals. A change of entries refreshes the counts, the page shown and the preview; a
 * change of selection refreshes the preview and repaints the rows; a change of what is in flight
 * only repaints. Button clicks go the other way, into the model or to the manual label sheet. The
 * build methods fill the widget pointers that the refresh methods use without checking, so they
 * must all have run before the first refresh.
 */
#include "Views/Production/PrintQueueView.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBSerializedUnit.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ManualLabelEntryView.h"
#include "Views/Production/PrintQueueRowDelegate.h"
#include "Views/Production/PrintQueueRows.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/LabelPreviewView.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kQueueSpacing = 12;
constexpr int kQueueEmptySymbolSize = 32;
constexpr int kPanelPadding = 8;
constexpr int kPanelRadius = 8;
constexpr int kPanelTextSpacing = 4;

}

// The rows take the model and the delegate takes the rows, so the three must be made in this
// order. The order of the member declarations decides it, not the order written here.
PrintQueueView::PrintQueueView(ModelContext& context, PrintQueueService& printQueue, ToastManager& toasts,
                               QWidget* parent)
    : QWidget(parent)
    , m_model(new PrintQueueModel(context, printQueue, toasts, this))
    , m_rows(new PrintQueueRows(*m_model, this))
    , m_delegate(new PrintQueueRowDelegate(*m_rows, this))
{
    setObjectName(QStringLiteral("printQueueView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kQueueSpacing);
    column->addWidget(buildHeader());

    // Must exist before buildEmptyState() runs, which makes its page a child of this stack.
    m_content = new QStackedWidget(this);
    m_list = new QListView(m_content);
    m_list->setObjectName(QStringLiteral("printQueueList"));
    m_list->setModel(m_rows);
    m_list->setItemDelegate(m_delegate);
    // The selected entry is kept by the model, so the view holds no selection, editor or focus of
    // its own that could disagree with it.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Always shown, so the width left for the rows does not jump when the queue grows past the
    // visible height.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameShape(QFrame::NoFrame);
    // The viewport is a widget of its own inside the list, so both must stop filling for the
    // background behind them to show through.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_content->addWidget(buildEmptyState());
    m_content->addWidget(m_list);
    column->addWidget(m_content, 1);
    column->addWidget(buildPreviewPanel());

    connect(m_model, &PrintQueueModel::entriesChanged, this, &PrintQueueView::refreshEntries);
    // The selected entry may have changed or gone along with the entries, so the preview is read
    // again too.
    connect(m_model, &PrintQueueModel::entriesChanged, this, &PrintQueueView::refreshPreview);
    connect(m_model, &PrintQueueModel::selectionChanged, this, &PrintQueueView::refreshPreview);
    // With no selection in the view, nothing there would redraw the rows when the model's state
    // changes, so the viewport is told to repaint. qOverload picks the update() without arguments
    // from its overloads.
    connect(m_model, &PrintQueueModel::selectionChanged, m_list->viewport(), qOverload<>(&QWidget::update));
    connect(m_model, &PrintQueueModel::inFlightChanged, m_list->viewport(), qOverload<>(&QWidget::update));
    connect(m_clearPrinted, &QPushButton::clicked, m_model, &PrintQueueModel::clearPrinted);
    connect(m_manualLabel, &QPushButton::clicked, this, &PrintQueueView::openManualEntry);
    // These first calls stand in for signals that have not come yet. retranslate() also runs
    // refreshEntries(), which sets the counts and chooses the page.
    retranslate();
    refreshSymbols();
    refreshPreview();
}

QWidget* PrintQueueView::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_title = ThemedLabel::make(QString(), AppTheme::subheading(), ThemedText::Level::Primary, header);
    m_badge = new QLabel(header);
    m_badge->setObjectName(QStringLiteral("pendingBadge"));
    m_badge->setFont(AppTheme::fontOfSize(10, QFont::Bold));
    m_badge->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; border-radius: 8px; "
                                          "padding: 2px 6px; }")
                               .arg(AppTheme::accent().name()));
    m_clearPrinted = new QPushButton(header);
    m_clearPrinted->setObjectName(QStringLiteral("clearPrinted"));
    m_manualLabel = new QPushButton(header);
    m_manualLabel->setObjectName(QStringLiteral("manualLabel"));
    // One loop keeps the two buttons in the same font; their texts are left to retranslate() and
    // refreshEntries().
    for (QPushButton* button : {m_clearPrinted, m_manualLabel})
        button->setFont(AppTheme::captionAdaptive());
    row->addWidget(m_title);
    row->addWidget(m_badge);
    // Pushes the two buttons to the far end, away from the title and its badge.
    row->addStretch(1);
    row->addWidget(m_clearPrinted);
    row->addWidget(m_manualLabel);
    return header;
}

// The labels are made without text or picture here; retranslate() and refreshSymbols() fill them,
// so a change of language or palette takes the same path as the first display.
QWidget* PrintQueueView::buildEmptyState()
{
    m_emptyState = new QWidget(m_content);
    m_emptyState->setObjectName(QStringLiteral("printQueueEmpty"));
    auto* column = new QVBoxLayout(m_emptyState);
    column->setSpacing(kQueueSpacing);
    m_emptySymbol = new QLabel(m_emptyState);
    m_emptySymbol->setAlignment(Qt::AlignCenter);
    m_emptyTitle = ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, m_emptyState);
    m_emptyMessage =
        ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, m_emptyState);
    m_emptyMessage->setWordWrap(true);
    for (QLabel* label : {m_emptyTitle, m_emptyMessage})
        label->setAlignment(Qt::AlignCenter);
    // Equal stretches above and below keep the symbol and texts in the middle of the page at any
    // height.
    column->addStretch(1);
    column->addWidget(m_emptySymbol);
    column->addWidget(m_emptyTitle);
    column->addWidget(m_emptyMessage);
    column->addStretch(1);
    return m_emptyState;
}

QWidget* PrintQueueView::buildPreviewPanel()
{
    m_previewSection = new QWidget(this);
    auto* column = new QVBoxLayout(m_previewSection);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kQueueSpacing);
    column->addWidget(new Divider(m_previewSection));
    // The fill is passed as a function of the panel rather than as a fixed colour, so it can be
    // worked out again for the palette the panel has at that moment.
    m_previewPanel = new RoundedBox([](const QWidget& panel) { return AppTheme::surfaceElevated().resolved(panel); },
                                    kPanelRadius, m_previewSection);
    m_previewPanel->setObjectName(QStringLiteral("printQueuePreview"));
    auto* row = new QHBoxLayout(m_previewPanel);
    row->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
    row->setSpacing(kQueueSpacing);
    // Starts without a design; refreshPreview() supplies one when an entry is selected.
    m_preview = new LabelPreviewView(nullptr, {}, kPreviewMaxWidth, kPreviewMaxHeight, m_previewPanel);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPanelTextSpacing);
    m_previewName = ThemedLabel::make(QString(), AppTheme::label(), ThemedText::Level::Primary, m_previewPanel);
    m_previewSerial =
        ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Secondary, m_previewPanel);
    m_previewSize =
        ThemedLabel::make(QString(), AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary, m_previewPanel);
    texts->addStretch(1);
    texts->addWidget(m_previewName);
    texts->addWidget(m_previewSerial);
    texts->addWidget(m_previewSize);
    texts->addStretch(1);
    row->addWidget(m_preview);
    row->addLayout(texts);
    row->addStretch(1);
    column->addWidget(m_previewPanel);
    return m_previewSection;
}

// Asks isHidden() and not isVisible(): the first reflects what refreshPreview() last set on the
// section, while the second would also be false whenever the window itself is not on screen.
LabelPreviewView* PrintQueueView::preview() const
{
    return m_previewSection->isHidden() ? nullptr : m_preview;
}

// The QPointer turns null by itself when the dialog is destroyed, so no stale pointer is returned.
QDialog* PrintQueueView::manualEntrySheet() const
{
    return m_manualEntry;
}

// A row out of range, such as the -1 that rowOf() gives for an unlisted entry, makes an invalid
// index and so an empty rectangle.
QRect PrintQueueView::rowRect(int row) const
{
    return m_list->visualRect(m_rows->index(row));
}

// Texts depend on the language and symbols on the palette, so each event redoes only its own part.
void PrintQueueView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshSymbols();
}

void PrintQueueView::retranslate()
{
    m_title->setText(tr("Print Queue"));
    m_manualLabel->setText(tr("Manual Label"));
    m_emptyTitle->setText(tr("No labels in queue"));
    m_emptyMessage->setText(tr("Add serial numbers to automatically generate labels, or add a manual label."));
    // The "Clear Printed" text holds a count as well as a translated phrase, so it is set where
    // the count is known.
    refreshEntries();
}

// The symbols are drawn in a colour fixed at that moment, so they must be made again when the
// palette changes. The pixel ratio keeps the large printer symbol sharp on dense screens.
void PrintQueueView::refreshSymbols()
{
    m_manualLabel->setIcon(SymbolImage::icon(QStringLiteral("plus"), AppTheme::textPrimary().resolved(*this)));
    m_emptySymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("printer"), AppTheme::textTertiary().resolved(*this),
                                                 kQueueEmptySymbolSize, devicePixelRatioF()));
}

// The page follows the pending entries alone, while printed ones only affect the clear button.
// With 0 pending and 3 printed, the badge is hidden, the button reads "Clear Printed (3)" and the
// empty page shows; with 2 pending and 0 printed, the badge reads 2, the button is hidden and the
// list shows.
void PrintQueueView::refreshEntries()
{
    const qsizetype pending = m_model->pendingEntries().size();
    m_badge->setText(QString::number(pending));
    m_badge->setVisible(pending > 0);
    const int printed = m_model->printedCount();
    m_clearPrinted->setText(tr("Clear Printed (%1)").arg(printed));
    m_clearPrinted->setVisible(printed > 0);
    m_content->setCurrentWidget(pending > 0 ? static_cast<QWidget*>(m_list) : m_emptyState);
}

void PrintQueueView::refreshPreview()
{
    const QBPrintQueueEntry* entry = m_model->selectedEntry();
    // Null both when nothing is selected and when the selected entry has no design; either way the
    // whole section, divider included, is hidden.
    QBLabelDesign* design = entry ? entry->labelDesign() : nullptr;
    m_previewSection->setVisible(design != nullptr);
    if (!design) {
        // Clears the design as well as hiding the panel, so the preview is not left with that of
        // an entry no longer selected.
        m_preview->setDesign(nullptr);
        return;
    }
    m_preview->setDesign(design);
    // The field values come from the entry and not from the design, so two entries with the same
    // design can preview differently.
    m_preview->setResolvedFields(entry->resolvedFields());
    m_previewName->setText(design->name());
    const QBSerializedUnit* unit = entry->serializedUnit();
    m_previewSerial->setText(unit ? tr("Serial: %1").arg(unit->serialNumber()) : QString());
    // Hidden rather than left blank, so an entry without a unit leaves no gap between the name and
    // the size.
    m_previewSerial->setVisible(unit != nullptr);
    const QBLabelTemplate* size = design->labelTemplate();
    m_previewSize->setText(size ? size->dimensionLabel() : QString());
    m_previewSize->setVisible(size != nullptr);
}

void PrintQueueView::openManualEntry()
{
    // One sheet at a time: a second click does nothing while the first sheet exists. Once it is
    // destroyed the QPointer is null and the button opens a new one.
    if (m_manualEntry)
        return;
    m_manualEntry = ManualLabelEntryView::present(this, m_model->context(), m_model->printQueue(),
                                                  m_model->toastManager());
}
