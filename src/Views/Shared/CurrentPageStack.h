#pragma once

#include <QStackedWidget>

// Pages shown one at a time, taking the height the shown page needs rather
// than that of the tallest: a card whose forms differ in height fits each.
// Its pages are CurrentPageStack::Page, which ask for no room while hidden
// (a stacked layout otherwise sizes itself by every page it holds).
class CurrentPageStack : public QStackedWidget {
    Q_OBJECT

public:
    class Page : public QWidget {
    public:
        using QWidget::QWidget;

        QSize sizeHint() const override;
        QSize minimumSizeHint() const override;
        int heightForWidth(int width) const override;
    };

    explicit CurrentPageStack(QWidget* parent = nullptr);
};
