/*
 * Builds a dialog that prints one work order in full, saves it as PDF, or prints it as a tag on a
 * chosen label size. The constructor lays out the sections, wires their buttons and then loads the
 * label templates. Every change of label size goes through select(), which keeps the picker, the
 * preview and the tag button in step with m_selected. Making the PDF is asynchronous: exportPDF()
 * locks its button, a free coroutine waits for the result, and finishPDF() unlocks the button if
 * the sheet still exists.
 */
#include "Views/WorkOrders/WorkOrderPrintSheet.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Services/Printing/PrintService.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/PdfSavePanel.h"
#include "Views/Shared/PrintFeedback.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderTagPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the save panel a parent that does not depend on the sheet, which may be gone by then.
// Returns null when no top-level widget is a QMainWindow.
QWidget* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    }
    return nullptr;
}

// Outlives the sheet: the PDF is made and offered for saving even when the
// sheet was closed meanwhile; the sheet hears of the end only while it is open.
QCoro::Task<> savePdfWhenMade(QCoro::Task<std::optional<QString>> making, QPointer<WorkOrderPrintSheet> sheet,
                              FileDialogs& dialogs, std::function<void()> finished)
{
    // The coroutine owns the task and the guarded pointer, but holds the dialogs by reference, so
    // these must outlive the wait.
    const std::optional<QString> pdf = co_await making;
    if (pdf)
        PdfSavePanel::savePDF(*pdf, mainWindow(), dialogs);
    // The callback captures the bare sheet, so it may run only after this check. It runs without a
    // PDF too, otherwise a failed attempt would leave the save button disabled.
    if (sheet)
        finished();
}

QWidget* sectionHeader(const QString& icon, const QString& title, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* image = new QLabel(header);
    // Rendered at the parent's pixel ratio so that the 16-point symbol stays sharp on high-density
    // screens.
    image->setPixmap(SymbolImage::pixmap(icon, AppTheme::accent(), 16, parent->devicePixelRatioF()));
    auto* text = new QLabel(title, header);
    text->setFont(AppTheme::subheading());
    ThemedText::apply(text, ThemedText::Level::Primary);
    row->addWidget(image);
    row->addWidget(text);
    row->addStretch(1);
    return header;
}

QLabel* optionCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    label->setWordWrap(true);
    ThemedText::apply(label, ThemedText::Level::Secondary);
    return label;
}

QVBoxLayout* sectionColumn(QWidget* section)
{
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    return column;
}

}

// The order matters: the make functions create the buttons, picker and preview that the
// connections and reloadTemplates() use, so both must come after them.
WorkOrderPrintSheet::WorkOrderPrintSheet(QBWorkOrder& workOrder, std::function<void()> onDismiss,
                                         ModelContext& context, FileDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_workOrder(workOrder), m_onDismiss(std::move(onDismiss)), m_context(context),
      m_dialogs(dialogs)
{
    setWindowTitle(tr("Print Options"));
    setMinimumSize(500, 520);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, AppTheme::background().current());
    setPalette(background);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 12, 16, 0);
    m_close = new QPushButton(tr("Close"), this);
    // Inside a QDialog a push button is auto-default, so Enter could press it. Each button of the
    // sheet turns this off, so that Enter neither prints nor closes by accident.
    m_close->setAutoDefault(false);
    top->addWidget(m_close);
    top->addStretch(1);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(makeSummary());
    column->addWidget(new Divider(content, QMargins(16, 0, 16, 0)));
    column->addWidget(makeFullSection());
    column->addWidget(new Divider(content, QMargins(16, 0, 16, 0)));
    column->addWidget(makeTagSection());
    // Takes up the spare height, so the sections stay together at the top in a tall window.
    column->addStretch(1);
    auto* scroll = new ColumnScrollArea(this);
    scroll->setWidget(content);

    auto* bar = new QWidget(this);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // bar would show the sheet's background.
    bar->setAutoFillBackground(true);
    QPalette surface = bar->palette();
    surface.setColor(QPalette::Window, AppTheme::surface().current());
    bar->setPalette(surface);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 16, 16, 16);
    barRow->setSpacing(12);
    m_skip = new QPushButton(tr("Skip"), bar);
    m_skip->setAutoDefault(false);
    barRow->addWidget(m_skip);
    barRow->addStretch(1);

    auto* sheet = new QVBoxLayout(this);
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->setSpacing(0);
    sheet->addLayout(top);
    // Only the scroll area stretches, so the close row and the bottom bar stay in view while the
    // sections scroll.
    sheet->addWidget(scroll, 1);
    sheet->addWidget(bar);

    connect(m_close, &QPushButton::clicked, this, &WorkOrderPrintSheet::dismissSheet);
    connect(m_skip, &QPushButton::clicked, this, &WorkOrderPrintSheet::dismissSheet);
    connect(m_print, &QPushButton::clicked, this, &WorkOrderPrintSheet::printFullWorkOrder);
    connect(m_savePdf, &QPushButton::clicked, this, &WorkOrderPrintSheet::exportPDF);
    connect(m_printTag, &QPushButton::clicked, this, &WorkOrderPrintSheet::printTag);
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so
    // select() can move the picker without being called again. Row 0 is the placeholder, which
    // shifts the templates by one: row 3 stands for m_templates[2], and row 0 clears the
    // selection.
    connect(m_labelSize, &QComboBox::activated, this, [this](int index) {
        select(index > 0 ? m_templates.value(index - 1) : nullptr);
    });
    // Changes that leave the label templates alone are ignored, so the picker is not rebuilt for
    // unrelated edits.
    connect(&m_context, &ModelContext::objectsDidChange, this, [this](const ChangeSet& changes) {
        if (changes.touches(QBLabelTemplate::entity()))
            reloadTemplates();
    });
    reloadTemplates();
}

