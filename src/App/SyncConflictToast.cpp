/*
 * Builds the two sync warnings and shows them as toasts with the same icon and warning style. Each
 * show function asks its text function first and stays silent when that gives none, so a count
 * below one raises no toast.
 */
#include "App/SyncConflictToast.h"

#include "Views/Shared/ToastManager.h"

#include <QMetaType>

#include <limits>

namespace {

// Decides by the stored type, not by what QVariant could convert, so the text "3" or the double
// 3.0 gives none.
std::optional<qint64> integerCount(const QVariant& count)
{
    switch (count.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return count.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const quint64 value = count.toULongLong();
        // An unsigned value above the qint64 maximum would turn negative in the cast.
        if (value > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value);
    }
    default:
        return std::nullopt;
    }
}

}

std::optional<QString> SyncConflictToast::message(const QVariantMap& userInfo)
{
    // An absent key gives an invalid QVariant, whose type falls to the default case.
    const std::optional<qint64> count = integerCount(userInfo.value(QStringLiteral("count")));
    if (!count || *count < 1)
        return std::nullopt;
    // Plain digits, the same text for one edit and for many.
    return tr("%1 edit(s) overwritten by newer changes from another device").arg(QString::number(*count));
}

void SyncConflictToast::show(const QVariantMap& userInfo, ToastManager& toasts)
{
    if (const std::optional<QString> text = message(userInfo))
        toasts.show(*text, QLatin1String(kIcon), ToastStyle::Warning);
}

std::optional<QString> SyncConflictToast::waitingMessage(qsizetype count)
{
    if (count < 1)
        return std::nullopt;
    return count == 1 ? tr("1 sync conflict waits for your decision")
                      : tr("%1 sync conflicts wait for your decision").arg(count);
}

void SyncConflictToast::showWaiting(qsizetype count, ToastManager& toasts)
{
    if (const std::optional<QString> text = waitingMessage(count))
        toasts.show(*text, QLatin1String(kIcon), ToastStyle::Warning);
}
