#include "Services/Integrations/IntegrationService.h"

#include <gtest/gtest.h>

#include <QCoroTask>

namespace {

ImportPreviewItem previewRow(bool selected)
{
    ImportPreviewItem item;
    item.id = QStringLiteral("L1");
    item.name = QStringLiteral("Lamp");
    item.source = QStringLiteral("square");
    item.selected = selected;
    return item;
}

}

TEST(IntegrationImport, NothingSelectedIsANothingMovedSuccess)
{
    IntegrationService& service = IntegrationService::shared();
    ASSERT_EQ(service.modelContainer(), nullptr);

    const SyncResult none = QCoro::waitFor(service.importSelectedItems({previewRow(false)}, QStringLiteral("square")));
    EXPECT_TRUE(none.success);
    EXPECT_EQ(none.summary(), u"Square sync complete");

    const SyncResult some = QCoro::waitFor(service.importSelectedItems({previewRow(true)}, QStringLiteral("square")));
    EXPECT_FALSE(some.success);
    EXPECT_EQ(some.summary(), u"Square sync failed: Model container not available");
}
