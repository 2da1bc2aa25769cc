#include "Theme/SymbolImage.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

// The bundle sits in a static library: its registration has to be called
// explicitly, and from the global namespace.
static void registerSymbolResources()
{
    Q_INIT_RESOURCE(symbols);
}

namespace {

// Every symbol name in use, each drawn by "<name>.svg" of the bundle.
constexpr QStringView kSymbols[]{
    // Sidebar destinations and its sync status bar
    u"chart.bar.fill", u"shippingbox.fill", u"wrench.and.screwdriver.fill", u"person.2.fill",
    u"list.clipboard.fill", u"barcode", u"chart.line.uptrend.xyaxis", u"clock.arrow.2.circlepath", u"gear",
    u"arrow.triangle.2.circlepath", u"tablecells", u"square.fill", u"cart.fill", u"cloud.fill", u"arrow.up",
    u"arrow.down",
    // Toasts and outcomes
    u"checkmark.circle.fill", u"xmark.circle.fill", u"exclamationmark.triangle.fill", u"info.circle.fill",
    // Appearance choices
    u"gearshape.fill", u"sun.max.fill", u"moon.fill",
    // Icon buttons
    u"eye", u"pencil", u"trash", u"doc.on.doc", u"envelope", u"printer", u"plus", u"xmark",
    u"square.and.arrow.up", u"paperplane", u"arrow.clockwise", u"barcode.viewfinder",
    // Forms, lists and panels
    u"pencil.circle.fill", u"plus.circle", u"plus.circle.fill", u"minus.circle.fill", u"checkmark.circle",
    u"checkmark.square.fill", u"lock.fill", u"lock.open.fill", u"trash.fill", u"doc.text", u"doc.text.fill",
    u"clock.fill", u"arrow.up.circle.fill", u"arrow.down.circle.fill", u"square.and.arrow.down", u"person.fill",
    u"printer.fill", u"list.bullet", u"chevron.down", u"chevron.up", u"chevron.right", u"magnifyingglass",
    // Production screen
    u"square", u"tray", u"slider.horizontal.3", u"arrow.down.doc.fill",
    // Quick add
    u"camera.fill", u"questionmark.circle.fill", u"mappin",
    // Inventory table: row checkbox and Shopify push
    u"circle", u"bag.fill",
    // Settings sections and the logo placeholder
    u"building.2", u"tag", u"photo",
    // Work orders
    u"person", u"number", u"calendar", u"checklist", u"signature", u"envelope.fill", u"square.grid.2x2",
    u"doc", u"wrench.and.screwdriver",
    // Item form: picture and provider links
    u"photo.on.rectangle", u"link.circle.fill",
    // Work-order templates
    u"text.cursor", u"list.bullet.rectangle",
    // Production orders
    u"archivebox", u"clock.arrow.circlepath", u"ellipsis.circle.fill",
    // Production import preview
    u"ellipsis.circle", u"questionmark.circle", u"text.quote",
    // Label designs and the label designer
    u"star", u"star.fill", u"rectangle.dashed", u"square.and.pencil", u"info.circle", u"qrcode", u"textformat",
    u"line.diagonal", u"rectangle", u"text.alignleft", u"text.aligncenter", u"text.alignright",
    // Customer detail
    u"phone",
    // Production labels
    u"tag.fill",
    // Drawn for any name not above
    u"questionmark.square.dashed",
};

void ensureResources()
{
    static const bool loaded = (registerSymbolResources(), true);
    Q_UNUSED(loaded);
}

QString resourcePath(const QString& name)
{
    ensureResources();
    return QStringLiteral(":/symbols/") + (SymbolImage::contains(name) ? name : SymbolImage::fallbackName())
        + QStringLiteral(".svg");
}

} // namespace

bool SymbolImage::contains(const QString& name)
{
    return std::find(std::begin(kSymbols), std::end(kSymbols), QStringView(name)) != std::end(kSymbols);
}

QStringList SymbolImage::names()
{
    QStringList names;
    for (const QStringView name : kSymbols)
        names.append(name.toString());
    return names;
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
    QSvgRenderer(resourcePath(name)).render(&painter, QRectF(0, 0, edge, edge));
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
