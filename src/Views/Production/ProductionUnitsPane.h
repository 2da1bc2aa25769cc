#pragma once

#include <QWidget>

class EmptyStateView;
class FilterSortBar;
class ProductionScreenModel;
class QStackedLayout;
class UnitTableView;

// The Serials tab's content while an item is chosen: the filter bar over the
// unit table, or over "No Units" when nothing is listed. The empty state
// offers to open quick add only while no search or status filter narrows
// the list.
class ProductionUnitsPane : public QWidget {
    Q_OBJECT

public:
    explicit ProductionUnitsPane(ProductionScreenModel& screen, QWidget* parent = nullptr);

    FilterSortBar* filterSortBar() const { return m_filterBar; }
    UnitTableView* unitTable() const { return m_table; }
    // The "No Units" view last built; on screen only while nothing is listed.
    EmptyStateView* noUnitsView() const { return m_noUnits; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void rebuildNoUnitsView();

    ProductionScreenModel& m_screen;
    FilterSortBar* m_filterBar;
    UnitTableView* m_table;
    QStackedLayout* m_listStack;
    QWidget* m_noUnitsHolder;
    EmptyStateView* m_noUnits = nullptr;
    // What the shown empty state was built for: texts are fixed when it is made.
    int m_noUnitsKind = -1;
};
