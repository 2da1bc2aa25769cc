#pragma once

#include <QStyledItemDelegate>

// Draws a unit-table cell: the row's background, then the selection box,
// the status badge or the text, and under every row a divider at half
// opacity. Qt's own selection look is never drawn; the row background says
// what is selected.
class UnitTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kSymbolSize = 16;
    static constexpr int kCellPadding = 4;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
