/*
 * Tests the steps of a CSV import and export: picking and reading or writing the file, checking
 * its headers, mapping unknown columns and approving new classification entries. File dialogs are
 * replaced by prepared answers and error reports are recorded, so the file exchange runs without a
 * user. The two sheets are driven through their pickers, switches and buttons. They hand their
 * results over in signals, which the tests catch with QSignalSpy and unpack into typed values.
 */
#include "AnsweringFileDialogs.h"

#include "Services/CSV/CSVService.h"
#include "Services/ErrorReportingService.h"
#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/CSVFileExchange.h"
#include "Views/Shared/CSVImportApprovalView.h"
#include "Views/Shared/CSVImportCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Keeps the reports in a list instead of passing them on, so that a test can count them and
// compare them field by field.
class RecordingReports : public ErrorReportingService {
public:
    struct Report {
        QString message, context, severity;
        QHash<QString, QString> metadata;
    };
    QList<Report> reports;

    void report(const QString& message, const QString& context, const QString& severity,
                const QHash<QString, QString>& metadata) override
    {
        reports.append({message, context, severity, metadata});
    }
};

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file is closed when it goes out of scope here, which writes out its bytes before the
    // caller opens the path.
    return file.fileName();
}

// Collects the keys stored as item data, not the texts on display. The Skip entry appears as an
// empty string.
QStringList choices(QComboBox* picker)
{
    QStringList keys;
    for (int i = 0; i < picker->count(); ++i)
        keys.append(picker->itemData(i).toString());
    return keys;
}

// Acts like a user's choice: setCurrentIndex() alone does not emit activated, so the signal is
// sent too. The assertion leaves just this function, so after a missing key the calling test runs
// on with the failure recorded.
void pick(QComboBox* picker, const QString& key)
{
    const int index = picker->findData(key);
    ASSERT_GE(index, 0) << key.toStdString();
    picker->setCurrentIndex(index);
    Q_EMIT picker->activated(index);
}

QPushButton* button(QDialog& dialog, const QString& objectName)
{
    return dialog.findChild<QPushButton*>(objectName);
}

}

class CSVFileExchangeTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    AnsweringFileDialogs dialogs;
    ToastManager toasts;
    RecordingReports reports;
    // Declared last because it is given references to the dialogs, the toasts and the reports,
    // which must be built before it and destroyed after it.
    CSVFileExchange exchange{nullptr, dialogs, toasts, reports};
};

TEST_F(CSVFileExchangeTest, SavesWhereTheUserChoseAndTellsAFailure)
{
    // No answer stands for a cancelled dialog. Saving returns false as it does for a failure, but
    // without a toast, since the user chose to stop.
    dialogs.answer.reset();
    EXPECT_FALSE(exchange.saveCSV(u"Name\n"_s, u"inventory_export.csv"_s));
    EXPECT_EQ(dialogs.suggestedNames, QStringList{u"inventory_export.csv"_s});
    EXPECT_FALSE(toasts.currentToast());

    dialogs.answer = dir.filePath(u"out.csv"_s);
    EXPECT_TRUE(exchange.saveCSV(u"Name\n"_s, u"x.csv"_s));
    EXPECT_FALSE(toasts.currentToast());

    // A folder that cannot take the file (its "folder" is a plain file).
    const QString blocked = writeFile(dir, u"blocker"_s, "x") + u"/out.csv"_s;
    dialogs.answer = blocked;
    EXPECT_FALSE(exchange.saveCSV(u"Name\n"_s, u"x.csv"_s));
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"CSV save failed: "_s));
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    // One report after three calls: neither the cancelled nor the successful save reports
    // anything.
    ASSERT_EQ(reports.reports.size(), 1);
    EXPECT_TRUE(reports.reports.first().message.startsWith(u"CSV save failed: "_s));
    EXPECT_EQ(reports.reports.first().context, u"CSVService.saveCSV"_s);
    EXPECT_EQ(reports.reports.first().severity, u"error"_s);
    EXPECT_EQ(reports.reports.first().metadata, (QHash<QString, QString>{{u"path"_s, blocked}}));
    EXPECT_TRUE(dialogs.filtersAsked.first().contains(u"*.csv"_s));
}

TEST_F(CSVFileExchangeTest, OpensTableAndSaysWhyAFileIsRefused)
{
    dialogs.answer.reset();
    auto cancelled = exchange.openCSVTable();
    // Cancelling is a success that holds no table. The result has to be tested on both levels:
    // first for an error, then for a table.
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled.value(), std::nullopt);

    // The bytes start with a UTF-8 byte order mark, as spreadsheet programs often write it. The
    // file must still pass as ready for import.
    dialogs.answer = writeFile(dir, u"bom.csv"_s, "\xef\xbb\xbfName,SKU\nSaw,S1\n");
    auto table = exchange.openCSVTable();
    ASSERT_TRUE(table && table.value());
    EXPECT_EQ(CSVImportCheck(std::move(*table.value()), CSVService::inventoryKnownHeaders()).outcome(),
              CSVImportCheck::Outcome::Ready);

    // In the first file the byte E9 is followed by a line break, which is not valid UTF-8. In the
    // second the quote opens in the third line, and the message names that line.
    const std::pair<QByteArray, QString> refused[] = {
        {"Name\nCaf\xe9\n",
         u"Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again."_s},
        {"Name,SKU\nSaw,S1\n\"Ruler,R-1\n", u"The file has a quote that is never closed (line 3)."_s},
    };
    for (const auto& [bytes, message] : refused) {
        dialogs.answer = writeFile(dir, u"refused.csv"_s, bytes);
        auto opened = exchange.openCSVTable();
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().message, message);
    }
    // A refused file comes back as an error for the caller to show; opening raises no toast,
    // unlike a failed save.
    EXPECT_FALSE(toasts.currentToast());
}

