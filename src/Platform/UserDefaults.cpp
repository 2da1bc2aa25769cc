#include "Platform/UserDefaults.h"

QSettings& UserDefaults::store()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Quenbridge"));
    return settings;
}
