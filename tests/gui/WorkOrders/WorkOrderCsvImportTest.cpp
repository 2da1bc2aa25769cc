/*
 * Checks that a work order template can be turned into a sample CSV, filled in and imported back
 * as a real work order. The fixture saves one template with one checklist line, filledSample()
 * writes the sample to a temporary folder, and WorkOrderListModel reads it back. beginImport()
 * comes before handleCSVImport() because it tells the model which template the rows belong to. One
 * test runs the import against a store whose writes fail, and another covers only the suggested
 * file name.
 */
#include "StoreFiles.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Services/CSV/CSVService.h"
#include "Views/WorkOrders/WorkOrderListModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WorkOrderCsvImportTest : public ::testing::Test {
protected:
    WorkOrderCsvImportTest()
    {
        source = store.context().create<QBWorkOrderTemplate>(u"Bench Repair"_s);
        source->setChecklistItems({ChecklistTemplateItem(u"Clean"_s, false, 0)});
        EXPECT_TRUE(store.context().save());
    }
    // Plays the user who ticks the checklist. The generated row ends with the "Clean" column, so
    // turning the closing ",no" into ",yes" is what later makes the imported line checked.
    QString filledSample()
    {
        QString text = CSVService::workOrderTemplate(*source);
        text.replace(u",no\n"_s, u",yes\n"_s);
        const QString path = dir.filePath(u"sample.csv"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
    QList<QBWorkOrder*> liveWorkOrders() { return store.context().fetch<QBWorkOrder>().value(); }

    TempStore store;
    QTemporaryDir dir;
    RecordingEmailSender email;
    ToastManager toasts;
    QBWorkOrderTemplate* source = nullptr;
};

TEST_F(WorkOrderCsvImportTest, AFilledInSampleBecomesAWorkOrderOfTheTemplate)
{
    WorkOrderListModel model(store.context(), email, WorkOrderCsv::shared(), toasts);
    EXPECT_TRUE(WorkOrderCsv::shared().isAvailable());
    model.beginImport(source);
    model.handleCSVImport(filledSample());
    EXPECT_EQ(model.importResultMessage(), u"Successfully imported 1 work order."_s);
    // A finished import also clears the chosen template, so the next one has to start with
    // beginImport() again.
    EXPECT_EQ(model.importTemplate(), nullptr);
    const auto orders = liveWorkOrders();
    ASSERT_EQ(orders.size(), 1);
    // The title comes from the sample row's own text, not from the template's name "Bench Repair".
    EXPECT_EQ(orders.first()->title(), u"Guitar Setup"_s);
    EXPECT_EQ(orders.first()->workOrderTemplate(), source);
    ASSERT_EQ(orders.first()->checklistStatus().size(), 1);
    EXPECT_TRUE(orders.first()->checklistStatus().first().checked);
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(WorkOrderCsvImportTest, AFailedImportSaysSoAndAddsNothing)
{
    WorkOrderListModel model(store.context(), email, WorkOrderCsv::shared(), toasts);
    const QString path = filledSample();
    // Switched on only now, after the fixture has saved its template, so that the import's own
    // save is the one that fails.
    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);
    model.beginImport(source);
    model.handleCSVImport(path);
    ASSERT_TRUE(model.importResultMessage());
    EXPECT_TRUE(model.importResultMessage()->startsWith(u"Import failed: "_s)) << model.importResultMessage()->toStdString();
    EXPECT_TRUE(liveWorkOrders().isEmpty());
    // The rejected work order must not linger as a pending change, or the next save would write it
    // after all.
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(WorkOrderCsvImportTest, TheSampleIsSuggestedUnderASafeFileName)
{
    EXPECT_EQ(WorkOrderListModel::sampleFileName(u"Bench Repair"_s), u"Bench_Repair_import_template.csv"_s);
    // A slash would otherwise split the name into a folder and a file, so it becomes an underscore
    // just as a space does.
    EXPECT_EQ(WorkOrderListModel::sampleFileName(u"A/B"_s), u"A_B_import_template.csv"_s);
}

}
