#pragma once

#include "Theme/ColorScheme.h"

#include <QObject>

// The desktop's own light or dark choice, as far as it can be known; light
// where the desktop says nothing. Subclasses feed it from their source.
class SystemColorScheme : public QObject {
    Q_OBJECT

public:
    explicit SystemColorScheme(QObject* parent = nullptr);

    ColorScheme scheme() const { return m_scheme; }

Q_SIGNALS:
    void schemeChanged(ColorScheme scheme);

protected:
    void setScheme(ColorScheme scheme);

private:
    ColorScheme m_scheme = ColorScheme::Light;
};
