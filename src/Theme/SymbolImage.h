#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The symbol images that records and screens name by text
// ("checkmark.circle.fill"), drawn from bundled 24x24 SVGs in one colour:
// "<name>.svg" of the bundle draws <name>. A name without an image of its
// own draws a neutral placeholder.
class SymbolImage {
public:
    SymbolImage() = delete;

    static bool contains(const QString& name);
    static QStringList names();
    static QString fallbackName();

    // size is the logical edge in pixels.
    static QPixmap pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
    static QIcon icon(const QString& name, const QColor& color);
};
