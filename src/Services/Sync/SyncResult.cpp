/*
 * Makes the result of a failed run and turns any result into one line for the user. summary()
 * tests the outcomes from worst to best, failure, pause, refusals and then plain success, and the
 * first that holds decides the wording.
 */
#include "Services/Sync/SyncResult.h"

#include "Platform/Clock.h"

#include <QCoreApplication>

namespace {

// The program's own cloud is said in the interface's language; the
// providers' names are their own.
QString shownName(const QString& integration)
{
    return integration == u"Cloud" ? QCoreApplication::translate("SyncResult", "Cloud") : integration;
}

}

SyncResult SyncResult::failure(const QString& integration, const QString& error)
{
    // Filled by position, so the values must keep the order of the struct's members; `paused`
    // keeps its default of none.
    return {integration, false, 0, 0, {error}, {}, Clock::now()};
}

QString SyncResult::summary() const
{
    const QString name = shownName(integration);
    if (!success) {
        const QString headline =
            errors.isEmpty() ? QCoreApplication::translate("SyncResult", "Unknown error") : errors.first();
        // One arg() call fills both places, so a "%1" inside the error text is left alone.
        return QCoreApplication::translate("SyncResult", "%1 sync failed: %2").arg(name, headline);
    }
    if (isPaused()) {
        return QCoreApplication::translate("SyncResult", "%1 sync paused: %2 of %3 changes sent")
            .arg(name)
            .arg(paused->sent)
            .arg(paused->total);
    }
    // Success with errors present, so the count below is at least 1.
    if (hasRefusals()) {
        const auto refused = errors.size();
        return refused == 1
            ? QCoreApplication::translate("SyncResult", "%1 sync completed with 1 refused change").arg(name)
            : QCoreApplication::translate("SyncResult", "%1 sync completed with %2 refused changes")
                  .arg(name)
                  .arg(refused);
    }
    // Counts of zero are left out: 0 pushed, 4 pulled and 2 warnings give "Square: 4 pulled (2
    // warnings)". Warnings are mentioned on this path only.
    QStringList parts;
    if (itemsPushed >= 1)
        parts.append(QCoreApplication::translate("SyncResult", "%1 pushed").arg(itemsPushed));
    if (itemsPulled >= 1)
        parts.append(QCoreApplication::translate("SyncResult", "%1 pulled").arg(itemsPulled));
    QString text = parts.isEmpty() ? QCoreApplication::translate("SyncResult", "%1 sync complete").arg(name)
                                   : name + u": " + parts.join(u", ");
    if (warnings.size() == 1)
        text += u' ' + QCoreApplication::translate("SyncResult", "(1 warning)");
    else if (warnings.size() > 1)
        text += u' ' + QCoreApplication::translate("SyncResult", "(%1 warnings)").arg(warnings.size());
    return text;
}
