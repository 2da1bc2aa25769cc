/*
 * Drives the printer assignment screen as a user would and checks both what it shows and what it
 * stores. The printers come from two sources a test controls: a plain list standing in for the
 * system's printers, and a fake print server reached through the real service. Picks go through
 * pick(), and the outcome is read from the widgets, from the records in the context and from the
 * database file by SQL. A changed printer list shows after the refresh button is clicked, while
 * changes to templates and server printers arrive through the event loop and have to be waited
 * for.
 */
#include "FakeDiscovery.h"
#include "FakePrintServer.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Platform/FixedClock.h"
#include "Platform/SystemPrinters.h"
#include "Platform/UserDefaults.h"
#include "Services/Printing/PrintServerService.h"
#include "Views/Settings/Printing/PrinterAssignmentModel.h"
#include "Views/Settings/Printing/PrinterAssignmentRow.h"
#include "Views/Settings/Printing/PrinterAssignmentView.h"
#include "Views/Shared/EmptyStateView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using GuiTestSupport::waitUntil;

namespace {


// names() hands out the list as it stands at the call, so a test can change `listed` with the
// screen open and see the change after a refresh. The order is left as given, which means sorting
// seen on the screen was done by the code under test.
class ListedPrinters : public SystemPrinters {
public:
    QStringList listed;
    QStringList names() const override { return listed; }
};

// The screen in a test is a local variable, so it is destroyed before the store, toasts, printers
// and service it was given. Among the members the reverse order of declaration applies: the
// service goes before the fake server it talks to.
class PrinterAssignmentTest : public ::testing::Test {
protected:
    // User defaults outlive the temporary store, so the server list is removed on both sides of a
    // test. GoogleTest builds the fixture, service included, before SetUp runs; what the service
    // finds at construction therefore depends on the TearDown of the test before.
    void SetUp() override { UserDefaults::store().remove(kStoredServersKey); }
    void TearDown() override { UserDefaults::store().remove(kStoredServersKey); }

    // Saves at once, so the template is in the database before the caller goes on. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    QBLabelTemplate* size(const QString& name)
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(u"4"),
                                                             *Decimal::fromString(u"6"), false);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // Every assignment record, retired ones too.
    QList<QBPrinterAssignment*> allAssignments() { return store.context().fetch<QBPrinterAssignment>().value(); }
    // Group headings are entries of the picker too, so they appear in the texts and count in the
    // indexes.
    static QStringList pickerTexts(const QComboBox* picker)
    {
        QStringList texts;
        for (int index = 0; index < picker->count(); ++index)
            texts.append(picker->itemText(index));
        return texts;
    }
    // As a user's pick: the entry becomes current and the picker says it was activated.
    static void pick(QComboBox* picker, const QString& text)
    {
        const int index = picker->findText(text);
        // A missing entry gives -1. ASSERT leaves just this helper, not the calling test, which
        // then goes on to its own checks.
        ASSERT_GE(index, 0) << text.toStdString();
        picker->setCurrentIndex(index);
        // QComboBox does not emit activated when the index is set from code, so it is emitted by
        // hand. That also lets a test pick the entry that is already current, where the index does
        // not change.
        Q_EMIT picker->activated(index);
    }
    // The server answers with LP-1 "Shipping" and is kept as A1 "Bench".
    void keepBench()
    {
        // The answer is in place before the server is added, so the first request for printers
        // already finds it.
        fake.answer(u"GET"_s, u"/api/v1/printers"_s,
                    {200,
                     R"({"printers":[{"name":"LP-1","status":"idle","has_profile":false,"display_name":"Shipping",)"
                     R"("brand":"zebra","role":"general","size_check_enabled":false}],"size_check_global":false})",
                     {}});
        service.addServer({u"A1"_s, u"Bench"_s, u"127.0.0.1"_s, fake.port(), false});
        // The printers arrive through the event loop. After this wait a screen can be built with
        // the server's printer in its picker from the start.
        ASSERT_TRUE(waitUntil([&] { return !service.allServerPrinters().isEmpty(); }));
    }
    // No toast reads as an empty string, so tests can check for silence without testing a pointer
    // first.
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    // Time stands still until a test advances it, so time stamps can be compared for equality with
    // Clock::now().
    FixedClock clock{QDateTime(QDate(2026, 3, 17), QTime(9, 30), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
    ListedPrinters printers;
    FakePrintServer fake;
    PrintServerService service{std::make_unique<FakeDiscovery>(), 1h};
};

}

TEST_F(PrinterAssignmentTest, DetectedPrintersAreSortedAndRefreshAlwaysSaysSo)
{
    size(u"Shipping 4x6"_s);
    // Given in the opposite of the expected order, so the chips cannot come out right by chance.
    printers.listed = {u"Office Laser"_s, u"Bench Printer"_s};
    PrinterAssignmentView screen(store.context(), printers, service, toasts);
    screen.resize(1200, 800);
    screen.show();
    EXPECT_EQ(screen.detectedHeading()->text(), u"Detected Printers (2)"_s);
    EXPECT_EQ(screen.chipTexts(), (QStringList{u"Bench Printer"_s, u"Office Laser"_s}));
    // isHidden() looks at the widget's own state and does not depend on whether its parents are on
    // screen.
    EXPECT_TRUE(screen.noPrintersWarning()->isHidden());
    EXPECT_TRUE(toast().isEmpty()) << "showing the screen says nothing";

    ASSERT_EQ(screen.rows().size(), 1);
    const QComboBox* picker = screen.rows().first()->picker();
    // One heading for the system printers and none for print servers, since no server was added: a
    // group without printers gets no heading.
    EXPECT_EQ(pickerTexts(picker),
              (QStringList{u"Not assigned"_s, u"System Printers"_s, u"Bench Printer"_s, u"Office Laser"_s}));
    EXPECT_FALSE(qobject_cast<QStandardItemModel*>(picker->model())->item(1)->isEnabled()) << "a heading";
    EXPECT_EQ(picker->currentText(), u"Not assigned"_s);
    EXPECT_EQ(picker->width(), 280);

    screen.refreshButton()->click();
    EXPECT_EQ(toast(), u"Printer list refreshed"_s) << "also when nothing changed";
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Info);

