#pragma once

#include <QAbstractButton>

class QBInventoryItem;
class QLabel;

// One item offered for a worksheet that several items match: its name,
// SKU, quantity, price, unit count and tracking badge. The whole row is the
// button; it shows as chosen while `isChosen`.
class ImportCandidateRow : public QAbstractButton {
    Q_OBJECT

public:
    ImportCandidateRow(const QBInventoryItem& item, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    // The texts under the name: "SKU: …", "Qty: …", the price, the unit count.
    const QStringList& details() const { return m_detailTexts; }
    QString badgeText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshIcon();

    bool m_chosen = false;
    bool m_serialized;
    QLabel* m_icon;
    QLabel* m_name;
    QStringList m_detailTexts;
    QLabel* m_badge;
};
