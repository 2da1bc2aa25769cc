#pragma once

#include <QLayout>
#include <QList>
#include <QPointF>
#include <QSizeF>

#include <optional>

// Lines its items up left to right in their order and starts a new row below
// when the next one would reach past the width, like words in a paragraph.
// Every item keeps its own ideal size (its size hint); none is asked to
// shrink. `spacing` is the gap between neighbours in a row and between rows.
// Hidden widgets take no place.
class FlowLayout : public QLayout {
public:
    // The overall size and each item's top-left corner, relative to the
    // layout's own top-left corner.
    struct Arrangement {
        QSizeF size;
        QList<QPointF> positions;
    };

    // With no width, or an infinite one, everything stands in one row. The
    // size's width is the width given (infinite when none), whatever the
    // items use; an item wider than the width gets a row of its own.
    static Arrangement arrange(const QList<QSizeF>& sizes, std::optional<double> width, double spacing);

    explicit FlowLayout(int spacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    int spacing() const override;
    void setSpacing(int spacing) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // All items in one row.
    QSize sizeHint() const override;
    // As wide as the widest item, so none is ever cut off.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> shownItems() const;
    static QList<QSizeF> idealSizes(const QList<QLayoutItem*>& items);

    QList<QLayoutItem*> m_items;
    int m_spacing;
};
