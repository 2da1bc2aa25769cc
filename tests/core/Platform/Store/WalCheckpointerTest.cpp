#include "Platform/Store/WalCheckpointer.h"

#include "Models/QBInventoryItem.h"

#include "TempStore.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

// Saves that follow one another with no pause, each a megabyte, as a shop
// grown through the store makes them: the log never grows far past its
// bound, however the copies behind the saves keep up.
TEST(WalCheckpointer, SavesOneAfterAnotherKeepTheLogBounded)
{
    TempStore store;
    constexpr qint64 kPageBytes = 4096;
    constexpr qint64 kBoundBytes = WalCheckpointer::kPagesBeforeWriterCheckpoint * kPageBytes;
    constexpr qint64 kSaveBytes = qint64(1) << 20;
    const QString log = store.path() + QStringLiteral("-wal");
    qint64 largest = 0;
    for (int save = 0; save * kSaveBytes < 2 * kBoundBytes; ++save) {
        ModelContext saving(store.container());
        auto* item = saving.create<QBInventoryItem>(QStringLiteral("Crate %1").arg(save),
                                                    QStringLiteral("CR-%1").arg(save), 1, Decimal(1), 0, 0);
        item->setImageData(QByteArray(kSaveBytes, char('a' + save % 26)));
        ASSERT_TRUE(saving.save().ok());
        largest = std::max(largest, QFileInfo(log).size());
    }
    EXPECT_LT(largest, kBoundBytes + 4 * kSaveBytes);
}
