/*
 * Exercises the production screen's CSV menu: template, import, export, duplicate check and print.
 * The fixture answers the file dialogs in advance and records opened documents, so a triggered
 * action runs through without a user. Imports lead from the file to a preview, or first to a
 * column mapping sheet when a header is unknown, and reach the store only when the preview's
 * import button is clicked. The integration service is shared by the whole process and must point
 * at the store the screen uses, so SetUp attaches it and TearDown detaches it. Outcomes are read
 * from sheets, toasts, files and the store.
 */
#include "AnsweringFileDialogs.h"
#include "GuiTestSupport.h"
#include "ProductionFixture.h"
#include "RecordingOpener.h"
#include "StoreFiles.h"

#include "Models/QBProductionField.h"
#include "Platform/DocumentOpener.h"
#include "Services/CSV/CSVService.h"
#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/DuplicateSerialView.h"
#include "Views/Production/ProductionCsvMenu.h"
#include "Views/Production/ProductionFieldsManager.h"
#include "Views/Production/ProductionImportPreviewView.h"
#include "Views/Production/ProductionView.h"
#include "Views/Production/StatusBadgeView.h"
#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The complete header line with its final line break, compared byte for byte with the downloaded
// file, so a renamed, moved or added column has to be changed here too.
const QByteArray kProductionTemplate =
    "Item SKU,Item Name,Serial Number,Status,Color,Manufactured Date,Notes,Dealer,Customer,Revision\n";

class ProductionCsvMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Attached before any view exists, because imports run through the shared service and need
        // this fixture's store.
        IntegrationService::shared().setModelContainer(&fixture.store.container());
        m_previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", folder.path().toUtf8());
        m_previousOpener = DocumentOpener::replace(&opener);
    }
    void TearDown() override
    {
        // The view goes first, while the opener, the dialogs and the service's container it was
        // working with are still in place. Only then are the process-wide settings put back.
        view.reset();
        DocumentOpener::replace(m_previousOpener);
        qputenv("TMPDIR", m_previousTmp);
        IntegrationService::shared().setModelContainer(nullptr);
    }

    ProductionView& open() { return open(fixture); }
    ProductionView& open(ProductionFixture& shop)
    {
        // A non-fatal check, because the ASSERT macros return without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_TRUE(shop.context().save());
        // Replaces the earlier view if there was one, so pointers to its sheets, menu or model
        // must not be kept across a second open().
        view = std::make_unique<ProductionView>(shop.context(), IntegrationService::shared(), toasts,
                                                PrintQueueService::shared(), dialogs);
        view->resize(1200, 700);
        view->show();
        return *view;
    }
    ProductionScreenModel& screen() { return view->model(); }
    ProductionCsvMenu& menu() { return *view->csvMenu(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& file, const QByteArray& text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Opens the text through "Import CSV", as a user picking the file does.
    void importText(const QByteArray& text)
    {
        writeFile(path(u"in.csv"_s), text);
        dialogs.answer = path(u"in.csv"_s);
        menu().importAction()->trigger();
    }
    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // Puts a marker in place of the current toast, so the next one shows even when it repeats.
    void clearToast() { toasts.show(kMarker, QString(), ToastStyle::Info); }
    // Waits for a text that is neither empty nor the marker. Call clearToast() before the action
    // when an earlier toast may still be showing, or this returns at once with the old one.
    bool waitForToast()
    {
        return waitUntil([&] { return !toastText().isEmpty() && toastText() != kMarker; });
    }
    static inline const QString kMarker = u"marker"_s;
    // Null both when no sheet is open and when the open sheet is of another kind, so a test can
    // use it to ask which sheet came up.
    ProductionImportPreviewView* preview() const
    {
        return qobject_cast<ProductionImportPreviewView*>(view->presentedSheet());
    }
    CSVColumnMappingView* mapping() const { return qobject_cast<CSVColumnMappingView*>(view->presentedSheet()); }
    // Needs an import that has already produced groups. The reference leads into the model, so
    // look the groups up again after the next import.
    const QList<IntegrationService::WorksheetImportGroup>& groups() const
    {
        return view->model().productionImport().groups().value();
    }
    QString reportFile() const
    {
        return folder.path() + u"/quenbridge-"_s + QString::number(geteuid()) + u"/Production_Report.html"_s;
    }

    ProductionFixture fixture;
    ToastManager toasts;
    AnsweringFileDialogs dialogs;
    RecordingOpener opener;
    QTemporaryDir folder;
    // A second shop for files that travel between stores; it outlives the screen.
    std::unique_ptr<ProductionFixture> otherShop;
    std::unique_ptr<ProductionView> view;

private:
    QByteArray m_previousTmp;
    DocumentOpener* m_previousOpener = nullptr;
};

}

