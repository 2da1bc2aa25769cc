#pragma once

#include "Models/PrintQueueStatus.h"
#include "Views/Production/PrintQueueRows.h"

#include <QStyledItemDelegate>

class QBPrintQueueEntry;

// Draws the print queue's rows as one card per printer: the header with
// the printer, its label count and "Print All", then a row per entry with
// the selection dot, design, serial, product name, status and the print
// and skip buttons. Clicks on the buttons act through the screen's model;
// a click elsewhere on an entry selects it.
class PrintQueueRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kCardPadding = 12;
    static constexpr int kCardSpacing = 16;
    static constexpr int kCardRadius = 8;
    static constexpr int kStackSpacing = 8;
    static constexpr int kHeaderHeight = 24;
    static constexpr int kEntryHeight = 20;
    static constexpr int kEntryPadding = 2;
    static constexpr int kItemSpacing = 8;
    static constexpr int kDotSize = 6;
    static constexpr int kDesignMinimumWidth = 100;
    static constexpr int kIconButtonSize = 20;

    explicit PrintQueueRowDelegate(PrintQueueRows& rows, QObject* parent = nullptr);

    static int rowHeight(const PrintQueueRows::Row& row);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the buttons of a row drawn in `row` sit.
    static QRect printAllRect(const QRect& row);
    static QRect printRect(const QRect& row);
    static QRect skipRect(const QRect& row);

    static QString labelCountText(int count);
    static QString statusText(PrintQueueStatus status);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintCard(QPainter& painter, const QRect& row, const PrintQueueRows::Row& at) const;
    void paintHeader(QPainter& painter, const QRect& row, int group) const;
    void paintEntry(QPainter& painter, const QRect& row, const QBPrintQueueEntry& entry) const;

    PrintQueueRows& m_rows;
};
