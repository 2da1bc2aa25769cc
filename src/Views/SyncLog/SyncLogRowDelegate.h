#pragma once

#include <QHash>
#include <QStyledItemDelegate>
#include <QUuid>

#include <optional>

class QAbstractItemView;
class SyncLogModel;
struct SyncLogEntryDTO;

// Draws the sync log's rows: each entry as a SyncLogRow, open when it is the
// screen's open entry, and last, while the server holds more, the "Load
// More" button. A click on an entry opens or closes it; a click on the
// button loads the next page unless a load runs. Closed rows take one of
// two heights, known once, so laying out a long list measures no text.
class SyncLogRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kListInsetX = 16;
    static constexpr int kListInsetY = 8;
    static constexpr int kRowGap = 1;
    static constexpr int kFooterPadding = 8;

    SyncLogRowDelegate(SyncLogModel& model, QAbstractItemView& view, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a row's own drawing sits within the rectangle the view gives it.
    QRect rowArea(const QRect& cell, int row) const;
    // "Load More (70 remaining)".
    static QString loadMoreText(qint64 remaining);
    // The font or the style changed: the closed rows' heights are measured again.
    void refreshMetrics();
    // Turns the footer's progress indicator while a load runs.
    void setSpinnerAngle(int degrees) { m_spinnerAngle = degrees; }

    // The height of an entry's own drawing, open or closed, at the view's width.
    int entryHeight(const SyncLogEntryDTO& entry, bool open) const;
    // While an entry opens or closes it is drawn this high, open and cut
    // off below; null when it does not move.
    std::optional<int> movingHeight(const QUuid& id) const;
    void setMovingHeight(const QUuid& id, int height) { m_moving.insert(id, height); }
    void clearMoving() { m_moving.clear(); }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    int contentHeight(int row) const;
    int footerHeight() const;
    void paintFooter(QPainter& painter, const QRect& area) const;

    SyncLogModel& m_model;
    QAbstractItemView& m_view;
    int m_oneLineHeight = 0;
    int m_twoLineHeight = 0;
    int m_footerHeight = 0;
    int m_spinnerAngle = 0;
    QHash<QUuid, int> m_moving;
};
