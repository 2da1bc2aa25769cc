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

    QColor toQColor() const { return m_color; }
    operator QColor() const { return m_color; }

private:
    QColor m_color;
};
