#pragma once

#include <QWidget>

// A plain container painted in the theme's surface colour, which follows a
// change of appearance.
class SurfaceBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
