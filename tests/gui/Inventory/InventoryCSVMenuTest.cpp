/*
 * Drives the CSV menu of the inventory list as a user would: a menu entry is triggered, a prepared
 * file dialog answers with a path, and the test reads the result from the model, the open sheet,
 * the alert, the written file or the store. An import either finishes at once or stops at a
 * mapping or approval sheet, and after its outcome is acknowledged the model must be idle again.
 * The last tests cover printing, with its fallbacks, and a termination signal that arrives while a
 * sheet is open.
 */
#include "AnsweringFileDialogs.h"
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "RecordingOpener.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "App/QuitRequest.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/DocumentOpener.h"
#include "Platform/QuitSignals.h"
#include "Platform/UserDefaults.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/CSVImportApprovalView.h"
#include "Views/Shared/ToastManager.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The exact text the template download must write. It is also imported as it stands, as a file
// with known headers and no rows.
const QString kTemplate =
    u"Name,SKU,Internal SKU,Barcode,Category,Subcategory,Type,Quantity,Unit of Measure,Units Per Package,"
    u"Unit Cost,Sale Price,Reorder Point,Reorder Quantity,Location,Description,Is Serialized,Is Wholesale,"
    u"Is Component\n"_s;

// Matches the whole text of the entry and returns null when there is none. Callers trigger the
// result at once, so the text must be exactly the one in the menu.
QAction* entry(const QToolButton* button, const QString& text)
{
    for (QAction* action : button->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class InventoryCSVMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Number formats and the visible columns are set for the whole process or kept in the
        // settings, so both are put to a known state before each test; otherwise the machine's
        // locale or an earlier column choice could change the outcome.
        QLocale::setDefault(QLocale(u"en_US"_s));
        UserDefaults::store().remove(u"inventory.visibleColumns"_s);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Saves first, so that what a test created beforehand is in the store when the list is built.
    // Objects created after this call stay pending until something saves them.
    InventoryListView& open()
    {
        EXPECT_TRUE(store.context().save());
        view = std::make_unique<InventoryListView>(
            store.context(), nullptr, InventoryFormServices{&toasts, &manager, integration.integration()}, dialogs);
        view->resize(1200, 700);
        view->show();
        return *view;
    }
    InventoryListModel& model() { return view->model(); }
    // Imports the text as if the user had opened it from a file.
    void importText(const QString& text)
    {
        // Each import in a test uses the same path, and Truncate drops the text of the one before.
        const QString path = dir.filePath(u"import.csv"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        // The answer must be in place before the trigger, because triggering the entry is what
        // asks for a file.
        dialogs.answer = path;
        entry(view->csvButton(), u"Import CSV"_s)->trigger();
    }
    // A file that is missing or cannot be read gives an empty string, so comparing with the
    // expected text fails instead of stopping the test.
    QString saved(const QString& name)
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    int itemCount() { return int(store.context().fetch<QBInventoryItem>().value().size()); }
    // The SKU warnings of the open approval sheet.
    static QStringList skuWarnings(const CSVImportApprovalView* approval)
    {
        QStringList warnings;
        for (const QLabel* line : approval->findChildren<QLabel*>(QStringLiteral("approvalSkuWarning")))
            warnings.append(line->text());
        return warnings;
    }
    int categoryCount() { return int(store.context().fetch<QBCategory>().value().size()); }
    QDialog* sheet() { return view->sheet(); }
    // The alert's "OK", which leaves the import Reported for Idle.
    void acknowledge()
    {
        ASSERT_TRUE(view->importAlert());
        view->importAlert()->button(QMessageBox::Ok)->click();
        EXPECT_FALSE(model().importResultMessage());
    }
    // The three things a waiting import holds: the parsed rows, the analysis of new
    // classifications and the open sheet. A cancelled, finished or failed import must have let go
    // of all of them.
    void expectIdle()
    {
        EXPECT_FALSE(model().hasPendingCSVImport());
        EXPECT_FALSE(model().pendingHierarchyAnalysis());
        EXPECT_FALSE(model().activeSheet());
    }

    // Numbers are padded to three digits, so name order equals number order: Bolt 002 comes before
    // Bolt 010, while Bolt 2 would come after Bolt 10. The Hammer is the one item that a search
    // for bolt must leave out.
    void addBolts(int count)
    {
        for (int i = 1; i <= count; ++i)
            store.context().create<QBInventoryItem>(u"Bolt %1"_s.arg(i, 3, 10, QChar(u'0')), u"B-%1"_s.arg(i), i,
                                                    Decimal(1), 0, 0);
        store.context().create<QBInventoryItem>(u"Hammer"_s, u"H-1"_s, 1, Decimal(1), 0, 0);
    }

    TempStore store;
    ToastManager toasts;
    SyncManager manager;
    FakeItemIntegration integration;
    AnsweringFileDialogs dialogs;
    QTemporaryDir dir;
    // Declared last and therefore destroyed first, while the store, the toasts, the manager and
    // the dialogs it was given still exist.
    std::unique_ptr<InventoryListView> view;
};

}

TEST_F(InventoryCSVMenuTest, ToolbarHoldsFiveItemsInOrderAndTheCSVMenu)
{
    open();
    // Listed in the expected order from left to right; each button must lie further right than the
    // one before it.
    const QList<QWidget*> toolbar{view->selectAllButton(), view->columnsButton(), view->csvButton(),
                                  view->quickAddButton(), view->addItemButton()};
    for (qsizetype i = 1; i < toolbar.size(); ++i)
        EXPECT_LT(toolbar.at(i - 1)->x(), toolbar.at(i)->x()) << i;
    EXPECT_EQ(view->csvButton()->text(), u"CSV"_s);
    QStringList texts;
    for (const QAction* action : view->csvButton()->menu()->actions())
        texts.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(texts, (QStringList{u"Export CSV"_s, u"Import CSV"_s, u"-"_s, u"Download Template"_s, u"-"_s,
                                  u"Print"_s}));
}

TEST_F(InventoryCSVMenuTest, ExportCoversEveryMatchingRowInOrderAndTheTemplateIsTheHeaderLine)
{
    addBolts(250);
    open();
    view->searchField()->setText(u"bolt"_s);
    // The list has loaded only 100 of the 250 matching bolts. This makes the export below
    // meaningful: it has to go beyond the rows on show.
    ASSERT_EQ(model().filteredItems().size(), 100);

    dialogs.answer = dir.filePath(u"export.csv"_s);
    entry(view->csvButton(), u"Export CSV"_s)->trigger();
    const QStringList lines = saved(u"export.csv"_s).split(u'\n', Qt::SkipEmptyParts);
    // One header line and 250 bolts. The Hammer would make it 252, and an export of only the
    // loaded rows would give 101.
    ASSERT_EQ(lines.size(), 251);
    QStringList names;
    for (const QBInventoryItem* item : model().cachedFilteredItems())
        names.append(item->name());
    for (qsizetype i = 0; i < names.size(); ++i)
        ASSERT_TRUE(lines.at(i + 1).startsWith(names.at(i) + u',')) << lines.at(i + 1).toStdString();

    dialogs.answer = dir.filePath(u"template.csv"_s);
    entry(view->csvButton(), u"Download Template"_s)->trigger();
    EXPECT_EQ(saved(u"template.csv"_s), kTemplate);
    EXPECT_EQ(dialogs.suggestedNames, (QStringList{u"inventory_export.csv"_s, u"inventory_template.csv"_s}));
}

TEST_F(InventoryCSVMenuTest, KnownHeadersImportAtOnceAndEachOutcomeIsReported)
{
    open();
    // A file with no text at all is reported as empty, whereas the header alone, further down,
    // counts as a successful import of 0 items.
    importText(QString());
    EXPECT_EQ(model().importResultMessage(), u"CSV file is empty."_s);
    ASSERT_TRUE(view->importAlert());
    EXPECT_EQ(view->importAlert()->windowTitle(), u"CSV Import"_s);
    EXPECT_EQ(view->importAlert()->text(), u"CSV file is empty."_s);
    acknowledge();
    expectIdle();

    importText(kTemplate);
    EXPECT_EQ(model().importResultMessage(), u"Imported 0 items."_s);
    acknowledge();

    // The template's headers in another case, with blanks around them: no mapping sheet.
    importText(u" NAME ,\tsku , Quantity\nSaw,S1,3\nFile,F1,2\n"_s);
    EXPECT_EQ(model().importResultMessage(), u"Imported 2 items."_s);
    EXPECT_EQ(itemCount(), 2);
    acknowledge();
    expectIdle();
}

TEST_F(InventoryCSVMenuTest, MappingSheetCancelCreatesNothingAndConfirmImports)
{
    open();
    // Product is not a header the import knows, so it cannot tell which column holds the name and
    // has to ask.
    const QString csv = u"Product,SKU\nSaw,S1\n"_s;
    importText(csv);
    EXPECT_EQ(model().activeSheet(), SheetKind::ColumnMapping);
    EXPECT_TRUE(model().hasPendingCSVImport());
    EXPECT_EQ(model().pendingCSVHeaders(), QStringList({u"Product"_s, u"SKU"_s}));
    auto* mapping = qobject_cast<CSVColumnMappingView*>(sheet());
    ASSERT_TRUE(mapping);
    mapping->reject();
    expectIdle();
    EXPECT_FALSE(model().importResultMessage());
    EXPECT_FALSE(view->importAlert());
    EXPECT_EQ(itemCount(), 0);

    importText(csv);
    mapping = qobject_cast<CSVColumnMappingView*>(sheet());
    ASSERT_TRUE(mapping);
    QComboBox* picker = mapping->pickerFor(u"Product"_s);
    picker->setCurrentIndex(picker->findData(u"name"_s));
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user. The test sends it itself so that the sheet takes up the choice.
    Q_EMIT picker->activated(picker->currentIndex());
    mapping->findChild<QPushButton*>(u"csvMappingImport"_s)->click();
    EXPECT_EQ(model().importResultMessage(), u"Imported 1 items."_s);
    expectIdle();
    EXPECT_EQ(itemCount(), 1);
}

TEST_F(InventoryCSVMenuTest, ApprovalSheetCancelCreatesNoClassificationAndConfirmCreatesThem)
{
    open();
    // Tools does not exist yet, which is what opens the approval sheet. The second row spells it
    // tools, and the count of 1 at the end shows that case does not make a second category.
    const QString csv = u"Name,SKU,Category\nSaw,S1,Tools\nFile,F1,tools\n"_s;
    importText(csv);
    EXPECT_EQ(model().activeSheet(), SheetKind::ImportApproval);
    ASSERT_TRUE(model().pendingHierarchyAnalysis());
    auto* approval = qobject_cast<CSVImportApprovalView*>(sheet());
    ASSERT_TRUE(approval);
    EXPECT_EQ(approval->windowTitle(), u"New Classifications"_s);
    // Cancelling must leave neither items nor the category, so the same file can be imported again
    // below and meet the same question.
    approval->reject();
    expectIdle();
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(categoryCount(), 0);

    importText(csv);
    approval = qobject_cast<CSVImportApprovalView*>(sheet());
    ASSERT_TRUE(approval);
    approval->findChild<QPushButton*>(u"approvalImport"_s)->click();
    EXPECT_EQ(model().importResultMessage(), u"Imported 2 items."_s);
    expectIdle();
    EXPECT_EQ(itemCount(), 2);
    EXPECT_EQ(categoryCount(), 1);
}

TEST_F(InventoryCSVMenuTest, ASkuRepeatedInTheFileIsWarnedOfByRowAndCounted)
{
    open();
    // The header is row 1, so S1 stands on rows 2, 4 and 5; the blanks around it on row 4 do not
    // make it another SKU. The warning names all three rows, but the result counts only rows 4 and
    // 5, since row 2 was the first to give it.
    importText(u"Name,SKU,Quantity\n"
               u"Saw,S1,1\n"
               u"File,F1,1\n"
               u"Saw again, S1 ,2\n"
               u"Saw once more,S1,3\n"_s);
    EXPECT_EQ(model().activeSheet(), SheetKind::ImportApproval) << "the repeat is shown before anything is made";
    auto* approval = qobject_cast<CSVImportApprovalView*>(sheet());
    ASSERT_TRUE(approval);
    EXPECT_EQ(skuWarnings(approval), QStringList{u"SKU S1 is on more than one row (rows 2, 4, 5)"_s});
    approval->findChild<QPushButton*>(u"approvalImport"_s)->click();

    EXPECT_EQ(model().importResultMessage(),
              u"Imported 4 items. 2 of them got a SKU that an earlier row also gave (rows 4, 5)."_s);
    EXPECT_EQ(itemCount(), 4) << "the import still makes an item of every row";
}

TEST_F(InventoryCSVMenuTest, UnreadValuesAreToldByRowAndAnExistingSkuIsWarnedOfAndCounted)
{
    store.context().create<QBInventoryItem>(u"Phone"_s, u"IPH-248231"_s, 1, Decimal(1), 0, 0);
    open();
    // The header is row 1.
    importText(u"Name,SKU,Quantity,Unit Cost,Reorder Point,Is Serialized\n"
               u"Saw,S1, 6 , 2.50 ,,\n"
               u"File,F1,12.5,,,\n"
               u"Rasp,R1,lots,$3.50,,\n"
               u"Awl,A1,1,\"3,50\",,yes\n"
               u"Vise,V1,2,1,4,TRUE\n"
               u"Phone case,IPH-248231,1,1,,\n"_s);
    EXPECT_EQ(model().activeSheet(), SheetKind::ImportApproval) << "an existing SKU is shown before anything is made";
    auto* approval = qobject_cast<CSVImportApprovalView*>(sheet());
    ASSERT_TRUE(approval);
    EXPECT_EQ(skuWarnings(approval), QStringList{u"SKU IPH-248231 already belongs to an item"_s});
    approval->findChild<QPushButton*>(u"approvalImport"_s)->click();

    EXPECT_EQ(model().importResultMessage(),
              u"Imported 6 items. 5 values could not be read and were set to 0 or off (rows 3, 4, 5). "
              u"1 of them got a SKU that already belonged to an item."_s);
    // Keyed by the item's name: after the import two items share the SKU IPH-248231, and one would
    // replace the other in a hash keyed by SKU.
    QHash<QString, const QBInventoryItem*> bySku;
    for (const QBInventoryItem* item : store.context().fetch<QBInventoryItem>().value())
        bySku.insert(item->name(), item);
    EXPECT_EQ(bySku.value(u"Saw"_s)->quantity(), 6) << "blanks around a number are no reason to drop it";
    EXPECT_EQ(bySku.value(u"Saw"_s)->unitCost(), *Decimal::fromString(u"2.50"_s));
    EXPECT_EQ(bySku.value(u"File"_s)->quantity(), 0);
    EXPECT_EQ(bySku.value(u"Rasp"_s)->quantity(), 0);
    EXPECT_EQ(bySku.value(u"Rasp"_s)->unitCost(), Decimal());
    EXPECT_EQ(bySku.value(u"Awl"_s)->unitCost(), Decimal());
    EXPECT_FALSE(bySku.value(u"Awl"_s)->isSerialized());
    EXPECT_TRUE(bySku.value(u"Vise"_s)->isSerialized());
    EXPECT_EQ(bySku.value(u"Vise"_s)->reorderPoint(), 4);
    // The phone that was there before and six imported rows. The row with the phone's SKU made an
    // item of its own and did not update the phone.
    EXPECT_EQ(itemCount(), 7) << "the Part's rule holds: the import only adds";
}

TEST_F(InventoryCSVMenuTest, FailedImportReportsAndLeavesNothingForTheNextSave)
{
    open();
    // Only writes to the item table fail. The file also brings a new category, so the counts at
    // the end show whether the category goes when the items cannot be stored.
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    importText(u"Name,SKU,Category\nSaw,S1,Tools\n"_s);
    ASSERT_TRUE(qobject_cast<CSVImportApprovalView*>(sheet()));
    sheet()->findChild<QPushButton*>(u"approvalImport"_s)->click();
    ASSERT_TRUE(model().importResultMessage());
    EXPECT_TRUE(model().importResultMessage()->startsWith(u"Import failed: "_s))
        << model().importResultMessage()->toStdString();
    expectIdle();

    // With writes allowed again, a save would store anything the failed import had left pending in
    // the main context. Both tables must still be empty afterwards.
    StoreFiles::allowWrites(store.path(), u"QBInventoryItem"_s);
    EXPECT_TRUE(store.context().save());
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT count(*) FROM QBInventoryItem"_s, 0),
              QStringList{u"0"_s});
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT count(*) FROM QBCategory"_s, 0), QStringList{u"0"_s});
}

