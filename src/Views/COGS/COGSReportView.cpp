#include "Views/COGS/COGSReportView.h"

#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/COGS/COGSBreakdownCard.h"
#include "Views/COGS/COGSCardTable.h"
#include "Views/COGS/COGSChartCard.h"
#include "Views/COGS/COGSLedgerCard.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/COGS/COGSReportPrint.h"
#include "Views/COGS/COGSSummaryCard.h"
#include "Views/COGS/RecordTransactionView.h"
#include "Views/Dashboard/StatGridLayout.h"
#include "Views/Shared/PageHeader.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/WorkProgressDialog.h"

#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr qreal kPeriodCardRadius = 8;

struct COGSCardLook {
    const char* title;
    const char* icon;
};

// The summary's four figures, in order: revenue, COGS, gross profit, margin.
constexpr COGSCardLook kCOGSCards[] = {
    {QT_TRANSLATE_NOOP("COGSReportView", "Revenue"), "arrow.up.circle.fill"},
    {QT_TRANSLATE_NOOP("COGSReportView", "COGS"), "arrow.down.circle.fill"},
    {QT_TRANSLATE_NOOP("COGSReportView", "Gross Profit"), "chart.line.uptrend.xyaxis"},
    {QT_TRANSLATE_NOOP("COGSReportView", "Gross Margin"), "percent"},
};

constexpr COGSPeriod::QuickRange kCOGSQuickRanges[] = {
    COGSPeriod::QuickRange::Week, COGSPeriod::QuickRange::Month, COGSPeriod::QuickRange::Quarter,
    COGSPeriod::QuickRange::Year, COGSPeriod::QuickRange::All,
};

}

COGSReportView::COGSReportView(ModelContext& context, QWidget* parent)
    : COGSReportView(context, ToastManager::shared(), parent)
{
}

COGSReportView::COGSReportView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new COGSReportModel(context, toasts, this)), m_context(context), m_toasts(toasts)
{
    setObjectName(QStringLiteral("cogsReport"));
    setWindowTitle(title());
    auto* content = new QWidget(this);
    QScrollArea* scroll = ScrollingPage::wrap(this, content);
    m_scroll = scroll;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The screen draws the background under everything that scrolls.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    column->addWidget(buildTopRow(context, content));
    column->addWidget(buildPeriodCard(content));
    column->addWidget(buildSummaryGrid(content));
    m_chart = new COGSChartCard(content);
    column->addWidget(m_chart);
    m_breakdown = new COGSBreakdownCard(*m_model, content);
    column->addWidget(m_breakdown);
    m_ledger = new COGSLedgerCard(context, *m_model, content);
    column->addWidget(m_ledger);
    column->addStretch(1);
    m_scroll->viewport()->installEventFilter(this);

    connect(m_model, &COGSReportModel::periodChanged, this, &COGSReportView::showPeriod);
    connect(m_model, &COGSReportModel::figuresChanged, this, &COGSReportView::showFigures);
    showPeriod();
    showFigures();
}

QString COGSReportView::title() const
{
    return tr("COGS Report");
}

QWidget* COGSReportView::buildTopRow(ModelContext& context, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageHeader(title(), context, row), 1);
    m_print = new QPushButton(SymbolImage::icon(QStringLiteral("printer"), AppTheme::textSecondary().current()),
                              tr("Print"), row);
    m_print->setObjectName(QStringLiteral("cogsPrint"));
    layout->addWidget(m_print, 0, Qt::AlignVCenter);
    connect(m_print, &QPushButton::clicked, this, &COGSReportView::printReport);
    m_recordTransaction = new QPushButton(
        SymbolImage::icon(QStringLiteral("plus"), AppTheme::textSecondary().current()), tr("Record Transaction"), row);
    m_recordTransaction->setObjectName(QStringLiteral("cogsRecordTransaction"));
    layout->addWidget(m_recordTransaction, 0, Qt::AlignVCenter);
    connect(m_recordTransaction, &QPushButton::clicked, this, &COGSReportView::showRecordTransaction);
    return row;
}

