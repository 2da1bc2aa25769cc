#pragma once

#include <QTableView>

class BOMListModel;
class BOMTableModel;

// The bills as a table on the surface colour: name and description, the
// output item and quantity, the number of parts, the estimated cost, and
// the row's edit and delete buttons; a faint rule under every row. Nothing
// is selected: a row's buttons are its actions.
class BOMTableView : public QTableView {
    Q_OBJECT

public:
    static constexpr int kOutputWidth = 160;
    static constexpr int kPartsWidth = 80;
    static constexpr int kCostWidth = 120;
    static constexpr int kActionsWidth = 80;

    explicit BOMTableView(BOMListModel& model, QWidget* parent = nullptr);

    BOMTableModel* tableModel() const { return m_table; }
    // The two action icons, left to right.
    static const QStringList& actionIcons();
    // The icon under `x` in an Actions cell starting at 0; empty when none.
    static QString actionAt(int x);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BOMListModel& m_model;
    BOMTableModel* m_table;
};