TEST_F(InventoryCSVMenuTest, PrintReportsEveryMatchingRowInOrder)
{
    const QByteArray previousTmp = qgetenv("TMPDIR");
    // The report is written to a folder under TMPDIR, so this keeps it inside the test's own
    // directory, where its path can be foretold.
    qputenv("TMPDIR", dir.path().toUtf8());
    RecordingOpener opener;
    // The opener is a local object, so the previous one is kept and put back at the end; the
    // replacement must not outlive this test.
    DocumentOpener* previousOpener = DocumentOpener::replace(&opener);
    addBolts(250);
    open();
    view->searchField()->setText(u"bolt"_s);
    ASSERT_EQ(model().filteredItems().size(), 100);

    view->printAction()->trigger();
    // The folder's name carries the effective user id, as the printing code is expected to build
    // it.
    const QString path = dir.path() + u"/quenbridge-"_s + QString::number(geteuid()) + u"/Inventory_Report.html"_s;
    ASSERT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(file.readAll());
    // One name cell for each bolt gives 250, although the list had loaded only 100. The comparison
    // of positions then checks that the first bolt stands before the last.
    EXPECT_EQ(report.count(u"<td>Bolt "_s), 250);
    EXPECT_FALSE(report.contains(u"Hammer"_s));
    EXPECT_LT(report.indexOf(u"<td>Bolt 001</td>"_s), report.indexOf(u"<td>Bolt 250</td>"_s));

    DocumentOpener::replace(previousOpener);
    qputenv("TMPDIR", previousTmp);
}

