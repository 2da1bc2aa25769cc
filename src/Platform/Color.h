#pragma once

#include <QColor>
#include <QStringView>

// A colour written as hex text, as records and themes store it. Reading never
// fails: text that is not a usable colour gives opaque black.
class Color {
public:
    // "#3B82F6" and "3B82F6" are opaque; eight digits lead with the opacity.
    explicit Color(QStringView hex);

    static QColor fromHex(QStringView hex);
    // Six upper-case hex digits, red, green and blue, no "#" and no opacity:
    // each sRGB component times 255, truncated, so a colour read from hex
    // text gives the same text back. "F59E0B" for a colour with no sRGB form.
    static QString toHex(const QColor& color);
    QString toHex() const { return toHex(m_color); }

    QColor toQColor() const { return m_color; }
    operator QColor() const { return m_color; }

private:
    QColor m_color;
};
