#pragma once

#include <QLayout>
#include <QList>

// The grid of the dashboard's metric cards. Compact: always four columns
// sharing the width equally. Comfortable: as many columns of at least 200
// points as the width allows, counted again at every resize. Rows fill one
// after the other; every cell is as tall as the tallest card.
class StatGridLayout : public QLayout {
    Q_OBJECT

public:
    static constexpr int kSpacing = 16;
    static constexpr int kCompactColumns = 4;
    static constexpr int kMinimumColumnWidth = 200;

    explicit StatGridLayout(QWidget* parent = nullptr);
    ~StatGridLayout() override;

    static int columnCount(int width, bool comfortable);
    bool isComfortable() const { return m_comfortable; }
    void setComfortable(bool comfortable);
    int columnCount() const { return columnCount(contentsRect().width(), m_comfortable); }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    int cellHeight() const;
    int heightFor(int contentWidth) const;

    QList<QLayoutItem*> m_items;
    bool m_comfortable = false;
};
