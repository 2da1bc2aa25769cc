#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

class QLayout;

// A table inside one of the report's cards: no header, grid or frame of its
// own, every row the same height, as high as its rows up to a cap (the
// page's visible height) and scrolling inside beyond it, so that a period
// of a million movements never makes the page itself that long.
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
