#pragma once

#include <QTableView>

class ProductionScreenModel;
class UnitTableModel;

// The table of the listed units. Qt's selection is off: each click goes to
// the screen's own rules with the modifiers held during that click. A click
// on a row's box toggles that unit alone; a click on the header's box
// selects or clears all. Only the rows in view are built and drawn.
class UnitTableView : public QTableView {
    Q_OBJECT

public:
    explicit UnitTableView(ProductionScreenModel& screen, QWidget* parent = nullptr);

    UnitTableModel& unitModel() const { return *m_model; }
    // The on-screen rectangle of a cell, for tests and accessibility.
    QRect cellRect(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyMetrics();

    ProductionScreenModel& m_screen;
    UnitTableModel* m_model;
};
