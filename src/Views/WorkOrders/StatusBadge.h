#pragma once

#include "Models/WorkOrderStatus.h"

#include <QWidget>

// A work-order status as a small label: its symbol and name in the status
// colour on a tint of it.
class StatusBadge : public QWidget {
    Q_OBJECT

public:
    explicit StatusBadge(WorkOrderStatus status, QWidget* parent = nullptr);

    WorkOrderStatus status() const { return m_status; }
    void setStatus(WorkOrderStatus status);
    QString text() const;
    static QString localizedName(WorkOrderStatus status);

    QSize sizeHint() const override;

    // Draws the badge at `origin` (its top-left), for widgets and delegates
    // alike. A valid `ground` is laid under the badge's tint, for a surface
    // in another colour than its own (a selected row in the status colour).
    static void paint(QPainter& painter, const QPoint& origin, WorkOrderStatus status,
                      const QColor& ground = QColor());
    static QSize badgeSize(WorkOrderStatus status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WorkOrderStatus m_status;
};
