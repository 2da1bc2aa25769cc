#pragma once

#include <QIcon>
#include <QPixmap>

// The product logo from the application's resources, drawn from its vector
// source so it stays sharp at any size and on any screen.
class AppLogo {
public:
    AppLogo() = delete;

    // `height` in device-independent pixels; the width keeps the logo's
    // proportions. Null when the resource cannot be read.
    static QPixmap pixmap(int height, qreal devicePixelRatio);
    // The window icon: the logo at the sizes desktops ask for.
    static QIcon icon();
};
