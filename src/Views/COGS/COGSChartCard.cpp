#include "Views/COGS/COGSChartCard.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/ThemedLabel.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <numbers>

namespace {

constexpr qreal kChartCardRadius = 8;
// The room a category's label leaves around it before the axis cuts it
// short: the axis's padding on both sides and a pixel of rounding.
constexpr int kChartLabelPadding = 10;

QBarSet* cogsBarSet(const QString& name, const QColor& color, const QList<double>& values)
{
    auto* set = new QBarSet(name);
    set->setColor(color);
    set->setBorderColor(color);
    set->append(values);
    return set;
}

// From the lowest column's negative parts to the highest column's positive
// parts, 0 always inside.
std::pair<double, double> cogsStackedRange(const QList<double>& first, const QList<double>& second)
{
    double low = 0;
    double high = 0;
    for (qsizetype i = 0; i < first.size(); ++i) {
        const double a = first[i];
        const double b = second[i];
        high = std::max(high, std::max(a, 0.0) + std::max(b, 0.0));
        low = std::min(low, std::min(a, 0.0) + std::min(b, 0.0));
    }
    return {low, high > low ? high : low + 1};
}

}

COGSChartCard::COGSChartCard(QWidget* parent)
    : RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); }, kChartCardRadius, parent)
{
    setObjectName(QStringLiteral("cogsChartCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(ThemedLabel::panelHeader(tr("CHART"), this));

    m_chart = new QChart;
    m_chart->setBackgroundVisible(false);
    m_chart->setMargins({0, 0, 0, 0});
    m_chart->legend()->setLabelColor(AppTheme::textSecondary().current());
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFixedHeight(kChartHeight);
    m_view->setStyleSheet(QStringLiteral("background: transparent;"));
    column->addWidget(m_view);

    m_scrollBar = new QScrollBar(Qt::Horizontal, this);
    m_scrollBar->setObjectName(QStringLiteral("cogsChartScrollBar"));
    m_scrollBar->setVisible(false);
    column->addWidget(m_scrollBar);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &COGSChartCard::showColumnsFrom);
    // The plot's width decides whether the labels fit side by side.
    connect(m_chart, &QChart::plotAreaChanged, this, &COGSChartCard::fitLabels);
}

void COGSChartCard::setEntries(const QList<COGSChartEntry>& entries)
{
    m_labels.clear();
    m_costs.clear();
    m_revenues.clear();
    for (qsizetype i = 0; i + 1 < entries.size(); i += 2) {
        m_labels.append(entries[i].label);
        m_costs.append(entries[i].value);
        m_revenues.append(entries[i + 1].value);
    }
    const int hidden = std::max(0, int(m_labels.size()) - kMaxColumns);
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setRange(0, hidden);
    m_scrollBar->setPageStep(kMaxColumns);
    m_scrollBar->setValue(std::min(m_scrollBar->value(), hidden));
    m_scrollBar->setVisible(hidden > 0);
    showColumnsFrom(m_scrollBar->value());
}

void COGSChartCard::showColumnsFrom(int first)
{
    const qsizetype count = std::min<qsizetype>(kMaxColumns, m_labels.size() - first);
    const QList<double> costs = m_costs.mid(first, count);
    const QList<double> revenues = m_revenues.mid(first, count);

    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes())
        m_chart->removeAxis(axis);
    auto* series = new QStackedBarSeries;
    series->append(cogsBarSet(tr("Cost"), AppTheme::danger(), costs));
    series->append(cogsBarSet(tr("Revenue"), AppTheme::success(), revenues));
    m_chart->addSeries(series);

    const QColor axisText = AppTheme::textSecondary().current();
    auto* groups = new QBarCategoryAxis;
    groups->append(m_labels.mid(first, count));
    groups->setLabelsColor(axisText);
    m_chart->addAxis(groups, Qt::AlignBottom);
    // The chart's theme gives the axis its font as it is added.
    m_labelsFont = groups->labelsFont();
    series->attachAxis(groups);
    auto* amounts = new QValueAxis;
    const auto [low, high] = cogsStackedRange(costs, revenues);
    amounts->setRange(low, high);
    amounts->applyNiceNumbers();
    amounts->setLabelsColor(axisText);
    m_chart->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(amounts);
    fitLabels();
}

void COGSChartCard::fitLabels()
{
    const QList<QAbstractAxis*> axes = m_chart->axes(Qt::Horizontal);
    auto* groups = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
    if (!groups || groups->count() == 0)
        return;
    // Before the first layout the plot is about as wide as the view.
    const qreal plot = m_chart->plotArea().width() > 0 ? m_chart->plotArea().width() : qreal(m_view->width());
    // The axis gives a label the room of its plot shared among the columns
    // and one more at either end, not the column's own width.
    const qreal column = plot / (groups->count() + 2);
    // The axis cuts a label whose turned box is wider than that room less
    // the padding on both sides: at 45 degrees that box is (width + height)
    // / sqrt(2) wide, standing upright only the text's height, which a
    // smaller font makes smaller still.
    const auto widestOf = [&](const QFontMetrics& metrics) {
        int widest = 0;
        for (const QString& label : groups->categories())
            widest = std::max(widest, metrics.horizontalAdvance(label));
        return widest;
    };
    const QFontMetrics metrics(m_labelsFont);
    const int widest = widestOf(metrics);
    int angle = kUprightLabelsAngle;
    QFont font = m_labelsFont;
    if (widest + kChartLabelPadding <= column)
        angle = 0;
    else if ((widest + metrics.height()) / std::numbers::sqrt2 + kChartLabelPadding <= column)
        angle = kTiltedLabelsAngle;
    else if (metrics.height() + kChartLabelPadding > column)
        font = AppTheme::font(AppTheme::TextStyle::Caption2);
    if (groups->labelsFont() != font)
        groups->setLabelsFont(font);
    if (groups->labelsAngle() != angle)
        groups->setLabelsAngle(angle);
}

int COGSChartCard::labelsAngle() const
{
    const QList<QAbstractAxis*> axes = m_chart->axes(Qt::Horizontal);
    return axes.isEmpty() ? 0 : axes.first()->labelsAngle();
}

QStringList COGSChartCard::shownLabels() const
{
    const QList<QAbstractAxis*> axes = m_chart->axes(Qt::Horizontal);
    auto* groups = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
    return groups ? groups->categories() : QStringList();
}

QList<double> COGSChartCard::shownValues(int set) const
{
    const QList<QAbstractSeries*> all = m_chart->series();
    const auto* series = all.isEmpty() ? nullptr : qobject_cast<QStackedBarSeries*>(all.first());
    if (!series || series->count() <= set)
        return {};
    const QBarSet* values = series->barSets().at(set);
    QList<double> shown;
    for (int i = 0; i < values->count(); ++i)
        shown.append(values->at(i));
    return shown;
}
