#include "Views/COGS/COGSBreakdownCard.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/COGS/COGSBreakdownRows.h"
#include "Views/COGS/COGSCardTable.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/Shared/ThemedLabel.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr qreal kBreakdownCardRadius = 8;
constexpr int kBreakdownChevronSize = 8;

struct BreakdownHeaderTitle {
    const char* title;
    BreakdownSortColumn column;
};

// In the interface language, like every title a user reads.
constexpr BreakdownHeaderTitle kBreakdownHeaders[] = {
    {QT_TRANSLATE_NOOP("COGSBreakdownCard", "Name"), BreakdownSortColumn::Name},
    {QT_TRANSLATE_NOOP("COGSBreakdownCard", "Cost"), BreakdownSortColumn::Cost},
    {QT_TRANSLATE_NOOP("COGSBreakdownCard", "Revenue"), BreakdownSortColumn::Revenue},
    {QT_TRANSLATE_NOOP("COGSBreakdownCard", "Profit"), BreakdownSortColumn::Profit},
};

int breakdownRowHeight()
{
    const int text = std::max(QFontMetrics(AppTheme::font(AppTheme::TextStyle::Caption)).height(),
                              QFontMetrics(AppTheme::monoCaption()).height());
    return text + 2 * COGSBreakdownCard::kRowPad;
}

}

