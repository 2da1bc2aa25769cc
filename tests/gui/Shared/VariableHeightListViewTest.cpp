/*
 * Checks a list view whose rows differ in height, where hit testing, scrolling, painting and
 * accessibility must agree on where each row lies. The fixture joins a string model, a delegate
 * that takes its heights from openRows, and the view. Opening a row goes through open(), which
 * changes the delegate and then tells the view; inserting, removing, resetting and resizing must
 * lead to new measurements without such a call. The expected sums rest on the row height and the
 * end inset below.
 */
#include "PaintedText.h"

#include "Views/Shared/VariableHeightListView.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

constexpr int kRowHeight = 20;
constexpr int kEndInset = 8;

// Rows 20 high, the first and last 8 more (as lists inset their ends),
// some taller as a test opens them; a click is recorded by row.
class OpeningRowsDelegate : public QAbstractItemDelegate {
public:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        // Depends on the row count, so appending or removing rows changes the height of a row that
        // was not touched itself. A single row is both first and last but gets the inset once.
        const bool end = row == 0 || row == index.model()->rowCount() - 1;
        // An opened height replaces the normal one and the inset still comes on top: opened to
        // 300, row 1 is 300 high but row 0 would be 308.
        return {option.rect.width(), openRows.value(row, kRowHeight) + (end ? kEndInset : 0)};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->drawText(option.rect, index.data().toString());
    }
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // Only the release counts, so that one click gives one entry.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        clicks.append({index.row(), option.rect});
        return true;
    }

    QHash<int, int> openRows;
    QList<std::pair<int, QRect>> clicks;
};

// The number in the text is not the position: numberedRows(1000, 30) puts "row 1000" at row 0.
QStringList numberedRows(int first, int count)
{
    QStringList rows;
    for (int row = first; row < first + count; ++row)
        rows.append(QStringLiteral("row %1").arg(row));
    return rows;
}

class VariableHeightListViewTest : public ::testing::Test {
protected:
    // A hundred rows make 2016 pixels in a view 200 high, so each test starts with plenty to
    // scroll.
    void SetUp() override
    {
        model.setStringList(numberedRows(0, 100));
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(300, 200);
        view.show();
    }
    void append(int count)
    {
        const int first = model.rowCount();
        // Inserts empty rows and labels them afterwards, so the view sees an insertion and data
        // changes. Setting a whole new string list would be a reset, which is another path.
        model.insertRows(first, count);
        for (int row = first; row < first + count; ++row)
            model.setData(model.index(row), QStringLiteral("row %1").arg(row));
    }
    // The delegate changes first, because updateRowHeight() makes the view measure again and could
    // otherwise pick up the old height.
    void open(int row, int height)
    {
        delegate.openRows.insert(row, height);
        view.updateRowHeight(model.index(row));
    }
    // y is in viewport pixels, so the answer depends on the scroll position; where there is no row
    // it is -1.
    int rowAt(int y) const { return view.indexAt(QPoint(10, y)).row(); }
    int scrolled() const { return view.verticalScrollBar()->value(); }

    // The view owns neither model nor delegate. Declared last, it is destroyed first, while both
    // still exist.
    QStringListModel model;
    OpeningRowsDelegate delegate;
    VariableHeightListView view;
};