TEST_F(ProductionCsvMenuTest, TheMenuListsItsEntriesInOrderAndEnablesTheDuplicateCheckWithAnItem)
{
    QBInventoryItem* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    // Two units with the same serial give the duplicate check something to show; without
    // duplicates this test could not tell an opened sheet from an empty request.
    fixture.unit(amp, u"1"_s);
    fixture.unit(amp, u"1"_s);
    open();

    QStringList entries;
    // Separators have no text of their own, so a dash stands for them and their position is
    // compared along with the entries.
    for (const QAction* action : menu().commands()->actions())
        entries.append(action->isSeparator() ? u"—"_s : action->text());
    EXPECT_EQ(entries, (QStringList{u"Download Template"_s, u"Import CSV"_s, u"Export CSV"_s, u"—"_s,
                                    u"Check Duplicates"_s, u"—"_s, u"Print"_s}));
    for (QAction* action : {menu().downloadTemplateAction(), menu().importAction(), menu().exportAction(),
                            menu().printAction()})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    // The check works on one item's units, so it stays disabled until an item is selected, while
    // the other four actions are available from the start.
    EXPECT_FALSE(menu().checkDuplicatesAction()->isEnabled());
    screen().setSelectedItem(amp);
    ASSERT_TRUE(menu().checkDuplicatesAction()->isEnabled());
    menu().checkDuplicatesAction()->trigger();
    EXPECT_TRUE(qobject_cast<DuplicateSerialView*>(view->presentedSheet()));
}

TEST_F(ProductionCsvMenuTest, TheTemplateIsTheHeaderLineAndReadsBackAsAnEmptyPreview)
{
    open();
    dialogs.answer = path(u"production_template.csv"_s);
    menu().downloadTemplateAction()->trigger();
    EXPECT_EQ(dialogs.suggestedNames, QStringList{u"production_template.csv"_s});
    EXPECT_EQ(contents(path(u"production_template.csv"_s)), kProductionTemplate);

    // The dialog still answers with the template's path, so this reads back the file just written.
    // A known header with no rows is a valid import: the preview opens with no groups.
    menu().importAction()->trigger();
    ASSERT_TRUE(preview());
    EXPECT_TRUE(screen().isShowing(ProductionScreenModel::Sheet::ProductionImport));
    EXPECT_TRUE(groups().isEmpty());
    preview()->cancelButton()->click();

    // A write that fails is told, not only reported.
    dialogs.answer = path(u"missing/production_template.csv"_s);
    menu().downloadTemplateAction()->trigger();
    EXPECT_TRUE(toastText().startsWith(u"CSV save failed: "_s)) << toastText().toStdString();
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
}

TEST_F(ProductionCsvMenuTest, AFileWithoutAHeaderRowIsRefusedAndChangesNothing)
{
    open();
    // A valid import first, so that there are groups which the refused files below could wrongly
    // replace.
    importText("Serial Number\nS1\n");
    ASSERT_TRUE(preview());
    preview()->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->presentedSheet() == nullptr; }));

    // Three ways to have no header: an empty file, blank lines with mixed line endings, and a
    // first row whose only cell is a quoted empty text.
    for (const QByteArray& text : {QByteArray(), QByteArray("\n\r\n"), QByteArray("\"\"\n")}) {
        // The same message is expected each time, so without the marker the toast of the previous
        // round would satisfy the check.
        clearToast();
        importText(text);
        EXPECT_EQ(toastText(), u"Invalid CSV file"_s) << text.toStdString();
        EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
        EXPECT_EQ(toasts.currentToast()->icon, u"xmark.circle.fill"_s);
        EXPECT_EQ(view->presentedSheet(), nullptr);
        // A refused file must not leave a half started import waiting for a column mapping either.
        EXPECT_FALSE(screen().hasPendingCSVImport());
        ASSERT_EQ(groups().size(), 1) << "the earlier groups stay";
        EXPECT_EQ(groups().first().units.first().serialNumber, u"S1"_s);
    }
}

