#pragma once

#include <QWidget>

// The rows of a dashboard card that may hold thousands of records: drawn,
// not built. Rows of one height are stacked with 12 points, a divider line
// and 12 points between two of them; only the rows in the exposed part of
// the widget are drawn, so a card's records are read only when scrolled
// into view. A clickable list answers a click anywhere on a row and shows
// the pointing hand over it.
class DashboardRowList : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowSpacing = 12;
    static constexpr int kCompactInset = 4;
    static constexpr int kComfortableInset = 12;

    explicit DashboardRowList(bool clickable, QWidget* parent = nullptr);

    // Call after the number of rows or their density changes.
    void reset(int rowCount, bool comfortable);
    int rowCount() const { return m_rowCount; }
    bool isComfortable() const { return m_comfortable; }
    // The row's whole rectangle, its margins above and below included.
    QRect rowRect(int row) const;
    // -1 outside every row.
    int rowAt(const QPoint& point) const;
    // The rows the last paint drew, for tests: only those in view.
    int paintedRowCount() const { return m_paintedRows; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void rowClicked(int row);

protected:
    // The height of a row's content, without its margins.
    virtual int contentHeight() const = 0;
    virtual void paintRow(QPainter& painter, const QRect& content, int row) = 0;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int inset() const { return m_comfortable ? kComfortableInset : kCompactInset; }
    int rowHeight() const { return contentHeight() + 2 * inset(); }
    int pitch() const { return rowHeight() + 2 * kRowSpacing + 1; }
    int totalHeight() const;

    bool m_clickable;
    int m_rowCount = 0;
    bool m_comfortable = false;
    int m_paintedRows = 0;
};