    // Code points, not the language's order: capitals before small letters.
    printers.listed.append(u"apple"_s);
    screen.refreshButton()->click();
    EXPECT_EQ(screen.detectedHeading()->text(), u"Detected Printers (3)"_s);
    // By code point "B" is 66, "O" is 79 and "a" is 97, so "apple" comes last although the
    // alphabet would put it first.
    EXPECT_EQ(screen.chipTexts(), (QStringList{u"Bench Printer"_s, u"Office Laser"_s, u"apple"_s}));

    printers.listed.clear();
    screen.refreshButton()->click();
    EXPECT_EQ(screen.detectedHeading()->text(), u"Detected Printers (0)"_s);
    EXPECT_FALSE(screen.noPrintersWarning()->isHidden());
    EXPECT_TRUE(screen.chipTexts().isEmpty());
}

TEST_F(PrinterAssignmentTest, EmptyStatesNeedTemplatesThenPrinters)
{
    // Templates and printers are both missing here, and the state about templates is the one
    // shown.
    PrinterAssignmentView screen(store.context(), printers, service, toasts);
    screen.show();
    EXPECT_TRUE(screen.noTemplatesState()->isVisible());

    size(u"Shipping 4x6"_s);
    // The template was saved while the screen was open, and the screen follows the store without a
    // refresh click, though not necessarily at once.
    ASSERT_TRUE(waitUntil([&] { return screen.noAssignablePrintersState()->isVisible(); }));
    EXPECT_EQ(screen.noAssignablePrintersState()->findChild<QLabel*>(u"emptyStateMessage"_s)->text(),
              u"Connect a printer or add a print server to assign templates."_s);

    // A print server's printer is enough.
    keepBench();
    // The list is tested for being empty before first() is called, because the row may not be
    // there yet on the early rounds of the wait.
    ASSERT_TRUE(waitUntil([&] { return !screen.rows().isEmpty() && screen.rows().first()->isVisible(); }));
}

