#pragma once

#include <QStyledItemDelegate>

class ImportPreviewModel;

// Draws one import preview row as ImportPreviewRowLayout places it, with a
// rule under every row but the last. A click on the row ticks or unticks
// it; a click on its barcode switch flips only the barcode's import.
class ImportPreviewRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ImportPreviewRowDelegate(ImportPreviewModel& preview, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    ImportPreviewModel& m_preview;
};