QWidget* COGSReportView::buildPeriodCard(QWidget* parent)
{
    auto* card = new RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); },
                                kPeriodCardRadius, parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(16);
    const auto addPicker = [&](const QString& title, QDateEdit*& picker) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(8);
        pair->addWidget(ThemedLabel::make(title, AppTheme::font(AppTheme::TextStyle::Body),
                                          ThemedText::Level::Primary, card));
        picker = new QDateEdit(card);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(LocaleFormatter::shared().abbreviatedDateEditFormat());
        picker->setAccessibleName(title);
        picker->setMaximumWidth(kPickerMaxWidth);
        pair->addWidget(picker);
        pickers->addLayout(pair);
    };
    addPicker(tr("From"), m_from);
    addPicker(tr("To"), m_to);
    pickers->addStretch(1);
    column->addLayout(pickers);
    connect(m_from, &QDateEdit::dateChanged, m_model, &COGSReportModel::setStartDay);
    connect(m_to, &QDateEdit::dateChanged, m_model, &COGSReportModel::setEndDay);

    auto* quick = new QHBoxLayout;
    quick->setSpacing(8);
    for (COGSPeriod::QuickRange range : kCOGSQuickRanges) {
        auto* button = new QPushButton(COGSPeriod::quickRangeTitle(range), card);
        button->setFont(AppTheme::monoCaption());
        connect(button, &QPushButton::clicked, m_model, [this, range] { m_model->applyQuickRange(range); });
        quick->addWidget(button);
        m_quickRanges.append(button);
    }
    quick->addStretch(1);
    column->addLayout(quick);
    return card;
}

QWidget* COGSReportView::buildSummaryGrid(QWidget* parent)
{
    auto* grid = new QWidget(parent);
    grid->setObjectName(QStringLiteral("cogsSummaryGrid"));
    auto* layout = new StatGridLayout(grid);
    layout->setComfortable(true);
    for (const COGSCardLook& look : kCOGSCards) {
        auto* card = new COGSSummaryCard(tr(look.title), QString(), QString::fromLatin1(look.icon),
                                         AppTheme::accent(), grid);
        layout->addWidget(card);
        m_cards.append(card);
    }
    return grid;
}

void COGSReportView::showPeriod()
{
    const QSignalBlocker quietFrom(m_from);
    const QSignalBlocker quietTo(m_to);
    m_from->setDate(m_model->startDate().toLocalTime().date());
    m_to->setDate(m_model->endDate().toLocalTime().date());
}

void COGSReportView::showFigures()
{
    const COGSFigures& figures = m_model->figures();
    const Decimal profit = figures.grossProfit();
    m_cards[0]->setValue(m_model->money(figures.revenue), AppTheme::success());
    m_cards[1]->setValue(m_model->money(figures.cogs), AppTheme::danger());
    m_cards[2]->setValue(m_model->money(profit), profit.isNegative() ? AppTheme::danger() : AppTheme::success());
    m_cards[3]->setValue(COGSFigures::marginText(figures.grossMargin()), AppTheme::accent());
    const QList<COGSChartEntry> entries = figures.chartData();
    m_chart->setVisible(!entries.isEmpty());
    if (!entries.isEmpty())
        m_chart->setEntries(entries);
}

void COGSReportView::printReport()
{
    if (m_model->printing())
        return;
    COGSReportPrint* job = m_model->print();
    auto* progress = new WorkProgressDialog(tr("Preparing the report…"), COGSReportPrint::kProgressSteps, window(),
                                            WorkProgressDialog::Cancel::Yes);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(job, &COGSReportPrint::progressed, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, job, &COGSReportPrint::cancel);
    connect(job, &COGSReportPrint::finished, progress, &QWidget::close);
}

void COGSReportView::showRecordTransaction()
{
    if (m_sheet)
        return;
    m_sheet = RecordTransactionView::presentSheet(this, m_context, m_toasts);
}

bool COGSReportView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        // A table is at most the visible page high, so its own rows scroll.
        const int cap = std::max(0, m_scroll->viewport()->height() - 2 * kMargin);
        m_breakdown->table()->setHeightCap(cap);
        m_ledger->table()->setHeightCap(cap);
    }
    return QWidget::eventFilter(watched, event);
}

void COGSReportView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::background().resolved(*this));
}
