#include "Platform/UserDefaults.h"

QSettings& UserDefaults::store()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Quenbridge"));
    return settings;
}

bool UserDefaults::syncNow()
{
    store().sync();
    return store().status() == QSettings::NoError;
}