TEST_F(PrinterAssignmentTest, APickInsertsOneRecordAnotherChangesItAndNotAssignedRetiresIt)
{
    QBLabelTemplate* shipping = size(u"Shipping 4x6"_s);
    printers.listed = {u"Office Laser"_s, u"Bench Printer"_s};
    PrinterAssignmentView screen(store.context(), printers, service, toasts);
    screen.show();
    // This one pointer serves the whole test, so the row and its picker have to survive each
    // change of assignment.
    QComboBox* picker = screen.rows().first()->picker();

    pick(picker, u"Bench Printer"_s);
    ASSERT_EQ(allAssignments().size(), 1);
    QBPrinterAssignment* assignment = allAssignments().first();
    EXPECT_EQ(assignment->printerName(), u"Bench Printer"_s);
    EXPECT_EQ(assignment->labelTemplate(), shipping);
    // Read from the database file, which shows that the pick was saved and not just held in the
    // context.
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT printerName FROM QBPrinterAssignment"_s, 0),
              QStringList{u"Bench Printer"_s});
    EXPECT_TRUE(toast().isEmpty()) << "a change of assignment shows no message";

    // The status is set to "synced" by hand so that the change to "modified" by the next pick can
    // be seen.
    assignment->setSyncStatusRaw(u"synced"_s);
    ASSERT_TRUE(store.context().save());
    // Moving the clock makes the stamp of the second pick differ from that of the first.
    clock.advance(60'000);
    pick(picker, u"Office Laser"_s);
    ASSERT_EQ(allAssignments().size(), 1) << "changed in place";
    EXPECT_EQ(assignment->printerName(), u"Office Laser"_s);
    EXPECT_EQ(assignment->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(assignment->updatedAt(), Clock::now());

    const QDateTime edited = assignment->updatedAt();
    clock.advance(60'000);
    pick(picker, u"Not assigned"_s);
    // Retiring keeps the row in the table and marks it "deleted", which is why the record counts
    // below include it.
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT syncStatusRaw FROM QBPrinterAssignment"_s, 0),
              QStringList{u"deleted"_s});
    EXPECT_EQ(assignment->updatedAt(), edited) << "retired without the change stamp";
    // The two stamps part here: updatedAt keeps the time of the last edit, while
    // lastModifiedLocally takes the time of the retirement.
    EXPECT_EQ(assignment->lastModifiedLocally(), Clock::now());
    EXPECT_EQ(picker->currentText(), u"Not assigned"_s);

    pick(picker, u"Not assigned"_s);
    EXPECT_EQ(allAssignments().size(), 1) << "nothing to retire";

    pick(picker, u"Bench Printer"_s);
    // One record is the retired one and the other is new, and the picker follows the new one.
    EXPECT_EQ(allAssignments().size(), 2) << "a retired assignment is not revived";
    EXPECT_EQ(picker->currentText(), u"Bench Printer"_s);
}

TEST_F(PrinterAssignmentTest, TheFirstOfTwoAssignmentsByPrinterNameIsTheOneShownAndEdited)
{
    QBLabelTemplate* shipping = size(u"Shipping 4x6"_s);
    store.context().create<QBPrinterAssignment>(u"B"_s, shipping);
    // Created after "B", so showing "A" proves the choice goes by printer name and not by order of
    // creation.
    auto* first = store.context().create<QBPrinterAssignment>(u"A"_s, shipping);
    ASSERT_TRUE(store.context().save());
    printers.listed = {u"A"_s, u"B"_s, u"C"_s};
    PrinterAssignmentView screen(store.context(), printers, service, toasts);
    screen.show();
    QComboBox* picker = screen.rows().first()->picker();
    EXPECT_EQ(picker->currentText(), u"A"_s);
    pick(picker, u"C"_s);
    EXPECT_EQ(first->printerName(), u"C"_s);
    // The records now hold "C" and "B": the pick changed the one that was shown and left its
    // neighbour alone.
    EXPECT_EQ(allAssignments().size(), 2);
}

TEST_F(PrinterAssignmentTest, PrintServerPrintersAreOfferedByServerAndAVanishedOneStaysStored)
{
    size(u"Shipping 4x6"_s);
    keepBench();
    PrinterAssignmentView screen(store.context(), printers, service, toasts);
    screen.show();
    QComboBox* picker = screen.rows().first()->picker();
    // With no system printers listed, their heading is missing. A server's printer is shown as the
    // server's name in brackets followed by its display name.
    EXPECT_EQ(pickerTexts(picker), (QStringList{u"Not assigned"_s, u"Print Servers"_s, u"[Bench] Shipping"_s}));

    pick(picker, u"[Bench] Shipping"_s);
    // The stored name is made of the server's id and the printer's own name, not of the texts
    // shown: "A1" and "LP-1" rather than "Bench" and "Shipping".
    EXPECT_EQ(allAssignments().first()->printerName(), u"server:A1:LP-1"_s);

    // The server stops reporting the printer: the stored name stays, and no choice shows.
    fake.answer(u"GET"_s, u"/api/v1/printers"_s,
                {200, R"({"printers":[],"size_check_global":false})", {}});
    printers.listed = {u"Office Laser"_s};
    screen.refreshButton()->click();
    // Runs the event loop until the service has asked its servers again and taken in the empty
    // list.
    QCoro::waitFor(service.refreshAllServers());
    // Three is also the number of entries before the refresh, so the count alone proves little;
    // the texts compared next tell the two states apart.
    ASSERT_TRUE(waitUntil([&] { return pickerTexts(picker).size() == 3; }));
    EXPECT_EQ(pickerTexts(picker), (QStringList{u"Not assigned"_s, u"System Printers"_s, u"Office Laser"_s}));
    // An index of -1 keeps an assigned but absent printer apart from "Not assigned", which is
    // entry 0.
    EXPECT_EQ(picker->currentIndex(), -1);
    EXPECT_EQ(allAssignments().first()->printerName(), u"server:A1:LP-1"_s);
    EXPECT_EQ(allAssignments().first()->syncStatusRaw(), u"created"_s);
}

TEST_F(PrinterAssignmentTest, AFailedSaveTakesThePickBackAndSaysSo)
{
    QBLabelTemplate* shipping = size(u"Shipping 4x6"_s);
    // One template without an assignment and one with it, so that inserting, changing and retiring
    // can each be made to fail.
    QBLabelTemplate* small = size(u"Small"_s);
    auto* stored = store.context().create<QBPrinterAssignment>(u"Bench Printer"_s, small);
    ASSERT_TRUE(store.context().save());
    printers.listed = {u"Office Laser"_s, u"Bench Printer"_s};
    PrinterAssignmentView screen(store.context(), printers, service, toasts);
    screen.show();
    ASSERT_EQ(screen.rows().size(), 2);
    QComboBox* unassigned = screen.rows().at(0)->picker();
    QComboBox* assigned = screen.rows().at(1)->picker();
    // Makes sure the first picker belongs to the template without an assignment before the two are
    // used.
    ASSERT_EQ(&screen.rows().at(0)->labelSize(), shipping);

    StoreFiles::failWrites(store.path(), u"QBPrinterAssignment"_s);
    pick(unassigned, u"Office Laser"_s);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    // The one record left is the assignment stored at the start.
    EXPECT_EQ(allAssignments().size(), 1) << "the new assignment leaves the context";
    EXPECT_EQ(unassigned->currentText(), u"Not assigned"_s);

    pick(assigned, u"Office Laser"_s);
    EXPECT_EQ(stored->printerName(), u"Bench Printer"_s);
    EXPECT_EQ(assigned->currentText(), u"Bench Printer"_s);
    // Retiring fails in the same way: the status returns to what it was and the picker shows the
    // printer again.
    pick(assigned, u"Not assigned"_s);
    EXPECT_EQ(stored->syncStatusRaw(), u"created"_s);
    EXPECT_EQ(assigned->currentText(), u"Bench Printer"_s);

    StoreFiles::allowWrites(store.path(), u"QBPrinterAssignment"_s);
    // This save would write whatever a failed pick had left pending. The file still holding the
    // single original name shows that nothing was.
    ASSERT_TRUE(store.context().save()) << "nothing left behind for the autosave to trip over";
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT printerName FROM QBPrinterAssignment"_s, 0),
              QStringList{u"Bench Printer"_s});
}