TEST(CSVImportCheckTest, EmptyUnknownAndKnownHeaders)
{
    const QStringList known = CSVService::customerKnownHeaders();
    const auto check = [&](const QString& text) { return CSVImportCheck(CSVService::parseCSV(text), known); };
    EXPECT_EQ(check(u""_s).outcome(), CSVImportCheck::Outcome::Empty);
    // A line with a single blank in it counts as content, so the table is not empty and its header
    // matches nothing. Line breaks alone, as in the next check, give an empty table.
    EXPECT_EQ(check(u"\n \n"_s).outcome(), CSVImportCheck::Outcome::NeedsMapping);
    EXPECT_EQ(check(u"\n\n"_s).outcome(), CSVImportCheck::Outcome::Empty);
    const CSVImportCheck unknown = check(u" First Name ,Fax\nAda,1\n"_s);
    EXPECT_EQ(unknown.outcome(), CSVImportCheck::Outcome::NeedsMapping);
    EXPECT_EQ(unknown.csvHeaders(), QStringList({u"First Name"_s, u"Fax"_s}));
    // The header row is part of the table, so one data row makes two. The header names above come
    // back trimmed.
    EXPECT_EQ(unknown.table().size(), 2);
}

TEST(CSVColumnMappingViewTest, MapsSkipsAndGivesKeysBack)
{
    // EMAIL matches a known header regardless of case and is mapped without asking, so it gets no
    // picker. A column without a match gets one that starts at Skip.
    CSVColumnMappingView sheet({u"Phone No"_s, u"EMAIL"_s, u"Fax"_s, u"Mobile"_s}, CSVService::customerKnownHeaders());
    QSignalSpy confirmed(&sheet, &CSVColumnMappingView::confirmed);
    QSignalSpy cancelled(&sheet, &CSVColumnMappingView::cancelled);
    sheet.show();

    QComboBox* phone = sheet.pickerFor(u"Phone No"_s);
    QComboBox* fax = sheet.pickerFor(u"Fax"_s);
    ASSERT_TRUE(phone && fax);
    EXPECT_EQ(sheet.pickerFor(u"EMAIL"_s), nullptr);
    EXPECT_EQ(phone->currentText(), u"Skip"_s);
    // The auto-matched "email" is offered to no one; the choices keep the known order.
    EXPECT_EQ(choices(phone), QStringList({QString(), u"first name"_s, u"last name"_s, u"name"_s, u"phone"_s,
                                           u"company"_s, u"address"_s, u"notes"_s}));
    // The list shows a capitalised name while the key behind it stays in lower case.
    EXPECT_EQ(phone->itemText(1), u"First Name"_s);

    // A key in use disappears from the other pickers, so two columns cannot claim it, but stays in
    // its own list, where it is selected. Going back to Skip frees it for the others.
    pick(phone, u"phone"_s);
    EXPECT_FALSE(choices(fax).contains(u"phone"_s));
    EXPECT_TRUE(choices(phone).contains(u"phone"_s));
    pick(phone, QString());
    EXPECT_TRUE(choices(fax).contains(u"phone"_s));
    pick(phone, u"phone"_s);

    button(sheet, u"csvMappingImport"_s)->click();
    ASSERT_EQ(confirmed.size(), 1);
    // Holds the chosen and the auto-matched columns under the header as written in the file. Fax
    // and Mobile were left at Skip and are missing from the map, not mapped to an empty key.
    EXPECT_EQ(confirmed.first().first().value<CSVService::ColumnMapping>(),
              (CSVService::ColumnMapping{{u"Phone No"_s, u"phone"_s}, {u"EMAIL"_s, u"email"_s}}));
    // QDialog::reject() would normally hide the dialog. Here it results in the cancelled signal,
    // and taking the sheet down is up to whoever opened it.
    sheet.reject();
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(sheet.isVisible()) << "the sheet never closes itself";
}

TEST(CSVColumnMappingViewTest, NothingMatchedNothingChosenGivesAnEmptyMapping)
{
    CSVColumnMappingView sheet({u"Foo"_s, u"Bar"_s}, CSVService::inventoryKnownHeaders());
    QSignalSpy confirmed(&sheet, &CSVColumnMappingView::confirmed);
    bool saysNone = false;
    for (QLabel* label : sheet.findChildren<QLabel*>())
        saysNone = saysNone || label->text() == u"No columns auto-matched."_s;
    EXPECT_TRUE(saysNone);
    // Importing is possible without a single mapped column; the receiver has to cope with an empty
    // mapping.
    button(sheet, u"csvMappingImport"_s)->click();
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_TRUE(confirmed.first().first().value<CSVService::ColumnMapping>().isEmpty());
}

