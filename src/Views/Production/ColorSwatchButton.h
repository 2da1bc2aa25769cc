#pragma once

#include <QAbstractButton>

// One colour of a fixed palette: a filled circle, ringed in white while it
// is the chosen colour.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kDiameter = 24;
    static constexpr int kRingWidth = 2;

    ColorSwatchButton(const QString& hex, QWidget* parent = nullptr);

    QString hex() const { return m_hex; }
    bool isOutlined() const { return m_outlined; }
    void setOutlined(bool outlined);

    QSize sizeHint() const override { return {kDiameter, kDiameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_hex;
    bool m_outlined = false;
};
