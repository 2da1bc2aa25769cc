#include "GooglePushFixture.h"
#include "GuiTestSupport.h"

#include "Models/QBSerializedUnit.h"
#include "Views/Production/ProductionImportPreviewView.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The production screen over an integration service that reads the fake
// Sheets service, from the button to the units in the store.
class ProductionSheetsImportTest : public ::testing::Test, public GooglePushFixture {
protected:
    void SetUp() override
    {
        QBInventoryItem* board = db.context().create<QBInventoryItem>(u"Board"_s, u"B"_s, 0, Decimal(), 0, 0);
        board->setIsSerialized(true);
        db.context().create<QBSerializedUnit>(u"B-1"_s, board)->setStatusRaw(u"sold"_s);
        db.context().create<QBInventoryItem>(u"Lamp"_s, u"L"_s, 0, Decimal(), 0, 0);
        save();
        const QStringList header{u"Serial Number"_s, u"Status"_s, u"Mfg Date"_s, u"Notes"_s, u"Color"_s};
        sheets.addWorksheet(spreadsheet, u"Inventory"_s, {IntegrationService::googleSheetHeader()});
        sheets.addWorksheet(spreadsheet, u"Board"_s,
                            {header, {u"B-1"_s, u"In Repair"_s}, {u"B-2"_s, u"Available"_s, u"2024-03-07"_s}});
        sheets.addWorksheet(spreadsheet, u"Lamp"_s, {header, {u"L-1"_s}});

        view = std::make_unique<ProductionView>(db.context(), *service, toasts);
        view->resize(1200, 700);
        view->show();
        view->tabBar()->setCurrentIndex(2);
        service->setGoogleConnected(true);
    }

    ProductionImportPreviewView* preview() { return qobject_cast<ProductionImportPreviewView*>(view->presentedSheet()); }
    QString toastText() { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    QStringList serials(const QString& item)
    {
        QStringList found;
        for (const QBSerializedUnit* unit : stored(item)->serializedUnits())
            found.append(unit->serialNumber() + u':' + unit->statusRaw());
        found.sort();
        return found;
    }

    ToastManager toasts;
    std::unique_ptr<ProductionView> view;
};

}

TEST_F(ProductionSheetsImportTest, ImportFromSheetsPreviewsTheWorksheetsAndImportsTheirUnits)
{
    QPushButton* button = view->itemBar()->importButton();
    ASSERT_TRUE(button->isEnabled());
    button->click();
    ASSERT_TRUE(waitUntil([&] { return preview() != nullptr; }));
    EXPECT_EQ(preview()->countLabel()->text(), u"2 worksheets, 3 units found"_s);
    const auto& groups = view->model().productionImport().groups().value();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_FALSE(groups[0].units[0].isNew) << "B-1 is an update";
    EXPECT_TRUE(groups[1].needsSerialization);

    preview()->importButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_EQ(toastText(), u"Imported 3 units"_s);
    // The screen's groups, and the context of their items, go before the store is reopened.
    view.reset();
    EXPECT_EQ(serials(u"Board"_s), (QStringList{u"B-1:in_repair"_s, u"B-2:available"_s}));
    EXPECT_EQ(serials(u"Lamp"_s), QStringList{u"L-1:available"_s});
    EXPECT_TRUE(stored(u"Lamp"_s)->isSerialized());
}

TEST_F(ProductionSheetsImportTest, AFailedListOfWorksheetsIsToastedAndOpensNoPreview)
{
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        sheets.fail({SheetsFault::Kind::ServerError});
    view->itemBar()->importButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_TRUE(toastText().startsWith(u"Production preview failed: HTTP 500: "_s)) << toastText().toStdString();
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    EXPECT_EQ(view->presentedSheet(), nullptr);
}
