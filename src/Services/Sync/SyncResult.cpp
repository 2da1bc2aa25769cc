#include "Services/Sync/SyncResult.h"

#include "Platform/Clock.h"

#include <QCoreApplication>

SyncResult SyncResult::failure(const QString& integration, const QString& error)
{
    return {integration, false, 0, 0, {error}, {}, Clock::now()};
}

QString SyncResult::summary() const
{
    if (!success) {
        const QString headline = errors.isEmpty() ? QStringLiteral("Unknown error") : errors.first();
        return integration + u" sync failed: " + headline;
    }
    if (hasRefusals()) {
        const auto refused = errors.size();
        return refused == 1
            ? QCoreApplication::translate("SyncResult", "%1 sync completed with 1 refused change").arg(integration)
            : QCoreApplication::translate("SyncResult", "%1 sync completed with %2 refused changes")
                  .arg(integration)
                  .arg(refused);
    }
    QStringList parts;
    if (itemsPushed >= 1)
        parts.append(QString::number(itemsPushed) + u" pushed");
    if (itemsPulled >= 1)
        parts.append(QString::number(itemsPulled) + u" pulled");
    QString text = parts.isEmpty() ? QString(integration + u" sync complete")
                                   : QString(integration + u": " + parts.join(u", "));
    if (!warnings.isEmpty()) {
        const auto count = warnings.size();
        text += u" (" + QString::number(count) + (count == 1 ? QStringLiteral(" warning)") : QStringLiteral(" warnings)"));
    }
    return text;
}
