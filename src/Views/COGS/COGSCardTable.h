#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

class QLayout;

// A table inside one of the report's cards: no header, grid or frame of its
// own, every row the same height, as high as its rows up to a cap (the
// page's visible height) and scrolling inside beyond it, so that a period
// of a million movements never makes the page itself that long. The wheel
// scrolls the page until the page has brought the whole table into view
// (or can go no further that way); only then does it scroll the rows.
class COGSCardTable : public QTableView {
    Q_OBJECT

public:
    COGSCardTable(int rowHeight, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setHeightCap(int cap);
    // Keeps the header row's columns over the table's while its scroll bar
    // shows: the header gives up the bar's width on its right.
    void alignHeader(QLayout* header);
    int heightCap() const { return m_cap; }
    // Whether a turn of the wheel (`upwards` or down) scrolls these rows rather than the page.
    bool takesWheel(bool upwards) const;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitHeight();

    int m_cap = 600;
};

// Draws a cell as usual, then the faint divider under its row.
class COGSDividedRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    static void paintDivider(QPainter& painter, const QRect& row, const QWidget* widget);
};
