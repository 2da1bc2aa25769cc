#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>

class BOMCardView;
class BOMListModel;
class QBBOM;

// The bills as a grid of cards, as many columns as fit at 350 points or
// more, each row as tall as its tallest card. Cards are built only for the
// bills in view and given other bills as the grid scrolls, so a shop with a
// thousand bills costs what one with ten does; the others are only measured.
class BOMCardGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kMinimumColumnWidth = 350;
    static constexpr int kSpacing = 16;
    static constexpr int kInset = 24;

    explicit BOMCardGrid(BOMListModel& model, QWidget* parent = nullptr);

    // Shows the model's filtered bills again, every card measured and refreshed.
    void refresh();
    int columnCount() const { return m_columns; }
    // Cards in view, row by row.
    QList<BOMCardView*> visibleCards() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void measure();
    void layoutCards(bool refreshAll);

    BOMListModel& m_model;
    QList<BOMCardView*> m_pool;
    int m_columns = 1;
    int m_columnWidth = 0;
    // By grid row: where it starts and how tall it is.
    QList<int> m_rowTops;
    QList<int> m_rowHeights;
    QHash<const QBBOM*, int> m_cardHeights;
};