TEST_F(ProductionCsvMenuTest, KnownHeadersInAnyCaseOpenThePreviewAndOthersTheMappingSheet)
{
    QBInventoryItem* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    open();
    // The headers differ in case, and the last has spaces around it and uses another name for the
    // manufactured date. All are recognised, so the mapping sheet is skipped and the SKU finds the
    // item.
    importText("Item SKU,serial number, MFG DATE \nAMP,S1,2024-01-02\n");
    ASSERT_TRUE(preview());
    ASSERT_EQ(groups().size(), 1);
    EXPECT_EQ(groups().first().matchedItem, amp);
    EXPECT_EQ(groups().first().units.first().manufacturedDate, u"2024-01-02"_s);
    preview()->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->presentedSheet() == nullptr; }));

    // "Batch" is not a known column, so the file is held as pending with its headers until the
    // user says what the column means.
    const QByteArray batchFile = "Item SKU,Batch\nAMP,B7\n";
    importText(batchFile);
    ASSERT_TRUE(mapping());
    EXPECT_TRUE(screen().hasPendingCSVImport());
    EXPECT_EQ(screen().pendingCSVHeaders(), QStringList({u"Item SKU"_s, u"Batch"_s}));
    mapping()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(view->presentedSheet(), nullptr);
    EXPECT_FALSE(screen().isShowing(ProductionScreenModel::Sheet::CsvColumnMapping));
    EXPECT_FALSE(screen().hasPendingCSVImport());
    // The groups still show S1 from the earlier file: a cancelled mapping drops the pending file
    // without touching what was loaded before.
    EXPECT_EQ(groups().first().units.first().serialNumber, u"S1"_s) << "cancel leaves the screen as it was";

    importText(batchFile);
    ASSERT_TRUE(mapping());
    QComboBox* picker = mapping()->pickerFor(u"Batch"_s);
    ASSERT_TRUE(picker);
    picker->setCurrentIndex(picker->findData(u"serial number"_s));
    // Changing the index in code emits currentIndexChanged but not activated, which Qt reserves
    // for a choice made by the user, so the test sends that signal itself.
    Q_EMIT picker->activated(picker->currentIndex());
    mapping()->findChild<QPushButton*>(u"csvMappingImport"_s)->click();
    ASSERT_TRUE(preview());
    EXPECT_FALSE(screen().hasPendingCSVImport());
    ASSERT_EQ(groups().size(), 1);
    EXPECT_EQ(groups().first().matchedItem, amp);
    // The Batch value B7 arrives as the serial number, which shows that the chosen mapping was
    // applied and not just the sheet closed.
    EXPECT_EQ(groups().first().units.first().serialNumber, u"B7"_s);
}

