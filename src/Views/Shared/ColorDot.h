#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

// A filled circle of one colour: the dot beside a tag's name in pickers and
// rows. The widget keeps its diameter as its fixed size.
class ColorDot : public QWidget {
    Q_OBJECT

public:
    ColorDot(const QColor& color, int diameter, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // The dot as an icon, for the entries of a combo box or a menu.
    static QIcon icon(const QColor& color, int diameter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