QWidget* WorkOrderPrintSheet::makeSummary()
{
    auto* summary = new QWidget(this);
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    auto* title = new QLabel(m_workOrder.title(), summary);
    title->setFont(AppTheme::subheading());
    ThemedText::apply(title, ThemedText::Level::Primary);
    auto* displayId = new QLabel(m_workOrder.displayId(), summary);
    displayId->setFont(AppTheme::monoCaption());
    ThemedText::apply(displayId, ThemedText::Level::Tertiary);
    lines->addWidget(title);
    lines->addWidget(displayId);
    // A work order without a customer name gets no third line, rather than an empty label.
    if (const auto customer = m_workOrder.customerName()) {
        auto* name = new QLabel(*customer, summary);
        name->setObjectName(QStringLiteral("customerName"));
        name->setFont(AppTheme::font(AppTheme::TextStyle::Callout));
        ThemedText::apply(name, ThemedText::Level::Secondary);
        lines->addWidget(name);
    }
    row->addLayout(lines);
    row->addStretch(1);
    row->addWidget(new StatusBadge(m_workOrder.status(), summary), 0, Qt::AlignTop);
    return summary;
}

QWidget* WorkOrderPrintSheet::makeFullSection()
{
    auto* section = new QWidget(this);
    auto* column = sectionColumn(section);
    column->addWidget(sectionHeader(QStringLiteral("doc.text"), tr("Full Work Order"), section));
    column->addWidget(optionCaption(tr("Print a full 8.5\" x 11\" work order with your business branding, customer info, "
                                 "checklist, and signature line."),
                              section));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_print = new QPushButton(tr("Print"), section);
    ProminentButtonStyle::apply(m_print, AppTheme::accent(), "printer");
    m_savePdf = new QPushButton(tr("Save PDF"), section);
    ProminentButtonStyle::apply(m_savePdf, AppTheme::info(), "square.and.arrow.up");
    // An expanding width and the same stretch factor give both buttons an equal share of the row.
    for (QPushButton* button : {m_print, m_savePdf}) {
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);
    return section;
}

QWidget* WorkOrderPrintSheet::makeTagSection()
{
    auto* section = new QWidget(this);
    auto* column = sectionColumn(section);
    column->addWidget(sectionHeader(QStringLiteral("tag"), tr("Work Order Tag"), section));
    column->addWidget(optionCaption(tr("Print a small label tag for the work order."), section));
    auto* picker = new QHBoxLayout;
    picker->addWidget(new QLabel(tr("Label Size"), section));
    m_labelSize = new QComboBox(section);
    picker->addWidget(m_labelSize, 1);
    column->addLayout(picker);
    m_preview = new WorkOrderTagPreview(m_workOrder, section);
    // Preview and tag button start out hidden and disabled, matching the empty selection; select()
    // alone changes them afterwards.
    m_preview->hide();
    column->addWidget(m_preview);
    m_printTag = new QPushButton(tr("Print Tag"), section);
    ProminentButtonStyle::apply(m_printTag, AppTheme::accent(), "printer");
    m_printTag->setAutoDefault(false);
    m_printTag->setEnabled(false);
    column->addWidget(m_printTag);
    return section;
}

