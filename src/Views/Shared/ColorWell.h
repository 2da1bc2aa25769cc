#pragma once

#include <QAbstractButton>

class ColorPicker;

// A small button filled with a colour; clicking it opens the colour panel
// and takes the colour chosen there. It shows no label of its own.
class ColorWell : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kWidth = 30;

    ColorWell(const QColor& color, ColorPicker& picker, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user chose a colour in the panel.
    void colorPicked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pick();

    QColor m_color;
    ColorPicker& m_picker;
};
