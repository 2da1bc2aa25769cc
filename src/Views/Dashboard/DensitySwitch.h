#pragma once

#include <QAbstractButton>

// The dashboard's switch between the compact and the comfortable view: a
// small framed symbol showing the other density's grid.
class DensitySwitch : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSize = 28;
    static constexpr int kCornerRadius = 6;
    static constexpr qreal kSymbolPoints = 14;

    explicit DensitySwitch(QWidget* parent = nullptr);

    bool isComfortable() const { return m_comfortable; }
    void setComfortable(bool comfortable);
    // "rectangle.grid.1x2" while comfortable, "rectangle.grid.2x2" while compact.
    QString symbol() const;

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    bool m_comfortable = false;
};