TEST_F(VariableHeightListViewTest, HitTestingFollowsAnOpenedRow)
{
    EXPECT_EQ(view.contentHeight(), 100 * kRowHeight + 2 * kEndInset);
    // Row 0 is 28 high with its inset and rows 1 and 2 are 20 each, so row 3 starts at 68.
    EXPECT_EQ(view.visualRect(model.index(3)), QRect(0, 28 + 2 * kRowHeight, view.viewport()->width(), kRowHeight));

    open(2, 100);
    // Row 2 spans 48 to 147; the rows after it moved down 80.
    EXPECT_EQ(view.contentHeight(), 100 * kRowHeight + 2 * kEndInset + 80);
    // The pairs sit on both sides of each edge: 27 is the last pixel of row 0 and 28 the first of
    // row 1.
    const std::vector<std::pair<int, int>> hits{{0, 0}, {27, 0}, {28, 1}, {47, 1}, {48, 2}, {147, 2}, {148, 3}};
    for (const auto& [y, row] : hits)
        EXPECT_EQ(rowAt(y), row) << "at y " << y;
    EXPECT_EQ(view.visualRect(model.index(3)).top(), 148);

    // With row 2 closed, y 140 would fall in row 6, so this click also proves that the opened
    // height is used.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 140));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 150));
    ASSERT_EQ(delegate.clicks.size(), 2);
    EXPECT_EQ(delegate.clicks[0].first, 2);
    EXPECT_EQ(delegate.clicks[0].second, view.visualRect(model.index(2))) << "the delegate gets the row's rectangle";
    EXPECT_EQ(delegate.clicks[1].first, 3);

    // With every row at its normal height, row 7 starts at 28 + 6 * 20 = 148, where row 3 started
    // a moment ago.
    open(2, kRowHeight);
    EXPECT_EQ(rowAt(148), 7) << "closed again, the rows move back";

    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_EQ(rowAt(view.viewport()->height() - 1), 99);
    // indexAt() takes viewport pixels, so with the list scrolled to its end this y lies far past
    // the content.
    EXPECT_FALSE(view.indexAt(QPoint(10, view.contentHeight())).isValid()) << "below the last row";
}

TEST_F(VariableHeightListViewTest, AppendingKeepsTheScrollPositionAndMeasuresTheOldLastRowAgain)
{
    // The scroll bar counts pixels: at 500 the top row is row 24, which spans 488 to 507.
    view.verticalScrollBar()->setValue(500);
    const int topRow = rowAt(0);
    const int maximum = view.verticalScrollBar()->maximum();
    EXPECT_EQ(view.visualRect(model.index(99)).height(), kRowHeight + kEndInset);

    append(50);
    EXPECT_EQ(scrolled(), 500);
    EXPECT_EQ(rowAt(0), topRow);
    // The insets cancel out: the old last row loses 8 and the new last row gains 8, which leaves
    // 50 plain rows.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), maximum + 50 * kRowHeight);
    EXPECT_EQ(view.visualRect(model.index(99)).height(), kRowHeight) << "no longer the last";
    EXPECT_EQ(view.visualRect(model.index(149)).height(), kRowHeight + kEndInset);

    // Row 139 is not among the removed rows but must be measured again; with its old height the
    // content would be 2808 high instead of 2816.
    model.removeRows(140, 10);
    EXPECT_EQ(view.visualRect(model.index(139)).height(), kRowHeight + kEndInset) << "the last again";
    EXPECT_EQ(view.contentHeight(), 140 * kRowHeight + 2 * kEndInset);
}

TEST_F(VariableHeightListViewTest, AResetMeasuresTheNewRowsWithoutTheOldOpening)
{
    open(1, 300);
    view.verticalScrollBar()->setValue(400);
    // Cleared before the reset, so that only heights left over in the view could spoil the sum:
    // 896 instead of 616.
    delegate.openRows.clear();
    model.setStringList(numberedRows(1000, 30));
    EXPECT_EQ(view.contentHeight(), 30 * kRowHeight + 2 * kEndInset);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), view.contentHeight() - view.viewport()->height());
    EXPECT_EQ(rowAt(view.visualRect(model.index(1)).top()), 1);

    model.setStringList({});
    // Without rows there are no end insets either.
    EXPECT_EQ(view.contentHeight(), 0);
    EXPECT_FALSE(view.indexAt(QPoint(10, 0)).isValid());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(VariableHeightListViewTest, DrawsOnlyTheRowsInView)
{
    view.verticalScrollBar()->setValue(1000);
    const QStringList painted = PaintedText::of(view.viewport());
    // Rows cut off at the top and bottom edges come on top of the full ones, so a viewport 200
    // high allows 12 at most.
    EXPECT_LE(painted.size(), view.viewport()->height() / kRowHeight + 2);
    EXPECT_TRUE(painted.contains(model.index(rowAt(0)).data().toString()));
    EXPECT_FALSE(painted.contains(QStringLiteral("row 0")));
}

