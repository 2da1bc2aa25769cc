#pragma once

#include "Views/COGS/COGSChartEntry.h"
#include "Views/Shared/RoundedBox.h"

#include <QFont>
#include <QStringList>

class QScrollBar;

class QChart;
class QChartView;

// The card of the cost-of-goods chart: each group's cost and revenue stacked
// in one column, groups in the order of the entries. Qt Charts lays out a
// thousand columns in well under a tenth of a second but twenty thousand in
// seconds, so beyond kMaxColumns a scroll bar under the chart moves a window
// of that many columns along the groups. Labels that would not fit under
// their columns side by side ("1Y" by month) are tilted, and stood upright,
// in a smaller font if need be, when even that is too wide ("All" by
// month), so they are read whole instead of cut short.
class COGSChartCard : public RoundedBox {
    Q_OBJECT

public:
    static constexpr int kChartHeight = 250;
    static constexpr int kMaxColumns = 1000;

    explicit COGSChartCard(QWidget* parent = nullptr);

    // "Cost" and "Revenue" entries in pairs, as COGSFigures::chartData gives them.
    void setEntries(const QList<COGSChartEntry>& entries);

    // What the chart shows now: the columns' labels and the two sets' values.
    QStringList shownLabels() const;
    QList<double> shownCosts() const { return shownValues(0); }
    QList<double> shownRevenues() const { return shownValues(1); }
    QScrollBar* scrollBar() const { return m_scrollBar; }
    // The angle of the labels under the columns: 0, or tilted, or upright
    // when they do not fit.
    int labelsAngle() const;
    static constexpr int kTiltedLabelsAngle = -45;
    static constexpr int kUprightLabelsAngle = -90;

private:
    void showColumnsFrom(int first);
    void fitLabels();
    QList<double> shownValues(int set) const;

    QStringList m_labels;
    QList<double> m_costs;
    QList<double> m_revenues;
    QChart* m_chart;
    QChartView* m_view;
    QScrollBar* m_scrollBar;
    // The axis's own font for its labels, before a smaller one is chosen.
    QFont m_labelsFont;
};
