#pragma once

#include <QWidget>

// Holds one block of content as wide as its parent allows, up to a limit,
// and as high as the content needs at that width. Placed in a layout with a
// horizontal alignment it is centred at that width. Wrapped labels need
// this: aligned on their own, a layout gives them the width of their size
// hint (a guess of about 200 pixels) and the height of the full column's
// width, so they wrap early and lose their last lines.
class LimitedWidthFrame : public QWidget {
    Q_OBJECT

public:
    LimitedWidthFrame(int widthLimit, QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_widthLimit;
    QWidget* m_content;
};
