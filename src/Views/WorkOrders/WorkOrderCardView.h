#pragma once

#include <QFrame>

class QBWorkOrder;
class QLabel;
class QPushButton;
class QuickStatusMenu;
class QVBoxLayout;
class WorkOrderListModel;

// One work order on the board: title and id, the status menu, customer,
// quantity, due date (red when overdue), checklist progress, the marks for
// a sent e-mail, terms and a signature, tag chips, and Edit, Email and
// delete. A click elsewhere on the card opens it; its context menu is the
// board's. The board reuses cards as they scroll, so the record can change.
class WorkOrderCardView : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 250;

    explicit WorkOrderCardView(WorkOrderListModel& model, QWidget* parent = nullptr);

    QBWorkOrder* workOrder() const { return m_workOrder; }
    void setWorkOrder(QBWorkOrder* workOrder);
    // Drawn outlined in the accent colour while its work order is the selected one.
    void setOutlined(bool outlined);
    bool isOutlined() const { return m_outlined; }

    // The texts shown, for tests and accessibility: "Customer: N/A" and so on.
    QStringList detailTexts() const;
    QPushButton* emailButton() const { return m_emailButton; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    WorkOrderListModel& m_model;
    QBWorkOrder* m_workOrder = nullptr;
    bool m_outlined = false;
    QLabel* m_title;
    QLabel* m_displayId;
    QuickStatusMenu* m_status;
    QWidget* m_details;
    QPushButton* m_emailButton;
};
