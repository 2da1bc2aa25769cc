/*
 * Lays out the printer assignment screen and redraws parts of it when the model signals a change.
 * New templates rebuild the rows, new assignments only refresh the pickers, and new printers
 * refresh chips, pickers and the visible page. A pick travels the other way, from a row's picked
 * signal to the model's assign. The build functions create the widgets and layouts that the
 * rebuild functions fill, so they must run first.
 */
#include "Views/Settings/Printing/PrinterAssignmentView.h"

#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Platform/SystemPrinters.h"
#include "Services/Printing/PrintServerService.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Printing/PrinterAssignmentModel.h"
#include "Views/Settings/Printing/PrinterAssignmentRow.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/FlowLayout.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kChipSpacing = 6;
constexpr int kWarningSymbolSize = 12;

// The values are the page indexes within m_pages, so the constructor has to insert the pages in
// this order.
enum AssignmentPage { NoTemplatesPage, NoPrintersPage, ListPage };

// The colours are resolved against the parent and written into the style sheet as fixed text. A
// chip therefore does not follow a palette change; rebuildChips makes new ones instead.
QLabel* printerChip(const QString& name, QWidget* parent)
{
    QLabel* chip = ThemedLabel::make(name, AppTheme::monoCaption(), ThemedText::Level::Secondary, parent);
    chip->setObjectName(QStringLiteral("printerChip"));
    chip->setStyleSheet(
        QStringLiteral("#printerChip { background-color: %1; border: 1px solid %2; border-radius: 4px; "
                       "padding: 3px 8px; }")
            .arg(StyleProperty::colorText(AppTheme::surface().resolved(*parent)),
                 StyleProperty::colorText(AppTheme::border().resolved(*parent))));
    return chip;
}

}

PrinterAssignmentView::PrinterAssignmentView(ModelContext& context, QWidget* parent)
    : PrinterAssignmentView(context, SystemPrinters::installed(), PrintServerService::shared(),
                            ToastManager::shared(), parent)
{
}

