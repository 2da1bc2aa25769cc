/*
 * Runs a table of finished sync results through summary() and compares each with the one line of
 * text expected for it. The rows cover failure, success with and without counts, warnings and
 * refused changes, so they also pin which of these wins when several are present.
 */
#include "Services/Sync/SyncResult.h"

#include <gtest/gtest.h>

TEST(SyncResult, SummaryIsOneLineForEveryOutcome)
{
    struct Case {
        SyncResult result;
        QString summary;
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A failed result shows its first error, or "Unknown error" when it has none, and drops counts
    // and warnings. In a successful one errors outrank both: 4 pushed, 1 pulled and one error
    // reads "1 refused change". A count of zero or -1 is left out.
    const std::vector<Case> cases{
        {{QStringLiteral("Cloud"), false, 3, 4, {}, {QStringLiteral("late")}, now},
         QStringLiteral("Cloud sync failed: Unknown error")},
        {{QStringLiteral("Square"), false, 0, 0, {QStringLiteral("Offline"), QStringLiteral("Later")}, {}, now},
         QStringLiteral("Square sync failed: Offline")},
        {{QStringLiteral("Cloud"), true, 0, 0, {}, {}, now}, QStringLiteral("Cloud sync complete")},
        {{QStringLiteral("Shopify"), true, 5, 0, {}, {}, now}, QStringLiteral("Shopify: 5 pushed")},
        {{QStringLiteral("Google"), true, 0, 1200, {}, {}, now}, QStringLiteral("Google: 1200 pulled")},
        {{QStringLiteral("Shopify"), true, 2, 3, {}, {QStringLiteral("a")}, now},
         QStringLiteral("Shopify: 2 pushed, 3 pulled (1 warning)")},
        {{QStringLiteral("Cloud"), true, -1, 0, {}, {QStringLiteral("a"), QStringLiteral("b")}, now},
         QStringLiteral("Cloud sync complete (2 warnings)")},
        {{QStringLiteral("Cloud"), true, 4, 1, {QStringLiteral("Customer “Anna Berg”: phone: invalid format")}, {}, now},
         QStringLiteral("Cloud sync completed with 1 refused change")},
        {{QStringLiteral("Cloud"), true, 0, 0, {QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}, now},
         QStringLiteral("Cloud sync completed with 2 refused changes")},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(entry.result.summary(), entry.summary) << entry.summary.toStdString();
}
