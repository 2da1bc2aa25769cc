#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QBInventoryTransaction;
class QPainter;
class QRect;
class QWidget;

// One line of the report's ledger, drawn in place by the ledger's delegate
// (a million movements are not a million widgets): date, type, item,
// quantity, unit cost and total, inset `rowPad` above and below and
// kSideInset on either side, the cells kCellSpacing apart like the header's.
class TransactionRowView {
public:
    static constexpr int kSideInset = 12;
    static constexpr int kCellSpacing = 8;
    static constexpr int kTypeSymbolGap = 4;

    TransactionRowView(const QBInventoryTransaction& transaction, const QString& currencyCode, int dateWidth,
                       int typeWidth, int qtyWidth, int costWidth, const QFont& bodyFont, const QFont& iconFont,
                       const QFont& monoFont, int rowPad);

    QString dateText() const;
    // The type's label and colour; a stored type outside the four reads as an adjustment.
    QString typeText() const;
    QColor typeColor() const;
    // "—" without an item.
    QString itemText() const;
    QString quantityText() const { return quantityText(m_signedQuantity); }
    QColor quantityColor() const { return quantityColor(m_signedQuantity); }
    QString unitCostText() const;
    QString totalCostText() const;

    // "+5", "-5", "0".
    static QString quantityText(qint64 signedQuantity);
    // The danger colour below 0, the success colour from 0 up.
    static QColor quantityColor(qint64 signedQuantity);

    int height() const { return height(m_bodyFont, m_iconFont, m_monoFont, m_rowPad); }
    static int height(const QFont& bodyFont, const QFont& iconFont, const QFont& monoFont, int rowPad);
    void paint(QPainter& painter, const QRect& rect, const QWidget* widget) const;

private:
    const QBInventoryTransaction& m_transaction;
    QString m_currencyCode;
    qint64 m_signedQuantity;
    int m_dateWidth;
    int m_typeWidth;
    int m_qtyWidth;
    int m_costWidth;
    QFont m_bodyFont;
    QFont m_iconFont;
    QFont m_monoFont;
    int m_rowPad;
};
