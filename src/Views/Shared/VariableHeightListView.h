#pragma once

#include <QAbstractItemView>

#include <vector>

// A one-column list whose rows take the heights their delegate asks for,
// kept as a running sum of tops: rows inserted at the end only extend it,
// a row whose height changes shifts the rows after it, and hit-testing is a
// binary search. Painting draws only the rows in view. A long list that
// grows page by page therefore costs per change what the change touched,
// where QListView lays every row out again. Assistive technology reads it
// as a list of its rows (VariableHeightListAccessible).
//
// A row's height may depend on the viewport's width (all rows are measured
// again when it changes) and on whether the row is first or last (the
// neighbours of inserted or removed rows are measured again). A delegate
// whose rows change height otherwise says so with `updateRowHeight`; its
// sizeHintChanged signal, a new font or style and a layout change of the
// model measure every row.
class VariableHeightListView : public QAbstractItemView {
    Q_OBJECT

public:
    explicit VariableHeightListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    void updateRowHeight(const QModelIndex& index);
    // All rows' height together, in pixels.
    int contentHeight() const { return m_tops.back(); }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;

    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onRowsRemoved(const QModelIndex& parent, int start, int end);
    int rowCount() const;
    // The row whose span holds the content coordinate `y`; -1 past the ends.
    int rowAtContentY(int y) const;
    int measure(QStyleOptionViewItem& option, int row) const;
    // Measures rows `first` to `last` again, clamped to the list.
    void remeasure(int first, int last);
    // Recomputes the tops from `row` on.
    void restack(int row);
    void measureAll();

    std::vector<int> m_heights;
    // One more than the rows: the last is the content's height.
    std::vector<int> m_tops{0};
    int m_measuredWidth = -1;
    QMetaObject::Connection m_rowsRemoved;
};