// Preselects the first template by name, so a tag can be printed without opening the picker. A
// selection already made is kept. With no templates the placeholder stays.
void WorkOrderPrintSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_selected && !m_templates.isEmpty())
        select(m_templates.first());
}

// Reads the templates again and rebuilds the picker, keeping the user's choice when that template
// is still there. If it is gone, the picker returns to the placeholder instead of moving to
// another size.
void WorkOrderPrintSheet::reloadTemplates()
{
    m_templates = LiveQuery::read<QBLabelTemplate>(m_context, {SortField::ascendingBy(QBLabelTemplate::Name)});
    // A template that left the store (or was marked deleted) is no longer a size to print on.
    if (!m_templates.contains(m_selected))
        m_selected = nullptr;
    // Clearing the picker also loses its current row, which is why the method ends by selecting
    // again, even when the choice itself has not changed.
    m_labelSize->clear();
    m_labelSize->addItem(tr("Select size..."));
    for (const QBLabelTemplate* labelTemplate : std::as_const(m_templates))
        m_labelSize->addItem(labelTemplate->name() + QStringLiteral(" (") + labelTemplate->dimensionLabel() +
                             u')');
    select(m_selected);
}

// Accepts null for no selection. The template must come from m_templates, because its position
// there gives the row.
void WorkOrderPrintSheet::select(QBLabelTemplate* labelTemplate)
{
    m_selected = labelTemplate;
    // The added one skips the placeholder: the first template has index 0 and sits in row 1. A
    // template missing from the list would give -1 + 1 = 0, the placeholder.
    m_labelSize->setCurrentIndex(labelTemplate ? int(m_templates.indexOf(labelTemplate)) + 1 : 0);
    if (labelTemplate)
        m_preview->setLabelSize(labelTemplate->sizeInPoints());
    m_preview->setVisible(labelTemplate != nullptr);
    m_printTag->setEnabled(labelTemplate != nullptr);
}

// Read from the store on each call, so a print or PDF uses the business settings as they are then.
// Null means that no profile exists, and the callers pass that on to the print service.
const QBBusinessSettings* WorkOrderPrintSheet::business() const
{
    const QList<QBBusinessSettings*> profiles = LiveQuery::read<QBBusinessSettings>(m_context);
    return profiles.isEmpty() ? nullptr : profiles.first();
}

void WorkOrderPrintSheet::printFullWorkOrder()
{
    PrintFeedback::print(PrintService::brandedWorkOrderReportHTML(m_workOrder, business()), m_workOrder.title());
}

void WorkOrderPrintSheet::exportPDF()
{
    // One PDF at a time: the flag stays set until finishPDF() clears it.
    if (m_generatingPDF)
        return;
    // The lock is set before the work starts, since a task that ended at once would call
    // finishPDF() first and the button would then stay disabled.
    m_generatingPDF = true;
    m_savePdf->setEnabled(false);
    // The page is laid out from the records now; the wait holds only the
    // sheet's pointer, so closing the sheet does not stop the PDF.
    savePdfWhenMade(PrintService::generateWorkOrderPDF(m_workOrder, business()), QPointer(this), m_dialogs,
                    [this] { finishPDF(); });
}

void WorkOrderPrintSheet::finishPDF()
{
    m_generatingPDF = false;
    m_savePdf->setEnabled(true);
}

void WorkOrderPrintSheet::printTag()
{
    // The button is disabled without a selection, but the pointer is dereferenced below, so it is
    // checked here as well.
    if (!m_selected)
        return;
    PrintFeedback::print(PrintService::workOrderTagHTML(m_workOrder, *m_selected),
                         m_workOrder.displayId() + QStringLiteral(" Tag"));
}

void WorkOrderPrintSheet::dismissSheet()
{
    if (m_onDismiss)
        m_onDismiss();
    else
        close();
}
