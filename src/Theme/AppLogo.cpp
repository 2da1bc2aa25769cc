#include "Theme/AppLogo.h"

#include <QPainter>
#include <QSvgRenderer>

// The logo sits in the GUI library's resources, which a static library has
// to register explicitly, and from the global namespace.
static void registerAppResources()
{
    Q_INIT_RESOURCE(app);
}

QPixmap AppLogo::pixmap(int height, qreal devicePixelRatio)
{
    static const bool registered = (registerAppResources(), true);
    Q_UNUSED(registered);
    QSvgRenderer renderer(QStringLiteral(":/app/AppLogo.svg"));
    if (!renderer.isValid())
        return {};
    const QSizeF natural = renderer.defaultSize();
    const qreal width = natural.height() > 0 ? height * natural.width() / natural.height() : height;
    QPixmap pixmap(QSize(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon AppLogo::icon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(size, 1.0));
    return icon;
}
