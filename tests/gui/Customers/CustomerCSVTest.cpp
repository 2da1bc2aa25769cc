#include "AnsweringFileDialogs.h"
#include "CustomerFixture.h"
#include "RecordingOpener.h"

#include "Services/CSV/CSVService.h"
#include "Views/Customers/CustomerListModel.h"
#include "Views/Customers/CustomerListView.h"
#include "Views/Customers/CustomerTableView.h"
#include "Views/Shared/CSVColumnMappingView.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kCustomerHeader = u"First Name,Last Name,Email,Phone,Company,Address,Notes\n"_s;

class CustomerCSVTest : public CustomerFixture {
protected:
    CustomerListView& open()
    {
        view = std::make_unique<CustomerListView>(store.context(), dialogs, toasts);
        view->resize(1000, 700);
        view->show();
        return *view;
    }
    CustomerListModel& model() { return view->model(); }
    void trigger(const QString& text)
    {
        for (QAction* action : view->csvButton()->menu()->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        FAIL() << "no entry " << text.toStdString();
    }
    // Imports the text as if the user had opened it from a file.
    void importText(const QString& text)
    {
        const QString path = dir.filePath(u"import.csv"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        dialogs.answer = path;
        trigger(u"Import CSV"_s);
    }
    // Exports through the menu entry or the bulk bar's button into `name`.
    QString saved(const QString& name)
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void acknowledge()
    {
        ASSERT_TRUE(view->importAlert());
        EXPECT_EQ(view->importAlert()->windowTitle(), u"CSV Import"_s);
        view->importAlert()->button(QMessageBox::Ok)->click();
        EXPECT_FALSE(model().importResultMessage());
    }
    int storedCount() { return int(storedColumn("_pk").size()); }

    AnsweringFileDialogs dialogs;
    QTemporaryDir dir;
    std::unique_ptr<CustomerListView> view;
};

}

TEST_F(CustomerCSVTest, TheMenuHoldsItsEntriesAndTheTemplateIsTheHeaderLineAlone)
{
    open();
    EXPECT_EQ(view->csvButton()->text(), u"CSV"_s);
    QStringList texts;
    for (const QAction* action : view->csvButton()->menu()->actions())
        texts.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(texts, (QStringList{u"Export CSV"_s, u"Import CSV"_s, u"-"_s, u"Download Template"_s, u"-"_s,
                                  u"Print"_s}));

    dialogs.answer = dir.filePath(u"template.csv"_s);
    trigger(u"Download Template"_s);
    EXPECT_EQ(saved(u"template.csv"_s), kCustomerHeader);
    EXPECT_EQ(dialogs.suggestedNames, QStringList{u"customers_template.csv"_s});

    importText(kCustomerHeader);
    EXPECT_EQ(model().importResultMessage(), u"Imported 0 customers."_s);
    acknowledge();
}

TEST_F(CustomerCSVTest, KnownHeadersInAnyCaseImportAtOnceAndEmptyFilesAreSaidSo)
{
    open();
    importText(u"FIRST NAME, Email ,last name\nAnn,ann@lee.co,Lee\n,nobody@x.co,Nameless\nBob,,\n"_s);
    EXPECT_FALSE(view->mappingSheet());
    EXPECT_EQ(model().importResultMessage(), u"Imported 2 customers."_s);
    acknowledge();
    EXPECT_EQ(storedColumn("firstName"), (QStringList{u"Ann"_s, u"Bob"_s}));
    EXPECT_EQ(storedColumn("email"), (QStringList{u"ann@lee.co"_s, u"<absent>"_s}));
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return model().filteredCustomers().size() == 2; }));

    for (const QString& empty : {QString(), u"\n\r\n\n"_s}) {
        importText(empty);
        EXPECT_EQ(model().importResultMessage(), u"CSV file is empty."_s);
        acknowledge();
    }
    EXPECT_EQ(storedCount(), 2);
}

TEST_F(CustomerCSVTest, AnUnknownHeaderAsksForTheMappingWhoseCancelImportsNothing)
{
    open();
    const QString file = u"Name,Tags,Remarks\nAnn Lee,vip,Calls first\nCher,,\n"_s;
    importText(file);
    ASSERT_TRUE(view->mappingSheet());
    EXPECT_EQ(view->mappingSheet()->windowTitle(), u"Map CSV Columns"_s);
    EXPECT_TRUE(view->mappingSheet()->isVisible());
    view->mappingSheet()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(model().showingColumnMapping());
    EXPECT_TRUE(model().pendingCSVHeaders().isEmpty());
    EXPECT_FALSE(model().importResultMessage());
    EXPECT_EQ(storedCount(), 0);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !view->mappingSheet(); }));

    // Mapped, the same file imports: the name split at its first space.
    importText(file);
    ASSERT_TRUE(view->mappingSheet());
    QComboBox* remarks = view->mappingSheet()->pickerFor(u"Remarks"_s);
    ASSERT_TRUE(remarks);
    remarks->setCurrentIndex(remarks->findData(u"notes"_s));
    Q_EMIT remarks->activated(remarks->currentIndex());
    view->mappingSheet()->findChild<QPushButton*>(u"csvMappingImport"_s)->click();
    EXPECT_EQ(model().importResultMessage(), u"Imported 2 customers."_s);
    EXPECT_EQ(storedColumn("firstName"), (QStringList{u"Ann"_s, u"Cher"_s}));
    EXPECT_EQ(storedColumn("lastName"), (QStringList{u"Lee"_s, u""_s}));
    EXPECT_EQ(storedColumn("notes"), (QStringList{u"Calls first"_s, u"<absent>"_s}));
}

