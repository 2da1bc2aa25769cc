#pragma once

#include <QByteArray>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>

class QBInventoryItem;

// Draws the inventory table's cells that are more than a text: the name
// with its checkbox and thumbnail, the SKU with the internal SKU below, the
// quantity with its backorder or low-stock mark, the source badges and the
// row's action buttons. The table turns clicks on the checkbox and the
// buttons into its requests, through the rects given here.
//
// Thumbnails come from the shared picture cache. A picture not decoded yet
// shows the "photo" placeholder while it is decoded on the next turn of the
// event loop; bytes that are no picture keep the placeholder for good.
class InventoryTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kThumbnailSize = 32;
    static constexpr int kCheckboxSize = 14;
    static constexpr int kSpacing = 8;
    static constexpr int kActionSize = 16;
    static constexpr int kActionSpacing = 4;

    enum class Action { View, Edit, Duplicate, Delete };

    struct Hooks {
        std::function<bool(const QBInventoryItem*)> isChecked;
        std::function<bool()> showsThumbnails;
    };

    InventoryTableDelegate(Hooks hooks, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the parts of a cell lie, for drawing and for clicks.
    static QRect checkboxRect(const QRect& cell);
    // Where the Name cell writes the name, after the checkbox and the thumbnail.
    static QRect nameTextRect(const QRect& cell, bool thumbnails);
    static QRect actionRect(const QRect& cell, Action action);
    static QString actionSymbol(Action action);

Q_SIGNALS:
    // A thumbnail was decoded: the rows showing it can be drawn again.
    void thumbnailReady();

private:
    void paintName(QPainter& painter, const QStyleOptionViewItem& option, const QBInventoryItem& item) const;
    void paintSku(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintQuantity(QPainter& painter, const QStyleOptionViewItem& option, const QBInventoryItem& item) const;
    void paintSource(QPainter& painter, const QStyleOptionViewItem& option, const QBInventoryItem& item) const;
    void paintActions(QPainter& painter, const QStyleOptionViewItem& option) const;
    void paintThumbnail(QPainter& painter, const QRect& frame, const QBInventoryItem& item, qreal ratio) const;
    void requestDecode(const QByteArray& bytes) const;
    void decodePending();

    Hooks m_hooks;
    mutable QList<QByteArray> m_pending;
    mutable QSet<size_t> m_undecodable;
};
