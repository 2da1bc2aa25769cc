#pragma once

#include <QWidget>

class QBProgressTag;
class QPainter;

// A production order's status as a capsule: the status text in the colour
// of the progress tag of that name, on the same colour faintly; gray when no
// tag carries the name.
class OrderStatusBadge : public QWidget {
    Q_OBJECT

public:
    OrderStatusBadge(const QString& name = QString(), const QBProgressTag* tag = nullptr, QWidget* parent = nullptr);

    void setStatus(const QString& name, const QBProgressTag* tag);
    QString name() const { return m_name; }
    QColor badgeColor() const { return m_color; }
    static QColor badgeColor(const QBProgressTag* tag);

    QSize sizeHint() const override;

    // Draws the capsule filling `area`, for widgets and painted rows alike.
    static void paint(QPainter& painter, const QRect& area, const QString& name, const QColor& color);
    static QSize badgeSize(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QColor m_color;
};