TEST_F(InventoryCSVMenuTest, APrintThatNoApplicationOpensOrThatCannotBeWrittenIsTold)
{
    RecordingOpener opener;
    // The opener now refuses the file, which stands for a system with no application for HTML. The
    // report must still be written, and the toast must say where.
    opener.accepts = false;
    const ScopedPrinting printing(dir.path(), opener);
    addBolts(2);
    open();
    const QString path = dir.path() + u"/quenbridge-"_s + QString::number(geteuid()) + u"/Inventory_Report.html"_s;

    view->printAction()->trigger();
    // With no toast on show this gives an empty message, so the comparison below fails instead of
    // reading a missing value.
    ToastMessage toast = toasts.currentToast().value_or(ToastMessage{});
    EXPECT_EQ(toast.message,
              u"Could not open the report: no application for HTML files. Saved as "_s + path + u'.');
    EXPECT_EQ(toast.style, ToastStyle::Warning);
    EXPECT_TRUE(QFileInfo(path).isFile());

    // A folder in the file's place cannot be written over: the report goes to the clipboard.
    QFile::remove(path);
    // The earlier report had to be removed first, because a folder cannot be made where a file
    // stands.
    ASSERT_TRUE(QDir().mkpath(path));
    view->printAction()->trigger();
    toast = toasts.currentToast().value_or(ToastMessage{});
    EXPECT_TRUE(toast.message.startsWith(u"Could not save the report: "_s)) << toast.message.toStdString();
    EXPECT_TRUE(toast.message.endsWith(u"Report copied to the clipboard."_s)) << toast.message.toStdString();
    EXPECT_EQ(toast.style, ToastStyle::Warning);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clipboard && clipboard->hasHtml());
    EXPECT_TRUE(clipboard->html().contains(u"<td>Bolt 002</td>"_s));
}