TEST_F(CustomerCSVTest, ExportsTakeTheListedOrSelectedRowsAndImportBackFieldByField)
{
    addCustomer(u"Ann"_s, u"Lee"_s,
                {{QBCustomer::Email, u"ann@lee.co"_s},
                 {QBCustomer::Company, u"Lee, Sons & \"Co\""_s},
                 {QBCustomer::Address, u"1 Mill Lane\nHove"_s},
                 {QBCustomer::Notes, u"=cash only"_s}});
    addCustomer(u"Bob"_s, u"Ray"_s, {{QBCustomer::Phone, u"555-0100"_s}});
    addCustomer(u"Cy"_s, u"Lee"_s, {{QBCustomer::Company, u""_s}});
    open();
    view->searchField()->setText(u"lee"_s);
    dialogs.answer = dir.filePath(u"listed.csv"_s);
    trigger(u"Export CSV"_s);
    const QStringList lines = saved(u"listed.csv"_s).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0) + u'\n', kCustomerHeader);
    EXPECT_TRUE(lines.at(1).startsWith(u"Ann,Lee,"_s));

    // Two selected, one hidden by the search: only the listed one leaves.
    view->searchField()->clear();
    model().setTableSelection({model().allCustomers().at(1)->persistentModelID(),
                               model().allCustomers().at(2)->persistentModelID()});
    view->searchField()->setText(u"bob"_s);
    dialogs.answer = dir.filePath(u"selected.csv"_s);
    view->exportSelectedButton()->click();
    EXPECT_EQ(saved(u"selected.csv"_s), kCustomerHeader + u"Bob,Ray,,555-0100,,,\n"_s);
    EXPECT_EQ(dialogs.suggestedNames, (QStringList{u"customers_export.csv"_s, u"customers_selected_export.csv"_s}));

    // The listed file read back gives the same customers again.
    const auto table = CSVService::readCSVTable(dir.filePath(u"listed.csv"_s));
    ASSERT_TRUE(table);
    TempStore other;
    ASSERT_EQ(CSVService::importCustomers(table.value(), other.context()).value(), 2);
    const QList<QBCustomer*> back = other.context().fetch<QBCustomer>().value();
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.at(0)->company(), u"Lee, Sons & \"Co\""_s);
    EXPECT_EQ(back.at(0)->address(), u"1 Mill Lane\nHove"_s);
    EXPECT_EQ(back.at(0)->notes(), u"=cash only"_s);
    EXPECT_EQ(back.at(0)->phone(), std::nullopt);
    EXPECT_EQ(back.at(1)->fullName(), u"Cy Lee"_s);
    EXPECT_EQ(back.at(1)->company(), std::nullopt) << "an empty field reads as no value";
}

TEST_F(CustomerCSVTest, AFailedImportSaysWhyAndStoresNothing)
{
    failWrites();
    open();
    importText(u"First Name\nAnn\nBob\n"_s);
    EXPECT_TRUE(model().importResultMessage().value_or(QString()).startsWith(u"Import failed: "_s));
    EXPECT_FALSE(store.context().hasChanges());
    allowWrites();
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(CustomerCSVTest, PrintWritesTheListedCustomersAndTheirCountAndTellsWhenNothingOpensIt)
{
    RecordingOpener opener;
    const ScopedPrinting printing(dir.path(), opener);
    addCustomer(u"Ann"_s, u"Lee"_s);
    addCustomer(u"Bob"_s, u"Ray"_s);
    addCustomer(u"Cy"_s, u"Lee"_s);
    open();
    view->searchField()->setText(u"lee"_s);

    view->printAction()->trigger();
    const QString path = dir.path() + u"/quenbridge-"_s + QString::number(geteuid()) + u"/Customer_List.html"_s;
    ASSERT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(u"<strong>Total Customers:</strong> 2"_s));
    EXPECT_LT(page.indexOf(u"Ann Lee"_s), page.indexOf(u"Cy Lee"_s));
    EXPECT_FALSE(page.contains(u"Bob"_s));
    EXPECT_EQ(toast(), QString());

    opener.accepts = false;
    view->printAction()->trigger();
    EXPECT_EQ(toast(), u"Could not open the report: no application for HTML files. Saved as "_s + path + u'.');
}
