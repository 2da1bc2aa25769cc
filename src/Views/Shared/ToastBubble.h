#pragma once

#include "Views/Shared/ToastMessage.h"

#include <QWidget>

class QLabel;

// The drawn toast: the icon in the style's colour beside the message, on the
// elevated surface, in a rounded outline of the style's colour, with a soft
// shadow 4 points below. It sizes itself to its message; its edges hold the
// room for the shadow. The shadow is painted here rather than by a graphics
// effect, as the overlay's fade already is one and Qt cannot nest them.
class ToastBubble : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHorizontalInset = 16;
    static constexpr int kVerticalInset = 10;
    static constexpr int kSpacing = 8;
    static constexpr int kCornerRadius = 8;
    static constexpr int kShadowMargin = 12;

    explicit ToastBubble(QWidget* parent = nullptr);

    void setMessage(const ToastMessage& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showMessage();
    QRect cardRect() const;

    ToastMessage m_message;
    QLabel* m_icon;
    QLabel* m_text;
};
