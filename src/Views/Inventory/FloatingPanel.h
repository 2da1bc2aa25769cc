#pragma once

#include "Views/Inventory/PanelDrag.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

// What the inventory screen's floating panels share: a layer over the whole
// host that dims it (black at 0.15; a click there calls onClose), and a card
// of a set size centred in it with its shadow, moved by dragging its title
// bar (see PanelDrag). The bar shows the open hand while the pointer is over
// it. Subclasses fill the title bar and the column below it. The card widens
// past its set width when its column needs more in the current language
// (never past the host).
class FloatingPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCornerRadius = 12;
    static constexpr int kShadowRadius = 20;
    static constexpr int kShadowOffset = 8;
    static constexpr double kBackdropOpacity = 0.15;
    static constexpr double kShadowOpacity = 0.3;

    QWidget* card() const { return m_card; }
    QWidget* titleBar() const { return m_titleBar; }
    QPointF position() const { return m_drag.position(); }
    // Asks the host to hide the panel; the host deletes it later.
    void requestClose();

protected:
    FloatingPanel(QSize cardSize, int titleBarVerticalInset, std::function<void()> onClose, QWidget* host);

    QHBoxLayout* titleBarLayout() const { return m_titleRow; }
    QVBoxLayout* cardLayout() const { return m_column; }
    // The bar's drag handle, "line.3.horizontal" in the caption style.
    QWidget* makeDragHandle();
    // "xmark.circle.fill" at 16 points; it closes the panel.
    QToolButton* makeCloseButton();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitCard();
    void placeCard();

    std::function<void()> m_onClose;
    QSize m_cardSize;
    QWidget* m_card;
    QWidget* m_titleBar;
    QHBoxLayout* m_titleRow;
    QVBoxLayout* m_column;
    PanelDrag m_drag;
};