TEST_F(ProductionCsvMenuTest, ExportWritesEverySerializedItemWithLiveUnitsWhateverTheTabOrFilter)
{
    // Created in the opposite order to the one expected, and with a lower case "amp": neither
    // creation order nor a plain case-sensitive sort, where "B" comes before "a", would put amp
    // first.
    QBInventoryItem* board = fixture.item(u"Board"_s, u"B"_s);
    QBInventoryItem* amp = fixture.item(u"amp"_s, u"A"_s);
    QBInventoryItem* gone = fixture.item(u"Cable"_s, u"C"_s);
    // Knob has a unit but is not serialized, and Cable is serialized but its one unit is deleted,
    // so each is left out for a different reason. Board's sold unit still counts as live.
    QBInventoryItem* loose = fixture.item(u"Knob"_s, u"K"_s, false);
    fixture.unit(board, u"B1"_s, u"sold"_s);
    fixture.unit(amp, u"A1"_s);
    fixture.unit(gone, u"C1"_s)->markDeleted();
    fixture.unit(loose, u"K1"_s);
    auto* wood = fixture.context().create<QBProductionField>(u"Wood"_s, ProductionFieldType::Text, 0);
    open();
    // Built with the same exporter the menu uses, so the comparison is about which items and
    // fields are chosen and in what order, not about the CSV format.
    const QString expected = CSVService::exportProduction({amp, board}, {wood});

    dialogs.answer = path(u"orders.csv"_s);
    ASSERT_EQ(screen().activeTab(), ProductionTab::Orders);
    menu().exportAction()->trigger();
    view->tabBar()->setCurrentIndex(2);
    screen().setSelectedItem(board);
    // Another tab, a selected item, a status filter and a search that matches nothing would leave
    // the table empty. The second file must still equal the first.
    screen().setStatusFilter(SerializedUnitStatus::Available);
    screen().setSearchText(u"nothing matches"_s);
    dialogs.answer = path(u"serials.csv"_s);
    menu().exportAction()->trigger();

    EXPECT_EQ(dialogs.suggestedNames, (QStringList{u"production_export.csv"_s, u"production_export.csv"_s}));
    EXPECT_EQ(QString::fromUtf8(contents(path(u"orders.csv"_s))), expected);
    EXPECT_EQ(contents(path(u"serials.csv"_s)), contents(path(u"orders.csv"_s)));
    // Makes sure the files were compared with real rows, since an export of nothing would also
    // equal itself.
    EXPECT_TRUE(expected.contains(u"A1"_s) && expected.contains(u"B1"_s));
}

TEST_F(ProductionCsvMenuTest, PrintReportsTheListedUnitsInTableOrder)
{
    QBInventoryItem* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    // The middle unit is available and the outer two are sold, so the filter below has to drop one
    // from between the others.
    for (const QString& serial : {u"S1"_s, u"S2"_s, u"S3"_s})
        fixture.unit(amp, serial, serial == u"S2"_s ? u"available"_s : u"sold"_s);
    open();

    menu().printAction()->trigger();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.last(), QUrl::fromLocalFile(reportFile()));
    QByteArray report = contents(reportFile());
    // With no item selected the table lists nothing, so the report is titled "All" but counts 0
    // units, although the store holds three.
    EXPECT_TRUE(report.contains("<title>Production Report - All</title>"));
    EXPECT_TRUE(report.contains("0 units"));
    EXPECT_FALSE(report.contains("S1"));

    screen().setSelectedItem(amp);
    screen().setStatusFilter(SerializedUnitStatus::Sold);
    screen().setSortAscending(false);
    menu().printAction()->trigger();
    // Read again because the second report overwrites the first under the same name.
    report = contents(reportFile());
    EXPECT_TRUE(report.contains("<title>Production Report - Amp</title>"));
    EXPECT_FALSE(report.contains("S2"));
    ASSERT_TRUE(report.contains("S1") && report.contains("S3"));
    // Descending order puts S3 before S1 in the text, so the report follows the sort chosen in the
    // table.
    EXPECT_LT(report.indexOf("S3"), report.indexOf("S1"));
}

TEST_F(ProductionCsvMenuTest, TheCsvPreviewImportsNewAndUpdatedUnitsThroughTheStore)
{
    QBInventoryItem* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    QBSerializedUnit* existing = fixture.unit(amp, u"S1"_s);
    open();
    // One row matches the stored S1 and changes its status, the other is new. Both count towards
    // "Imported 2 units", yet the item ends with two units, not three.
    importText("Item SKU,Serial Number,Status\nAMP,S1,sold\nAMP,S2,reserved\n");
    ASSERT_TRUE(preview());
    preview()->importButton()->click();
    ASSERT_TRUE(waitForToast());

    EXPECT_EQ(toastText(), u"Imported 2 units"_s);
    EXPECT_EQ(existing->status(), SerializedUnitStatus::Sold);
    const QList<QBSerializedUnit*> units = IntegrationService::liveUnits(*amp);
    ASSERT_EQ(units.size(), 2);
    EXPECT_FALSE(fixture.context().hasChanges()) << "saved by the import, not left to the autosave";
}