COGSBreakdownCard::COGSBreakdownCard(COGSReportModel& report, QWidget* parent)
    : RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); }, kBreakdownCardRadius, parent),
      m_report(report), m_rows(new COGSBreakdownRows(report, this))
{
    setObjectName(QStringLiteral("cogsBreakdown"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->addWidget(ThemedLabel::panelHeader(tr("BREAKDOWN"), this));
    top->addStretch(1);
    const QString pickerTitle = tr("Group by");
    top->addWidget(ThemedLabel::make(pickerTitle, AppTheme::font(AppTheme::TextStyle::Body),
                                     ThemedText::Level::Primary, this));
    m_groupBy = new QComboBox(this);
    m_groupBy->setAccessibleName(pickerTitle);
    m_groupBy->setMaximumWidth(kPickerMaxWidth);
    for (GroupByOption option : kGroupByOptions.allCases())
        m_groupBy->addItem(groupByTitle(option), int(option));
    connect(m_groupBy, &QComboBox::currentIndexChanged, this,
            [this] { m_report.setGroupBy(GroupByOption(m_groupBy->currentData().toInt())); });
    top->addWidget(m_groupBy);
    column->addLayout(top);

    QFont hintFont = AppTheme::font(AppTheme::TextStyle::Caption2);
    hintFont.setItalic(true);
    m_hint = ThemedLabel::make(tr("Tap a column header to sort ascending or descending."), hintFont,
                               ThemedText::Level::Tertiary, this);
    column->addWidget(m_hint);

    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    m_sortHeader = buildSortHeader();
    m_typeHeader = buildTypeHeader();
    table->addWidget(m_sortHeader);
    table->addWidget(m_typeHeader);
    m_table = new COGSCardTable(breakdownRowHeight(), this);
    m_table->setObjectName(QStringLiteral("cogsBreakdownTable"));
    m_table->setModel(m_rows);
    table->addWidget(m_table);
    column->addLayout(table);
    m_table->alignHeader(m_sortHeader->layout());
    m_table->alignHeader(m_typeHeader->layout());

    connect(&m_report, &COGSReportModel::figuresChanged, this, &COGSBreakdownCard::showRows);
    connect(&m_report, &COGSReportModel::breakdownOrderChanged, this, &COGSBreakdownCard::showRows);
    showRows();
}

COGSBreakdownCard::HeaderLook COGSBreakdownCard::headerLook(BreakdownSortColumn column, BreakdownSortColumn sortedBy,
                                                            bool ascending)
{
    if (column != sortedBy)
        return {AppTheme::textTertiary().current(), QString()};
    return {AppTheme::accent(), ascending ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down")};
}

QWidget* COGSBreakdownCard::buildSortHeader()
{
    auto* row = new QWidget(this);
    auto* cells = new QHBoxLayout(row);
    cells->setContentsMargins(0, 8, 0, 8);
    cells->setSpacing(0);
    for (const BreakdownHeaderTitle& header : kBreakdownHeaders) {
        auto* button = new QToolButton(row);
        button->setText(tr(header.title));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The chevron follows the title.
        button->setLayoutDirection(Qt::RightToLeft);
        button->setFont(AppTheme::font(AppTheme::TextStyle::Caption2));
        button->setIconSize(QSize(kBreakdownChevronSize, kBreakdownChevronSize));
        button->setCursor(Qt::PointingHandCursor);
        const BreakdownSortColumn sortsBy = header.column;
        connect(button, &QToolButton::clicked, this, [this, sortsBy] { m_report.sortBreakdownBy(sortsBy); });
        if (header.column == BreakdownSortColumn::Name) {
            // Absolute: the button's own right-to-left direction must not flip it.
            cells->addWidget(button, 1, Qt::AlignLeft | Qt::AlignAbsolute);
        } else {
            auto* cell = new QHBoxLayout;
            cell->addStretch(1);
            cell->addWidget(button);
            auto* holder = new QWidget(row);
            holder->setFixedWidth(kColumnWidth);
            holder->setLayout(cell);
            cell->setContentsMargins(0, 0, 0, 0);
            cells->addWidget(holder);
        }
        m_sortButtons.append(button);
    }
    return row;
}

QWidget* COGSBreakdownCard::buildTypeHeader()
{
    auto* row = new QWidget(this);
    auto* cells = new QHBoxLayout(row);
    cells->setContentsMargins(0, 8, 0, 8);
    cells->setSpacing(0);
    const QFont font = AppTheme::font(AppTheme::TextStyle::Caption2);
    const auto addLabel = [&](const QString& text, int width) {
        QLabel* label = ThemedLabel::make(text, font, ThemedText::Level::Tertiary, row);
        if (width > 0) {
            label->setFixedWidth(width);
            label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        }
        cells->addWidget(label, width > 0 ? 0 : 1);
    };
    addLabel(tr("Type"), 0);
    addLabel(tr("Count"), kCountWidth);
    addLabel(tr("Total"), kColumnWidth);
    return row;
}

void COGSBreakdownCard::showRows()
{
    {
        const QSignalBlocker quiet(m_groupBy);
        m_groupBy->setCurrentIndex(m_groupBy->findData(int(m_report.groupBy())));
    }
    if (m_report.groupBy() == GroupByOption::Type)
        m_rows->showTypes(m_report.typeBreakdown());
    else
        m_rows->showEntries(m_report.sortedEntries(m_report.figures().groups));
    fitColumns();
    showHeaders();
}

void COGSBreakdownCard::showHeaders()
{
    const bool types = m_rows->showsTypes();
    m_sortHeader->setVisible(!types);
    m_typeHeader->setVisible(types);
    for (qsizetype i = 0; i < m_sortButtons.size(); ++i) {
        const HeaderLook look =
            headerLook(kBreakdownHeaders[i].column, m_report.breakdownSortColumn(), m_report.breakdownSortAscending());
        QToolButton* button = m_sortButtons[i];
        // A style sheet, not the palette: the application's style sheet
        // polishes the button when it is first shown and would reset a
        // palette set before, so the first paint lost the accent colour.
        button->setStyleSheet(QStringLiteral("QToolButton { color: %1; }").arg(StyleProperty::colorText(look.color)));
        button->setIcon(look.symbol.isEmpty() ? QIcon() : SymbolImage::icon(look.symbol, look.color));
    }
}

void COGSBreakdownCard::fitColumns()
{
    QHeaderView* header = m_table->horizontalHeader();
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const int columns = m_rows->columnCount();
    for (int c = 1; c < columns; ++c) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, m_rows->showsTypes() && c == 1 ? kCountWidth : kColumnWidth);
    }
}