TEST_F(InventoryCSVMenuTest, ATerminationSignalWithTheApprovalSheetOpenCancelsItAndQuitsWithPendingChangesSaved)
{
    store.context().setAutosaveEnabled(true);
    open();
    importText(u"Name,SKU,Category\nSaw,S1,Tools\n"_s);
    ASSERT_TRUE(qobject_cast<CSVImportApprovalView*>(sheet()));
    // Created after open has saved and while the sheet is waiting, so it is pending in the main
    // context when the signal arrives. It must be stored on the way out, while the Saw row of the
    // open import must not.
    store.context().create<QBInventoryItem>(u"Unsaved"_s, u"U-1"_s, 1, Decimal(1), 0, 0);

    QuitSignals::install(&QuitRequest::quit);
    bool hung = false;
    // A timer of 0 runs only once the event loop is going, so the signal arrives inside exec and
    // not before there is a loop to end.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // Only a guard against a quit that never comes; it takes milliseconds.
    QTimer::singleShot(30000, [&] {
        hung = true;
        QCoreApplication::exit(1);
    });
    QCoreApplication::exec();

    EXPECT_FALSE(hung) << "the signal ended the event loop";
    EXPECT_FALSE(view->sheet()) << "the sheet was cancelled";
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM QBInventoryItem"_s, 0),
              QStringList{u"Unsaved"_s})
        << "the pending change is stored, the cancelled import is not";
}