TEST_F(ProductionCsvMenuTest, AWorksheetImportWritesTheStoreAndAFailedSaveLeavesNoUnit)
{
    QBInventoryItem* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    open();
    IntegrationService::WorksheetImportGroup sheet;
    sheet.id = sheet.worksheetName = u"Amp"_s;
    sheet.matchedItem = amp;
    sheet.needsMatch = false;
    IntegrationService::ProductionImportUnit unit;
    unit.id = u"Amp-0"_s;
    unit.serialNumber = u"W1"_s;
    sheet.units = {unit};
    // Starts from a copy of the real calls and replaces the fetch alone, so no worksheet service
    // is contacted while the import still goes through the real store.
    ProductionImportCalls calls = ProductionImportCalls::shared();
    // The sheet is captured by value, so both loads in this test get the same group with its one
    // unit, W1.
    calls.fetchProductionPreview = [sheet]() -> QCoro::Task<ProductionImportCalls::Preview> {
        co_return ProductionImportCalls::Preview{{sheet}, std::nullopt};
    };
    screen().productionImport().setCalls(calls);

    StoreFiles::failWrites(fixture.store.path(), u"QBSerializedUnit"_s);
    screen().productionImport().loadProductionImport();
    ASSERT_TRUE(waitUntil([&] { return preview() != nullptr; }));
    preview()->importButton()->click();
    ASSERT_TRUE(waitForToast());
    EXPECT_TRUE(toastText().startsWith(u"Import failed: "_s));
    // The error passes through more than one layer, and the prefix must be added by just one of
    // them.
    EXPECT_FALSE(toastText().contains(u"Import failed: Import failed"_s)) << toastText().toStdString();
    // The failed save must be undone in memory as well: no live unit and no pending change, or a
    // later autosave could store what the user was told had failed.
    EXPECT_TRUE(IntegrationService::liveUnits(*amp).isEmpty());
    EXPECT_FALSE(fixture.context().hasChanges());

    StoreFiles::allowWrites(fixture.store.path(), u"QBSerializedUnit"_s);
    clearToast();
    screen().productionImport().loadProductionImport();
    ASSERT_TRUE(waitUntil([&] { return preview() != nullptr; }));
    preview()->importButton()->click();
    ASSERT_TRUE(waitForToast());
    EXPECT_EQ(toastText(), u"Imported 1 unit"_s);
    // Exactly one unit after the retry shows that the failed attempt left nothing behind to be
    // saved with it.
    ASSERT_EQ(IntegrationService::liveUnits(*amp).size(), 1);
    EXPECT_EQ(IntegrationService::liveUnits(*amp).first()->serialNumber(), u"W1"_s);
}

TEST_F(ProductionCsvMenuTest, AnExportReadsBackIntoAnotherStoreWithEveryStatusAsWritten)
{
    QBInventoryItem* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    fixture.unit(amp, u"S1"_s, u"available"_s);
    fixture.unit(amp, u"S2"_s, u"in_repair"_s);
    fixture.unit(amp, u"S3"_s, u"sold"_s);
    open();
    dialogs.answer = path(u"production_export.csv"_s);
    menu().exportAction()->trigger();
    // The file carries the display name "In Repair" and not the stored "in_repair", so the import
    // has to translate it back.
    ASSERT_TRUE(contents(path(u"production_export.csv"_s)).contains(",In Repair,"));

    // The other shop has the item and none of its units.
    otherShop = std::make_unique<ProductionFixture>();
    QBInventoryItem* copy = otherShop->item(u"Amp"_s, u"AMP"_s);
    // The shared service moves to the second store before its screen opens; otherwise the import
    // would match against and write to the first shop.
    IntegrationService::shared().setModelContainer(&otherShop->store.container());
    open(*otherShop);
    // The dialog still answers with the export's path, so the file written by the first shop is
    // the one imported here.
    menu().importAction()->trigger();
    ASSERT_TRUE(preview());
    ASSERT_EQ(groups().size(), 1);
    EXPECT_EQ(groups().first().matchedItem, copy);
    QStringList shown;
    for (const IntegrationService::ProductionImportUnit& unit : groups().first().units)
        shown.append(unit.serialNumber + u' '
                     + StatusBadgeView::displayName(ProductionImportPreviewModel::statusOf(unit)));
    EXPECT_EQ(shown, (QStringList{u"S1 Available"_s, u"S2 In Repair"_s, u"S3 Sold"_s}));

    preview()->importButton()->click();
    ASSERT_TRUE(waitForToast());
    EXPECT_EQ(toastText(), u"Imported 3 units"_s);
    QStringList stored;
    for (const QBSerializedUnit* unit : IntegrationService::liveUnits(*copy))
        stored.append(unit->serialNumber() + u' ' + unit->statusRaw());
    // Sorted because the order in which the units come back is not what is being tested. The raw
    // status words must equal those of the first shop.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{u"S1 available"_s, u"S2 in_repair"_s, u"S3 sold"_s}));
}

