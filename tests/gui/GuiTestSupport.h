#pragma once

#include "WaitUntil.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

// Waiting on the event loop and measuring what a grabbed widget shows.
namespace GuiTestSupport {

// Presses the alert's button with this title, as a user would.
inline void clickButton(QMessageBox* alert, const QString& text)
{
    for (QAbstractButton* button : alert->buttons()) {
        if (button->text() == text)
            button->click();
    }
}

using TestWaiting::waitUntil;

// A translucent colour as it shows over an opaque one.
inline QColor over(const QColor& top, const QColor& below)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                            float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

inline double relativeLuminance(const QColor& color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// WCAG contrast ratio, from 1 (none) to 21 (black on white).
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour covering most of the image: the background behind any text.
inline QColor dominantColor(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

// The image's pixel that stands out most from the background: the ink of its text.
inline QColor inkColor(const QImage& image, const QColor& background)
{
    QColor ink = background;
    double bestRatio = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            const double ratio = contrastRatio(pixel, background);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                ink = pixel;
            }
        }
    }
    return ink;
}

// Presses the alert's button of that role, as the user would.
inline void answer(QMessageBox* alert, QMessageBox::ButtonRole role)
{
    for (QAbstractButton* button : alert->buttons()) {
        if (alert->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
}

// The command `text` of the window's menu `menuTitle`; null when there is none.
inline QAction* menuAction(QMainWindow* window, const QString& menuTitle, const QString& text)
{
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->text() != menuTitle || !menu->menu())
            continue;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

}
