#pragma once

#include <QWidget>

class EmptyStateView;
class FilterSortBar;
class MultiSelectionBar;
class ProductionScreenModel;
class QStackedLayout;
class QuickAddPanel;
class SelectedUnitStrip;
class UnitTableView;

// The Serials tab's content while an item is chosen: quick add, the filter
// bar, then the unit table (under the multi-selection bar while units are
// multi-selected) or "No Units" when nothing is listed, and the strip that
// edits the chosen units. The empty state
// offers to open quick add only while no search or status filter narrows
// the list.
class ProductionUnitsPane : public QWidget {
    Q_OBJECT

public:
    explicit ProductionUnitsPane(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QuickAddPanel* quickAddPanel() const { return m_quickAdd; }
    FilterSortBar* filterSortBar() const { return m_filterBar; }
    MultiSelectionBar* multiSelectionBar() const { return m_multiSelectionBar; }
    SelectedUnitStrip* selectedUnitStrip() const { return m_strip; }
    UnitTableView* unitTable() const { return m_table; }
    // The "No Units" view last built; on screen only while nothing is listed.
    EmptyStateView* noUnitsView() const { return m_noUnits; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void rebuildNoUnitsView();

    ProductionScreenModel& m_screen;
    QuickAddPanel* m_quickAdd;
    FilterSortBar* m_filterBar;
    MultiSelectionBar* m_multiSelectionBar;
    UnitTableView* m_table;
    SelectedUnitStrip* m_strip;
    QStackedLayout* m_listStack;
    QWidget* m_noUnitsHolder;
    EmptyStateView* m_noUnits = nullptr;
    // What the shown empty state was built for: texts are fixed when it is made.
    int m_noUnitsKind = -1;
};