TEST_F(ProductionCsvMenuTest, ASheetAskedForWhileAnotherIsOpenOpensWhenThatOneCloses)
{
    using Sheet = ProductionScreenModel::Sheet;
    open();
    ProductionImportCalls calls = ProductionImportCalls::shared();
    // The fetch answers with an empty list of groups, which is enough to ask for the preview sheet
    // without any worksheet.
    calls.fetchProductionPreview = []() -> QCoro::Task<ProductionImportCalls::Preview> {
        co_return ProductionImportCalls::Preview{{}, std::nullopt};
    };
    screen().productionImport().setCalls(calls);

    screen().setShowing(Sheet::FieldsManager, true);
    QWidget* fields = view->presentedSheet();
    ASSERT_TRUE(qobject_cast<ProductionFieldsManager*>(fields));
    screen().productionImport().loadProductionImport();
    // The request and the sheet on screen are separate: the model already says the preview is
    // wanted while the fields sheet still occupies the place.
    ASSERT_TRUE(waitUntil([&] { return screen().isShowing(Sheet::ProductionImport); }));
    EXPECT_EQ(view->presentedSheet(), fields) << "the preview waits for the fields sheet";

    fields->close();
    // Closing the first sheet has to end its own request and then bring up the waiting one, and
    // this needs a few turns of the event loop.
    ASSERT_TRUE(waitUntil([&] { return preview() != nullptr; }));
    EXPECT_FALSE(screen().isShowing(Sheet::FieldsManager));
    preview()->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->presentedSheet() == nullptr; }));
    EXPECT_FALSE(screen().isShowing(Sheet::ProductionImport));

    // A request left set after the cancel would make this second one look like no change, and the
    // preview would not open.
    importText("Serial Number\nS1\n");
    ASSERT_TRUE(preview()) << "Import CSV opens its preview again";
    preview()->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->presentedSheet() == nullptr; }));

    // A sheet with nothing to show ends its request, so asking again is heard.
    screen().setShowing(Sheet::Duplicates, true);
    EXPECT_EQ(view->presentedSheet(), nullptr);
    EXPECT_FALSE(screen().isShowing(Sheet::Duplicates));
}

TEST_F(ProductionCsvMenuTest, APrintThatNoApplicationOpensOrThatCannotBeWrittenIsTold)
{
    open();
    // The desktop refuses the file, which is a warning and not an error: the report was saved, and
    // the toast gives its path so that the user can open it by hand.
    opener.accepts = false;
    menu().printAction()->trigger();
    EXPECT_EQ(toastText(),
              u"Could not open the report: no application for HTML files. Saved as "_s + reportFile() + u'.');
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Warning);
    EXPECT_TRUE(contents(reportFile()).contains("Production Report"));

    // A folder in the file's place cannot be written over: the report goes to the clipboard.
    ASSERT_TRUE(QFile::remove(reportFile()));
    ASSERT_TRUE(QDir().mkpath(reportFile()));
    clearToast();
    menu().printAction()->trigger();
    EXPECT_TRUE(toastText().startsWith(u"Could not save the report: "_s)) << toastText().toStdString();
    EXPECT_TRUE(toastText().endsWith(u"Report copied to the clipboard."_s)) << toastText().toStdString();
    // The one entry is the refused attempt from the first print, which the opener records too. The
    // second print must not try to open anything, as no file was written.
    EXPECT_EQ(opener.opened.size(), 1) << "nothing to open the second time";
}
