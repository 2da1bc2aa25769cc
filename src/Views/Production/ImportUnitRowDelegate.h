#pragma once

#include <QStyledItemDelegate>

class ProductionImportPreviewModel;

// Draws one import unit of a worksheet section: its check box, serial,
// status, date, notes and NEW or UPDATE mark, and under a unit that names
// a customer the customer resolution row with its menu button. A click on
// the unit row toggles the unit; a click on the menu button asks for the
// customer menu.
class ImportUnitRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kUnitRowHeight = 36;
    static constexpr int kCustomerRowHeight = 24;
    static constexpr int kInset = 12;
    static constexpr int kSpacing = 8;
    static constexpr int kCheckSize = 20;
    static constexpr int kSerialMinimumWidth = 100;
    static constexpr int kDividerIndent = 44;
    static constexpr int kMenuButtonWidth = 24;
    static constexpr int kCustomerLeadingSpace = 28;

    ImportUnitRowDelegate(ProductionImportPreviewModel& preview, int groupIdx, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    static int rowHeight(bool hasCustomerRow);
    // Where the menu button of a row's customer line sits.
    static QRect menuButtonRect(const QRect& row);

Q_SIGNALS:
    void customerMenuRequested(int unitIdx, QPoint globalPosition);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintUnitRow(QPainter& painter, const QStyleOptionViewItem& option, int unitIdx) const;
    void paintCustomerRow(QPainter& painter, const QStyleOptionViewItem& option, int unitIdx) const;

    ProductionImportPreviewModel& m_preview;
    int m_groupIdx;
};
