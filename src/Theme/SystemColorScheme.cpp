#include "Theme/SystemColorScheme.h"

SystemColorScheme::SystemColorScheme(QObject* parent)
    : QObject(parent)
{
}

void SystemColorScheme::setScheme(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged(scheme);
}
