#pragma once

#include "Models/SerializedUnitStatus.h"

#include <QWidget>

class QPainter;

// The capsule badge of a unit status: its display name in the status colour
// on that colour at 15% opacity. The unit table draws the same badge in its
// cells through paint().
class StatusBadgeView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHorizontalInset = 8;
    static constexpr int kVerticalInset = 3;
    static constexpr qreal kFillOpacity = 0.15;

    explicit StatusBadgeView(SerializedUnitStatus status, QWidget* parent = nullptr);

    SerializedUnitStatus status() const { return m_status; }
    void setStatus(SerializedUnitStatus status);

    // The status's display name in the interface language.
    static QString displayName(SerializedUnitStatus status);
    static QFont font();
    static QSize badgeSize(SerializedUnitStatus status);
    // Draws the badge at its own size, vertically centred in `area` and at its leading edge.
    static void paint(QPainter& painter, const QRect& area, SerializedUnitStatus status,
                      Qt::LayoutDirection direction = Qt::LeftToRight);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SerializedUnitStatus m_status;
};
