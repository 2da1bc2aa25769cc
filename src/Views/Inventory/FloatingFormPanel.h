#pragma once

#include "Views/Inventory/FloatingPanel.h"

class QLabel;

// The floating card (560 by 700) that hosts a form over the inventory
// screen: a title bar with the hint "Drag to move" and a close button, and
// the content below it, which does its own scrolling. Escape does not close
// it. The content is the panel's child from then on.
class FloatingFormPanel : public FloatingPanel {
    Q_OBJECT

public:
    static constexpr QSize kCardSize{560, 700};

    FloatingFormPanel(QWidget* content, std::function<void()> onClose, QWidget* host);

    QWidget* content() const { return m_content; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_content;
    QLabel* m_hint;
};
