#include "Platform/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace {

QCollator& collatorForDefaultLocale()
{
    static QCollator collator;
    static QLocale configuredFor(QLocale::c());
    static bool configured = false;
    // The interface language can change while the program runs.
    if (!configured || configuredFor != QLocale()) {
        configuredFor = QLocale();
        // Qt's collator ignores numeric mode for the C locale, which a bare
        // machine (and every test run) has; English order is the neutral one.
        const bool plain = configuredFor.language() == QLocale::C;
        collator = QCollator(plain ? QLocale(QLocale::English, QLocale::UnitedStates) : configuredFor);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        configured = true;
    }
    return collator;
}

}

namespace NameOrder {

bool lessThan(const QString& left, const QString& right)
{
    return collatorForDefaultLocale().compare(left, right) < 0;
}

QCollatorSortKey sortKey(const QString& name)
{
    return collatorForDefaultLocale().sortKey(name);
}

}