TEST(CSVImportApprovalViewTest, ListsSortedEntriesAndHandsBackTheApprovedKeys)
{
    CSVHierarchyAnalysis analysis;
    // Five rows feed the item count in the texts below. The three new entries are the two
    // categories plus the one type.
    for (int i = 0; i < 5; ++i)
        analysis.parsedRows.append(CSVRowMap::fromMap({{u"name"_s, u"Item"_s}}));
    analysis.newCategories = {u"amp"_s, u"Zinc"_s};
    analysis.newTypes = {{u"Patch Lead"_s, u"Cables"_s, u"Patch"_s}};
    CSVImportApprovalView sheet(analysis);
    QSignalSpy confirmed(&sheet, &CSVImportApprovalView::confirmed);

    EXPECT_EQ(sheet.findChild<QLabel*>(u"approvalSummary"_s)->text(),
              u"5 items to import. Found 3 new classification entries that need to be created."_s);
    EXPECT_EQ(button(sheet, u"approvalImport"_s)->text(), u"Import 5 Items"_s);
    using Section = CSVImportApproval::Section;
    const auto categories = sheet.switches(Section::Categories);
    ASSERT_EQ(categories.size(), 2);
    // Sorting goes by character code, so the capital Z comes before the small a although "amp" was
    // listed first.
    EXPECT_EQ(categories.at(0)->text(), u"Zinc"_s);
    EXPECT_EQ(categories.at(1)->text(), u"amp"_s);
    EXPECT_TRUE(sheet.switches(Section::Subcategories).isEmpty());
    // A section without entries has no button, so callers must expect null here.
    EXPECT_EQ(sheet.selectAllButton(Section::Subcategories), nullptr);
    EXPECT_EQ(sheet.approval().entries(Section::Types).first().detail, u"under Cables > Patch"_s);

    // Entries start out approved, so the button first offers to deselect. With one switch off it
    // offers to select, and a click then approves the whole section; the next click clears it.
    QPushButton* all = sheet.selectAllButton(Section::Categories);
    EXPECT_EQ(all->text(), u"Deselect All"_s);
    categories.at(0)->click();
    EXPECT_EQ(all->text(), u"Select All"_s);
    all->click();
    EXPECT_TRUE(categories.at(0)->isChecked());
    all->click();
    EXPECT_FALSE(categories.at(1)->isChecked());
    categories.at(1)->click();

    button(sheet, u"approvalImport"_s)->click();
    ASSERT_EQ(confirmed.size(), 1);
    // The signal carries the approved keys of the categories, the subcategories and the types, in
    // this order. "amp" was switched on again by itself, and the type is still approved because
    // the button acts on its own section.
    EXPECT_EQ(confirmed.first().at(0).value<QSet<QString>>(), QSet<QString>{u"amp"_s});
    EXPECT_TRUE(confirmed.first().at(1).value<QSet<QString>>().isEmpty());
    EXPECT_EQ(confirmed.first().at(2).value<QSet<QString>>(), QSet<QString>{u"Patch Lead"_s});
}

TEST(CSVImportApprovalViewTest, SubcategoriesReadUnderTheirParentAndSharedTypeNamesSwitchTogether)
{
    CSVHierarchyAnalysis analysis;
    analysis.newSubcategories = {{u"Patch"_s, u"Cables"_s}};
    // Given as name, category and subcategory. The two Adapter types differ in their category, but
    // a type is keyed by its name alone, so they share one approval.
    analysis.newTypes = {{u"Adapter"_s, u"Cables"_s, std::nullopt}, {u"Adapter"_s, u"Tools"_s, std::nullopt},
                         {u"Bare"_s, std::nullopt, u"Orphan"_s}};
    CSVImportApproval approval(analysis);
    using Section = CSVImportApproval::Section;
    const auto subcategories = approval.entries(Section::Subcategories);
    ASSERT_EQ(subcategories.size(), 1);
    // The key joins parent and name, which keeps subcategories of the same name under different
    // parents apart.
    EXPECT_EQ(subcategories.first().key, u"Cables|Patch"_s);
    EXPECT_EQ(subcategories.first().detail, u"under Cables"_s);
    const auto types = approval.entries(Section::Types);
    ASSERT_EQ(types.size(), 3);
    // Bare does have a subcategory, but without a category the line stays empty instead of naming
    // half a path.
    EXPECT_EQ(types.at(2).detail, QString()) << "a type without a category has no second line";
    EXPECT_FALSE(approval.showsDeselectAll(Section::Types));
    approval.setApproved(Section::Types, u"Adapter"_s, false);
    approval.toggleAll(Section::Types);
    // Three entries yield two keys, as both Adapter types count as one. Since Adapter was off,
    // toggling approved the whole section instead of clearing it.
    EXPECT_EQ(approval.approved(Section::Types), (QSet<QString>{u"Adapter"_s, u"Bare"_s}));
}
