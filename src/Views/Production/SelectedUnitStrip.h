#pragma once

#include <QWidget>

class BulkEditPanel;
class ProductionScreenModel;
class QStackedLayout;
class SingleUnitPanel;

// The strip at the foot of the Serials tab: the bulk edit panel while units
// are multi-selected, else the single-unit panel (or its hint).
class SelectedUnitStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 50;

    explicit SelectedUnitStrip(ProductionScreenModel& screen, QWidget* parent = nullptr);

    SingleUnitPanel* singleUnitPanel() const { return m_single; }
    BulkEditPanel* bulkEditPanel() const { return m_bulk; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    ProductionScreenModel& m_screen;
    QStackedLayout* m_stack;
    SingleUnitPanel* m_single;
    BulkEditPanel* m_bulk;
};
