#pragma once

#include "Models/WorkOrderStatus.h"

#include <QDateTime>
#include <QSizeF>
#include <QWidget>

#include <optional>

class QBLabelTemplate;
class QBWorkOrder;

// A schematic of the work order's tag at screen scale: the lines the tag
// carries, in fixed small fonts, in a white box of the label's proportions.
// It does not render the tag page; what does not fit is cut off.
class WorkOrderTagPreview : public QWidget {
    Q_OBJECT

public:
    WorkOrderTagPreview(const QBWorkOrder& workOrder, QWidget* parent = nullptr);

    void setLabelSize(QSizeF points);
    // The box a label of `points` takes: large labels shrink into 300 × 150,
    // small ones grow by at most 1.5 times.
    static QSizeF boxSize(QSizeF points);
    QSizeF boxSize() const { return boxSize(m_labelSize); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_displayId;
    std::optional<QString> m_customerName;
    std::optional<QDateTime> m_dueDate;
    WorkOrderStatus m_status;
    QSizeF m_labelSize;
};
