#include "Views/COGS/COGSLedgerCard.h"

#include "Models/QBInventoryTransaction.h"
#include "Theme/AppTheme.h"
#include "Views/COGS/COGSCardTable.h"
#include "Views/COGS/COGSLedgerRows.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/COGS/TransactionRowView.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcCOGSLedger, "com.marrowindgear.quenbridge.COGSLedger")

namespace {

constexpr qreal kLedgerCardRadius = 8;

}

TransactionRowView COGSLedgerCard::rowView(const QBInventoryTransaction& transaction, const QString& currencyCode)
{
    return TransactionRowView(transaction, currencyCode, kDateWidth, kTypeWidth, kQtyWidth, kCostWidth,
                              AppTheme::font(AppTheme::TextStyle::Caption), AppTheme::font(AppTheme::TextStyle::Caption2),
                              AppTheme::monoCaption(), kRowPad);
}

namespace {

// Draws each row from its movement, loaded as the row comes into view.
class COGSLedgerDelegate : public QStyledItemDelegate {
public:
    COGSLedgerDelegate(const COGSLedgerRows& rows, const COGSReportModel& report, QObject* parent)
        : QStyledItemDelegate(parent), m_rows(rows), m_report(report)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (const QBInventoryTransaction* transaction = m_rows.transactionAt(index.row()))
            COGSLedgerCard::rowView(*transaction, m_report.currencyCode()).paint(*painter, option.rect, option.widget);
        COGSDividedRowDelegate::paintDivider(*painter, option.rect, option.widget);
    }

private:
    const COGSLedgerRows& m_rows;
    const COGSReportModel& m_report;
};

int ledgerRowHeight()
{
    return TransactionRowView::height(AppTheme::font(AppTheme::TextStyle::Caption),
                                      AppTheme::font(AppTheme::TextStyle::Caption2), AppTheme::monoCaption(),
                                      COGSLedgerCard::kRowPad);
}

}

COGSLedgerCard::COGSLedgerCard(ModelContext& context, COGSReportModel& report, QWidget* parent)
    : RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); }, kLedgerCardRadius, parent),
      m_report(report), m_rows(new COGSLedgerRows(context, this))
{
    setObjectName(QStringLiteral("cogsLedger"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(ThemedLabel::panelHeader(tr("TRANSACTION LEDGER"), this));

    m_empty = ThemedLabel::make(tr("No transactions in this date range."), AppTheme::captionAdaptive(),
                                ThemedText::Level::Tertiary, this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(24, 24, 24, 24);
    column->addWidget(m_empty);

    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    m_header = buildHeader();
    table->addWidget(m_header);
    m_divider = new Divider(this);
    table->addWidget(m_divider);
    m_table = new COGSCardTable(ledgerRowHeight(), this);
    m_table->setObjectName(QStringLiteral("cogsLedgerTable"));
    m_table->setItemDelegate(new COGSLedgerDelegate(*m_rows, m_report, m_table));
    m_table->setModel(m_rows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    table->addWidget(m_table);
    column->addLayout(table);
    m_table->alignHeader(m_header->layout());

    connect(&m_report, &COGSReportModel::movementsChanged, this, &COGSLedgerCard::reload);
    // The amounts follow the business profile's currency.
    connect(&m_report, &COGSReportModel::figuresChanged, m_table->viewport(), qOverload<>(&QWidget::update));
    reload();
}

QWidget* COGSLedgerCard::buildHeader()
{
    auto* row = new QWidget(this);
    auto* cells = new QHBoxLayout(row);
    cells->setContentsMargins(TransactionRowView::kSideInset, 8, TransactionRowView::kSideInset, 8);
    cells->setSpacing(TransactionRowView::kCellSpacing);
    const QFont font = AppTheme::font(AppTheme::TextStyle::Caption2);
    const auto addLabel = [&](const QString& text, int width, Qt::Alignment alignment) {
        QLabel* label = ThemedLabel::make(text, font, ThemedText::Level::Tertiary, row);
        label->setAlignment(alignment | Qt::AlignVCenter);
        if (width > 0)
            label->setFixedWidth(width);
        cells->addWidget(label, width > 0 ? 0 : 1);
    };
    addLabel(tr("Date"), kDateWidth, Qt::AlignLeading);
    addLabel(tr("Type"), kTypeWidth, Qt::AlignLeading);
    addLabel(tr("Item"), 0, Qt::AlignLeading);
    addLabel(tr("Qty"), kQtyWidth, Qt::AlignTrailing);
    addLabel(tr("Unit Cost"), kCostWidth, Qt::AlignTrailing);
    addLabel(tr("Total"), kCostWidth, Qt::AlignTrailing);
    return row;
}

void COGSLedgerCard::reload()
{
    const auto loaded = m_rows->load(m_report.startDate(), m_report.endDate());
    if (!loaded)
        qCWarning(lcCOGSLedger) << "Could not read the period's movements:" << loaded.error().message;
    const bool empty = m_rows->rowCount() == 0;
    m_empty->setVisible(empty);
    m_header->setVisible(!empty);
    m_divider->setVisible(!empty);
    m_table->setVisible(!empty);
}
