#include "Theme/SymbolImage.h"

#include <QDir>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QSvgRenderer>

// The bundle sits in a static library: its registration has to be called
// explicitly, and from the global namespace.
static void registerSymbolResources()
{
    Q_INIT_RESOURCE(symbols);
}

namespace {

// Every drawing of the bundle, by name: "<name>.svg" draws <name>.
const QStringList& bundledSymbolNames()
{
    static const QStringList names = [] {
        registerSymbolResources();
        QStringList found;
        for (const QString& file : QDir(QStringLiteral(":/symbols")).entryList({QStringLiteral("*.svg")}, QDir::Files))
            found.append(file.chopped(4));
        return found;
    }();
    return names;
}

QString symbolResourcePath(const QString& name)
{
    return QStringLiteral(":/symbols/") + (SymbolImage::contains(name) ? name : SymbolImage::fallbackName())
        + QStringLiteral(".svg");
}

} // namespace

bool SymbolImage::contains(const QString& name)
{
    static const QSet<QString> known(bundledSymbolNames().begin(), bundledSymbolNames().end());
    return known.contains(name);
}

QStringList SymbolImage::names()
{
    return bundledSymbolNames();
}

QString SymbolImage::fallbackName()
{
    return QStringLiteral("questionmark.square.dashed");
}

QPixmap SymbolImage::pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio)
{
    const int edge = qMax(1, qRound(size * devicePixelRatio));
    const QString key = QStringLiteral("symbol:%1:%2:%3").arg(name, color.name(QColor::HexArgb)).arg(edge);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(symbolResourcePath(name)).render(&painter, QRectF(0, 0, edge, edge));
    // The drawings are black shapes: keep their coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();

    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon SymbolImage::icon(const QString& name, const QColor& color)
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(pixmap(name, color, size));
    return icon;
}