// Members are initialised in the order the class declares them. m_pages must stay declared ahead
// of the two empty states, which take it as their parent.
PrinterAssignmentView::PrinterAssignmentView(ModelContext& context, SystemPrinters& systemPrinters,
                                             PrintServerService& printServers, ToastManager& toasts,
                                             QWidget* parent)
    : QWidget(parent)
    , m_model(new PrinterAssignmentModel(context, systemPrinters, printServers, toasts, this))
    , m_refresh(new QPushButton(tr("Refresh Printers"), this))
    , m_pages(new QStackedWidget(this))
    , m_noTemplates(new EmptyStateView(QStringLiteral("tag"), tr("No label templates created yet."),
                                       tr("Create label templates in the Labels section to assign printers."),
                                       std::nullopt, {}, m_pages))
    , m_noAssignablePrinters(new EmptyStateView(
          QStringLiteral("printer"), QString(), tr("Connect a printer or add a print server to assign templates."),
          std::nullopt, {}, m_pages))
{
    setObjectName(QStringLiteral("printerAssignment"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 24, 24, 24);
    page->setSpacing(16);

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    m_refresh->setObjectName(QStringLiteral("refreshPrinters"));
    m_refresh->setIcon(SymbolImage::icon(QStringLiteral("arrow.clockwise"), AppTheme::textPrimary().resolved(*this)));
    // Inside a dialog, an auto-default button would be pressed by Enter.
    m_refresh->setAutoDefault(false);
    top->addWidget(m_refresh);
    page->addLayout(top);

    QLabel* explanation = ThemedLabel::make(
        tr("Assign each label template to a system printer. When labels are queued for printing, they will be "
           "grouped by printer."),
        AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
    explanation->setWordWrap(true);
    page->addWidget(explanation);
    page->addWidget(buildDetectedPrinters());
    page->addWidget(new Divider(this, QMargins(0, 8, 0, 8)));

    // Inserted in ascending order, because QStackedWidget appends a page whose index lies past the
    // end. Inserting ListPage first, for example, would give it index 0 instead of 2.
    m_pages->insertWidget(NoTemplatesPage, m_noTemplates);
    m_pages->insertWidget(NoPrintersPage, m_noAssignablePrinters);
    m_pages->insertWidget(ListPage, buildAssignmentList());
    page->addWidget(m_pages, 1);

    connect(m_refresh, &QPushButton::clicked, m_model, &PrinterAssignmentModel::refreshPrinters);
    connect(m_model, &PrinterAssignmentModel::templatesChanged, this, &PrinterAssignmentView::rebuildRows);
    connect(m_model, &PrinterAssignmentModel::assignmentsChanged, this, &PrinterAssignmentView::showChoices);
    // The label sizes are the same, so the rows stay. What changes is the chips, the entries of
    // each picker and possibly whether there is a printer to assign at all.
    connect(m_model, &PrinterAssignmentModel::printersChanged, this, [this] {
        rebuildChips();
        showChoices();
        choosePage();
    });
    // Whatever the model emitted during its own construction came before these connections, so the
    // first fill is done by hand. rebuildRows also fills the pickers and chooses the page.
    rebuildChips();
    rebuildRows();
}

// Builds both the chip area and the warning that replaces it. The heading has no text yet;
// rebuildChips sets it and hides one of the two.
QWidget* PrinterAssignmentView::buildDetectedPrinters()
{
    auto* section = new QWidget(this);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_detectedHeading = ThemedLabel::make(QString(), AppTheme::label(), ThemedText::Level::Secondary, section);
    m_detectedHeading->setObjectName(QStringLiteral("detectedPrinters"));
    column->addWidget(m_detectedHeading);

    m_chips = new QWidget(section);
    // rebuildChips reaches this layout through m_chips->layout(), so no pointer to it is kept.
    new FlowLayout(kChipSpacing, m_chips);
    column->addWidget(m_chips);

    m_noPrinters = new QWidget(section);
    m_noPrinters->setObjectName(QStringLiteral("noSystemPrinters"));
    auto* warning = new QHBoxLayout(m_noPrinters);
    warning->setContentsMargins(12, 12, 12, 12);
    warning->setSpacing(8);
    warning->addWidget(ThemedLabel::symbol(QStringLiteral("exclamationmark.triangle"), AppTheme::accent(),
                                           kWarningSymbolSize, m_noPrinters));
    QLabel* text = ThemedLabel::make(tr("No system printers detected. Connect a printer and click Refresh."),
                                     AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, m_noPrinters);
    text->setWordWrap(true);
    warning->addWidget(text, 1);
    column->addWidget(m_noPrinters);
    return section;
}

// Builds the scrolling page of assignments and leaves m_rows empty for rebuildRows to fill.
QWidget* PrinterAssignmentView::buildAssignmentList()
{
    auto* list = new QWidget(m_pages);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr("Template Assignments"), AppTheme::label(), ThemedText::Level::Secondary,
                                        list));
    auto* scroll = new QScrollArea(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget(scroll);
    rows->setObjectName(QStringLiteral("templateAssignments"));
    rows->setStyleSheet(QStringLiteral("#templateAssignments { background: transparent; }"));
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    // The rows get a layout of their own, nested above the stretch. Clearing m_rows then leaves
    // the stretch in place, which holds a short list at the top.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(6);
    rowColumn->addLayout(m_rows);
    rowColumn->addStretch(1);
    scroll->setWidget(rows);
    // A viewport fills its own background by default, which would show behind the transparent row
    // container.
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    return list;
}

QStringList PrinterAssignmentView::chipTexts() const
{
    QStringList texts;
    for (const QLabel* chip : m_chipLabels)
        texts.append(chip->text());
    return texts;
}

// Replaces the chips instead of updating them, which serves both a new printer list and a new
// palette. With two printers the heading ends in "(2)" and the chips show; with none it ends in
// "(0)" and the warning takes their place.
void PrinterAssignmentView::rebuildChips()
{
    const QStringList& printers = m_model->systemPrinters();
    m_detectedHeading->setText(tr("Detected Printers (%1)").arg(printers.size()));
    LayoutRows::clear(m_chips->layout());
    // Emptied along with the layout, so that chipTexts reports just the chips laid out now.
    m_chipLabels.clear();
    for (const QString& name : printers) {
        QLabel* chip = printerChip(name, m_chips);
        m_chips->layout()->addWidget(chip);
        m_chipLabels.append(chip);
    }
    m_chips->setHidden(printers.isEmpty());
    m_noPrinters->setHidden(!printers.isEmpty());
}

// Each row holds a reference to its label size, so a changed list gets new rows rather than
// altered ones. Also run on a palette change, because a row fixes its colours when it is built.
void PrinterAssignmentView::rebuildRows()
{
    LayoutRows::clear(m_rows);
    m_rowWidgets.clear();
    for (QBLabelTemplate* labelSize : m_model->templates()) {
        auto* row = new PrinterAssignmentRow(*labelSize, this);
        // The connection belongs to the row and ends with it, so the captured label size is not
        // used by a row that has been destroyed.
        connect(row, &PrinterAssignmentRow::picked, this,
                [this, labelSize](const std::optional<QString>& printerName) {
                    m_model->assign(*labelSize, printerName);
                });
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
    }
    // New rows start with an empty picker, so this has to follow the loop that fills m_rowWidgets.
    showChoices();
    choosePage();
}

// The choices are computed once and handed to each row, which skips the refill when its list is
// the same. A size without an assignment passes none and shows "Not assigned"; a stored printer
// missing from the choices is still passed on, and that picker goes blank.
void PrinterAssignmentView::showChoices()
{
    const QList<PrinterAssignmentModel::Choice> choices = m_model->choices();
    for (PrinterAssignmentRow* row : std::as_const(m_rowWidgets)) {
        const QBPrinterAssignment* assignment = m_model->assignment(row->labelSize());
        row->showChoices(choices, assignment ? std::optional(assignment->printerName()) : std::nullopt);
    }
}

// Missing templates are checked first: with neither templates nor printers the screen asks for
// templates, and with three templates but no printers it asks for a printer.
void PrinterAssignmentView::choosePage()
{
    if (m_model->templates().isEmpty())
        m_pages->setCurrentIndex(NoTemplatesPage);
    else if (!m_model->hasAnyPrinters())
        m_pages->setCurrentIndex(NoPrintersPage);
    else
        m_pages->setCurrentIndex(ListPage);
}

void PrinterAssignmentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Just the application's own showing of the screen reads the printers again.
    if (!event->spontaneous())
        m_model->loadSystemPrinters();
}

void PrinterAssignmentView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Chips and rows hold colours resolved when they were made, so both are rebuilt to take up the
    // new palette. The new pickers are then set from the model's stored assignments.
    if (event->type() == QEvent::PaletteChange) {
        rebuildChips();
        rebuildRows();
    }
}