TEST_F(VariableHeightListViewTest, KeysAndTheWheelScroll)
{
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(scrolled(), view.verticalScrollBar()->maximum());
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(scrolled(), 0);
    QTest::keyClick(&view, Qt::Key_PageDown);
    QTest::keyClick(&view, Qt::Key_PageDown);
    const int paged = scrolled();
    // The exact page step is left open, but two pages may not move further than two viewports, or
    // rows would be skipped unseen.
    EXPECT_GT(paged, view.viewport()->height() / 2);
    EXPECT_LE(paged, 2 * view.viewport()->height());
    QTest::keyClick(&view, Qt::Key_PageUp);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(scrolled(), 0);

    const QPoint inside(10, 10);
    // An angle delta of -120 is one notch towards the user, which scrolls down.
    QWheelEvent wheel(inside, view.viewport()->mapToGlobal(inside), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_GT(scrolled(), 0);
}

TEST_F(VariableHeightListViewTest, AssistiveTechnologyReadsTheRowsWhereTheyAreDrawn)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->childCount(), 100);
    open(2, 100);
    QAccessibleInterface* row = list->child(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("row 3"));
    const QRect drawn = view.visualRect(model.index(3));
    // Accessible rectangles are in screen coordinates, while visualRect() is relative to the
    // viewport.
    EXPECT_EQ(row->rect(), QRect(view.viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
    EXPECT_EQ(list->indexOfChild(row), 3);
    EXPECT_EQ(list->childAt(row->rect().center().x(), row->rect().center().y()), row);
    EXPECT_EQ(list->child(3), row) << "asked again, the same row";
    // Row 90 starts at 28 + 89 * 20 + 80 = 1888, far below the viewport.
    EXPECT_TRUE(list->child(90)->state().offscreen);

    // The new row at the top moves "row 3" from child 3 to child 4, so interfaces handed out
    // earlier must not answer for their old positions.
    model.insertRows(0, 1);
    EXPECT_EQ(list->childCount(), 101);
    EXPECT_EQ(list->child(4)->text(QAccessible::Name), QStringLiteral("row 3")) << "a row moved down is read there";
    model.setStringList({});
    EXPECT_EQ(list->childCount(), 0);
}

TEST_F(VariableHeightListViewTest, ANewWidthMeasuresEveryRowAgain)
{
    // Row 5 wraps to the width: twice as tall at half the width.
    class WrappingDelegate : public OpeningRowsDelegate {
    public:
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            const QSize size = OpeningRowsDelegate::sizeHint(option, index);
            // A width of 300 gives a height of 20 and 150 gives 40. The lower bound of 1 keeps a
            // view without width from dividing by zero.
            return index.row() == 5 ? QSize(size.width(), 6000 / std::max(option.rect.width(), 1)) : size;
        }
    } wrapping;
    view.setItemDelegate(&wrapping);
    // A new delegate means new heights without a model change, so the layout is asked for by hand.
    view.doItemsLayout();
    EXPECT_EQ(view.visualRect(model.index(5)).height(), 6000 / view.viewport()->width());
    view.resize(view.width() / 2, view.height());
    // No event loop runs in between: the new width must count straight after resize().
    EXPECT_EQ(view.visualRect(model.index(5)).height(), 6000 / view.viewport()->width());
    EXPECT_EQ(view.visualRect(model.index(6)).top(), view.visualRect(model.index(5)).bottom() + 1);
    // The local delegate dies before the fixture's view, so the view has to let go of it first.
    view.setItemDelegate(&delegate);
}

}
