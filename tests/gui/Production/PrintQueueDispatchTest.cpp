/*
 * Runs the print queue against a fake print server on the local machine, from the entries in a
 * temporary store to the JSON that arrives and the toasts shown. Entries for local printers go
 * into one HTML document handed to a recording opener, while entries named "server:id:printer" are
 * posted to that server. Server answers come asynchronously, so the tests set the answer first,
 * print, wait for a status, job or toast, and only then check. An entry should turn printed only
 * once its document was opened or its server accepted the job, and otherwise stay pending and
 * printable.
 */
#include "FakePrintServer.h"
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Platform/Decimal.h"
#include "Platform/DiscoveryBackend.h"
#include "Platform/DocumentOpener.h"
#include "Platform/UserDefaults.h"
#include "Services/ErrorReportingService.h"
#include "Services/Printing/PrintQueueService.h"
#include "Services/Printing/PrintServerService.h"
#include "Views/Production/PrintQueueModel.h"
#include "Views/Production/PrintQueueRowDelegate.h"
#include "Views/Production/PrintQueueRows.h"
#include "Views/Production/PrintQueueView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using GuiTestSupport::waitUntil;

namespace {


// Finds nothing on the network, so the only servers a test sees are those it adds itself.
class NoDiscovery : public DiscoveryBackend {
public:
    void browse(const QString&) override {}
};

// Records what was opened and how many print jobs had reached the server by then.
class ServerCheckingOpener : public DocumentOpener {
public:
    explicit ServerCheckingOpener(const FakePrintServer& server) : m_server(server) {}
    QList<QUrl> opened;
    // Stays at -1 until something is opened, which keeps "never opened" apart from "opened before
    // any job", which is 0.
    int jobsBeforeOpening = -1;
    bool accepts = true;
    bool open(const QUrl& file) override
    {
        opened.append(file);
        // Only POST lines count as jobs; other requests, such as those for the printer list, must
        // not disturb the number.
        jobsBeforeOpening = int(m_server.requestLines().filter(u"POST"_s).size());
        return accepts;
    }

private:
    const FakePrintServer& m_server;
};

struct Report {
    QString message;
    QString context;
    QString severity;
    QHash<QString, QString> metadata;
};

class RecordingReporter : public ErrorReportingService {
public:
    QList<Report> reports;
    void report(const QString& message, const QString& context, const QString& severity,
                const QHash<QString, QString>& metadata) override
    {
        reports.append({message, context, severity, metadata});
    }
};

class TestQueue : public PrintQueueService {
public:
    TestQueue(PrintServerService& servers, ErrorReportingService& reporter) : PrintQueueService(&servers, &reporter) {}
};

// Gives each test a fresh store, temporary folder and fake server, with one server "abc" already
// known to the service.
class PrintQueueDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The servers are kept in the user defaults, which outlive a test, so the key is cleared
        // both before and after.
        UserDefaults::store().remove(kStoredServersKey);
        m_previousTmp = qgetenv("TMPDIR");
        // The temporary folder is taken from TMPDIR on Unix, so the documents land inside this
        // test's own folder and vanish with it.
        qputenv("TMPDIR", temp.path().toUtf8());
        m_previousOpener = DocumentOpener::replace(&opener);
        servers.addServer({u"abc"_s, u"Shop"_s, u"127.0.0.1"_s, fake.port(), false});
        // The server's printers are fetched asynchronously; the tests start only once they have
        // arrived.
        ASSERT_TRUE(waitUntil([&] { return servers.printersByServer().contains(u"abc"_s); }));
    }
    void TearDown() override
    {
        // The opener is a member of this fixture, so the previous one must be back in place before
        // the fixture is destroyed, or the replacement would point to a dead object.
        DocumentOpener::replace(m_previousOpener);
        qputenv("TMPDIR", m_previousTmp);
        UserDefaults::store().remove(kStoredServersKey);
    }

    QBLabelTemplate* size(const QString& name, int widthInches, int heightInches)
    {
        return store.context().create<QBLabelTemplate>(name, Decimal(widthInches), Decimal(heightInches), false);
    }
    // Without a design the label size is ignored; with a design and a null size, the entry has a
    // design but no template. The tests use both forms to reach the fallback sizes.
    QBPrintQueueEntry* entry(const std::optional<QString>& printer, QBLabelTemplate* labelSize, bool withDesign = true)
    {
        auto* entry = store.context().create<QBPrintQueueEntry>();
        if (withDesign) {
            auto* design = store.context().create<QBLabelDesign>(u"Serial"_s);
            design->setLabelTemplate(labelSize);
            entry->setLabelDesign(design);
        }
        entry->setPrinterName(printer);
        entry->setResolvedFields({{u"{{serial_number}}"_s, u"SN-1"_s}});
        return entry;
    }
    // Picks the print jobs out of all requests and returns them as copies, so a list already taken
    // does not change when more requests arrive. Jobs are never cleared, so a test that prints
    // several times has to count on from the earlier ones.
    QList<FakePrintServer::Request> jobs() const
    {
        QList<FakePrintServer::Request> posts;
        for (const FakePrintServer::Request& request : fake.requests()) {
            if (request.method == u"POST")
                posts.append(request);
        }
        return posts;
    }
    // A body that is not a JSON object gives an empty object, whose values read as empty strings
    // and zeros, so the comparisons fail rather than crash.
    static QJsonObject body(const FakePrintServer::Request& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }
    // An entry needs both the status and a printing time to count. An empty list counts as all
    // printed, so a list fetched from the store needs its size checked as well.
    static bool allPrinted(const QList<QBPrintQueueEntry*>& entries)
    {
        return std::all_of(entries.cbegin(), entries.cend(), [](const QBPrintQueueEntry* e) {
            return e->status() == PrintQueueStatus::Printed && e->printedAt();
        });
    }
    static bool nonePrinted(const QList<QBPrintQueueEntry*>& entries)
    {
        return std::none_of(entries.cbegin(), entries.cend(),
                            [](const QBPrintQueueEntry* e) { return e->status() == PrintQueueStatus::Printed; });
    }
    // The folder carries the effective user id, so for user 1000 its name ends in "-1000".
    QString privateFolder() const { return temp.path() + u"/quenbridge-"_s + QString::number(geteuid()); }

    // Members are built in this order and destroyed in reverse: the opener refers to the fake
    // server, and the queue to the servers and the reporter, so each comes after what it uses.
    TempStore store;
    QTemporaryDir temp;
    FakePrintServer fake;
    ServerCheckingOpener opener{fake};
    RecordingReporter reporter;
    PrintServerService servers{std::make_unique<NoDiscovery>(), 50ms};
    TestQueue queue{servers, reporter};

private:
    QByteArray m_previousTmp;
    DocumentOpener* m_previousOpener = nullptr;
};

}

TEST_F(PrintQueueDispatchTest, LocalEntriesPrintAsOneDocumentBeforeAnyServerJobAndTurnPrinted)
{
    struct Case {
        std::optional<QString> firstPrinter;
        QString fileName;
    };
    // The document is named after the printer of the first local entry; without a printer,
    // "Labels" takes its place.
    const Case cases[] = {
        {u"Dymo"_s, u"Production_Labels_-_Dymo.html"_s},
        {std::nullopt, u"Production_Labels_-_Labels.html"_s},
    };
    QBLabelTemplate* small = size(u"2x1"_s, 2, 1);
    for (const Case& c : cases) {
        // All three count as local: the first names a plain printer or none, "server:abc" lacks
        // the printer part, and "Server:x:y" begins with a capital. The last also has no design,
        // yet is marked printed with the others.
        const QList<QBPrintQueueEntry*> local{entry(c.firstPrinter, small), entry(u"server:abc"_s, small),
                                              entry(u"Server:x:y"_s, small, false)};
        QBPrintQueueEntry* remote = entry(u"server:abc:Zebra"_s, small);
        opener.opened.clear();
        const int jobsBefore = int(jobs().size());

        // The remote entry stands second in the list, so the document has to come first by rule
        // and not by the order of the entries.
        EXPECT_TRUE(queue.printEntries({local[0], remote, local[1], local[2]}, {}).documentReached());

        ASSERT_EQ(opener.opened.size(), 1);
        EXPECT_EQ(opener.opened.first(), QUrl::fromLocalFile(privateFolder() + u'/' + c.fileName));
        // The server may have no new job when the document opens: the count is 0 in the first
        // round and 1 in the second, where the first round's remote job is already in.
        EXPECT_EQ(opener.jobsBeforeOpening, jobsBefore);
        EXPECT_TRUE(allPrinted(local));
        // Waiting here also settles the job count before the next round reads it.
        EXPECT_TRUE(waitUntil([&] { return allPrinted({remote}); }));
    }
    ASSERT_TRUE(store.context().save());
    // Reopening reads the entries back from the saved store, so the marks are checked there and
    // not just in memory.
    store.reopen();
    for (const QBPrintQueueEntry* reopened : store.context().fetch<QBPrintQueueEntry>().value())
        EXPECT_EQ(reopened->status(), PrintQueueStatus::Printed);
}

TEST_F(PrintQueueDispatchTest, LocalEntriesStayPendingWhenTheDocumentCannotBeWritten)
{
    // A folder with the document's own name stands in its way, so the file cannot be written.
    // Unlike a missing write permission, this also stops a test run as root.
    ASSERT_TRUE(QDir().mkpath(privateFolder() + u"/Production_Labels_-_Dymo.html"_s));
    const QList<QBPrintQueueEntry*> local{entry(u"Dymo"_s, size(u"2x1"_s, 2, 1))};

    EXPECT_FALSE(queue.printEntries(local, {}).documentReached());

    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(nonePrinted(local));
}

TEST_F(PrintQueueDispatchTest, LocalEntriesStayPendingWhenNoApplicationOpensTheDocument)
{
    opener.accepts = false;
    const QList<QBPrintQueueEntry*> local{entry(u"Dymo"_s, size(u"2x1"_s, 2, 1))};

    EXPECT_FALSE(queue.printEntries(local, {}).documentReached());

    // The document was written and offered once; only the refusal to open it keeps the entries
    // pending.
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(QFileInfo(privateFolder() + u"/Production_Labels_-_Dymo.html"_s).isFile());
    EXPECT_TRUE(nonePrinted(local));
}

TEST_F(PrintQueueDispatchTest, LocalEntriesWithoutDesignsOpenNothingAndAreStillPrinted)
{
    const QList<QBPrintQueueEntry*> local{entry(u"Dymo"_s, nullptr, false), entry(std::nullopt, nullptr, false)};
    // With no design there is nothing to lay out, so no document is opened, and the call still
    // reports success and marks the entries.
    EXPECT_TRUE(queue.printEntries(local, {}).documentReached());
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(allPrinted(local));
}

TEST_F(PrintQueueDispatchTest, SeveralLabelsForOnePrinterGoAsOneBatchEachAtItsOwnSize)
{
    // Three labels for the same printer, of two sizes and one without a template, must share one
    // request and keep their order in it.
    const QList<QBPrintQueueEntry*> batch{entry(u"server:abc:Zebra"_s, size(u"2x1"_s, 2, 1)),
                                          entry(u"server:abc:Zebra"_s, size(u"4x6"_s, 4, 6)),
                                          entry(u"server:abc:Zebra"_s, nullptr)};

    queue.printEntries(batch, {});

    ASSERT_TRUE(waitUntil([&] { return allPrinted(batch); }));
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(jobs().first().path, u"/api/v1/print/batch"_s);
    const QJsonObject sent = body(jobs().first());
    EXPECT_EQ(sent.value(u"job_name"_s).toString(), u"Production Labels (3)"_s);
    EXPECT_EQ(sent.value(u"printer_name"_s).toString(), u"Zebra"_s);
    const QJsonArray labels = sent.value(u"labels"_s).toArray();
    ASSERT_EQ(labels.size(), 3);
    // Sizes are sent in points, 72 to the inch: 2x1 becomes 144 by 72 and 4x6 becomes 288 by 432.
    // The design without a template is sent as 144 by 72.
    const std::pair<double, double> sizes[] = {{144, 72}, {288, 432}, {144, 72}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i].toObject().value(u"width_points"_s).toDouble(), sizes[i].first) << i;
        EXPECT_EQ(labels[i].toObject().value(u"height_points"_s).toDouble(), sizes[i].second) << i;
        EXPECT_TRUE(labels[i].toObject().value(u"html"_s).toString().contains(u"<html"_s, Qt::CaseInsensitive));
    }
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST_F(PrintQueueDispatchTest, OneLabelGoesAsASingleJobWithExactlyItsFiveKeys)
{
    struct Case {
        QList<QBPrintQueueEntry*> entries;
        QString jobName;
        double width;
        double height;
    };
    // A single label is named after its template, and 4x6 inches give 288 by 432 points. In the
    // second case only one of two entries has a design, so it is still a single job, but the name
    // "Label - Print" and the size 252 by 81 are expected instead of those of the 2x1 template.
    // Both entries turn printed.
    const Case cases[] = {
        {{entry(u"server:abc:Zebra"_s, size(u"Shipping"_s, 4, 6))}, u"Label - Shipping"_s, 288, 432},
        {{entry(u"server:abc:Zebra"_s, nullptr, false), entry(u"server:abc:Zebra"_s, size(u"2x1"_s, 2, 1))},
         u"Label - Print"_s,
         252,
         81},
    };
    // Jobs of the earlier case stay in the list, so each case must add exactly one to this count.
    qsizetype sentBefore = 0;
    for (const Case& c : cases) {
        queue.printEntries(c.entries, {});
        ASSERT_TRUE(waitUntil([&] { return allPrinted(c.entries); }));
        ASSERT_EQ(jobs().size(), sentBefore + 1);
        const FakePrintServer::Request job = jobs().last();
        sentBefore = jobs().size();
        EXPECT_EQ(job.path, u"/api/v1/print/label"_s);
        const QJsonObject sent = body(job);
        QStringList keys = sent.keys();
        keys.sort();
        // Comparing the whole key list catches a key too many as well as one missing.
        EXPECT_EQ(keys, QStringList({u"height_points"_s, u"html"_s, u"job_name"_s, u"printer_name"_s,
                                     u"width_points"_s}));
        EXPECT_EQ(sent.value(u"job_name"_s).toString(), c.jobName);
        EXPECT_EQ(sent.value(u"printer_name"_s).toString(), u"Zebra"_s);
        EXPECT_EQ(sent.value(u"width_points"_s).toDouble(), c.width);
        EXPECT_EQ(sent.value(u"height_points"_s).toDouble(), c.height);
    }
}

// A server is told the size of the page its label is laid out on: a dual
// label's paper two labels high, a size of a fraction of a point to the
// hundredth, alone or in a batch.
TEST_F(PrintQueueDispatchTest, AServerIsToldTheSizeOfTheLabelsPage)
{
    // Sizes come in as text, so 1.3 and 0.9 reach the template as exact decimals and not as
    // rounded binary numbers.
    const auto paper = [&](const char16_t* width, const char16_t* height, bool dual) {
        auto* labelSize = store.context().create<QBLabelTemplate>(u"Paper"_s, *Decimal::fromString(width),
                                                                  *Decimal::fromString(height), false);
        QBPrintQueueEntry* made = entry(u"server:abc:Zebra"_s, labelSize);
        made->labelDesign()->setIsDualLabel(dual);
        return made;
    };
    // The width and height sent, and those of the page rule of the HTML sent with them.
    const auto sizes = [](const QJsonObject& label) {
        // Captures the two point values of the page rule. Without a match both captures are empty
        // and read as 0, which no expected size equals.
        static const QRegularExpression rule(uR"(@page \{ size: ([0-9.]+)pt ([0-9.]+)pt;)"_s);
        const QRegularExpressionMatch page = rule.match(label.value(u"html"_s).toString());
        return std::tuple(label.value(u"width_points"_s).toDouble(), label.value(u"height_points"_s).toDouble(),
                          page.captured(1).toDouble(), page.captured(2).toDouble());
    };
    using Sizes = std::tuple<double, double, double, double>;

    const QList<QBPrintQueueEntry*> dual{paper(u"1", u"0.5", true)};
    queue.printEntries(dual, {});
    ASSERT_TRUE(waitUntil([&] { return allPrinted(dual); }));
    // Each label is 1 by 0.5 inches, or 72 by 36 points; two of them one above the other make the
    // paper 72 by 72.
    EXPECT_EQ(sizes(body(jobs().last())), Sizes(72, 72, 72, 72));

    const QList<QBPrintQueueEntry*> batch{paper(u"1.3", u"0.9", false), paper(u"1", u"0.5", true)};
    queue.printEntries(batch, {});
    ASSERT_TRUE(waitUntil([&] { return allPrinted(batch); }));
    const QJsonArray labels = body(jobs().last()).value(u"labels"_s).toArray();
    ASSERT_EQ(labels.size(), 2);
    // 1.3 inches times 72 is 93.6 points and 0.9 times 72 is 64.8. The comparison is exact, so a
    // product with a binary rounding error left in it would fail.
    EXPECT_EQ(sizes(labels[0].toObject()), Sizes(93.6, 64.8, 93.6, 64.8));
    EXPECT_EQ(sizes(labels[1].toObject()), Sizes(72, 72, 72, 72));
}

TEST_F(PrintQueueDispatchTest, ASizeMismatchIsReportedWithItsSuggestionAndTheEntriesStayPending)
{
    // The answer is set for the batch path, so the test prints two entries; a single one would go
    // to the label path and miss it.
    fake.answer(u"POST"_s, u"/api/v1/print/batch"_s,
                {409, R"({"error":"size_mismatch","message":"Label is 2x1 but printer holds 4x6",
                          "job_size":{"width_points":144,"height_points":72},
                          "printer_size":{"width_points":288,"height_points":432},
                          "suggestion":{"name":"Brother","label_width":144,"label_height":72}})"});
    QBLabelTemplate* small = size(u"2x1"_s, 2, 1);
    const QList<QBPrintQueueEntry*> batch{entry(u"server:abc:Zebra"_s, small), entry(u"server:abc:Zebra"_s, small)};

    queue.printEntries(batch, {});

    ASSERT_TRUE(waitUntil([&] { return !reporter.reports.isEmpty(); }));
    ASSERT_EQ(reporter.reports.size(), 1);
    const Report& report = reporter.reports.first();
    EXPECT_EQ(report.context, u"PrintQueue.serverPrint"_s);
    EXPECT_EQ(report.severity, u"error"_s);
    EXPECT_EQ(report.message, u"Label is 2x1 but printer holds 4x6"_s);
    // The server's suggestion names a printer but no label, so the suggested label is reported as
    // "unknown".
    const QHash<QString, QString> metadata{{u"printer"_s, u"server:abc:Zebra"_s},
                                           {u"suggestion"_s, u"Brother"_s},
                                           {u"suggestedLabel"_s, u"unknown"_s}};
    EXPECT_EQ(report.metadata, metadata);
    EXPECT_TRUE(nonePrinted(batch));
}

TEST_F(PrintQueueDispatchTest, AFailedPrinterIsReportedAndTheNextPrinterIsStillSent)
{
    QBLabelTemplate* small = size(u"2x1"_s, 2, 1);
    // No server "nowhere" was added, so this entry fails before any request is made. It comes
    // first in the list, so stopping at the first failure would leave the Brother job unsent.
    const QList<QBPrintQueueEntry*> lost{entry(u"server:nowhere:Zebra"_s, small)};
    const QList<QBPrintQueueEntry*> sent{entry(u"server:abc:Brother"_s, small)};

    queue.printEntries({lost.first(), sent.first()}, {});

    ASSERT_TRUE(waitUntil([&] { return allPrinted(sent); }));
    EXPECT_TRUE(nonePrinted(lost));
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(body(jobs().first()).value(u"printer_name"_s).toString(), u"Brother"_s);
    ASSERT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(reporter.reports.first().message, u"Print server not found"_s);
    // This failure has no suggestion from a server, so the printer is the only metadata.
    EXPECT_EQ(reporter.reports.first().metadata,
              (QHash<QString, QString>{{u"printer"_s, u"server:nowhere:Zebra"_s}}));
}

TEST_F(PrintQueueDispatchTest, AnEntryRemovedWhileItsJobIsInFlightIsLeftAlone)
{
    // The 200 ms delay keeps the job open long enough for the entry to be removed before the
    // answer comes.
    fake.answer(u"POST"_s, u"/api/v1/print/batch"_s, {200, R"({"job_ids":["1"],"count":1,"status":"queued"})", 200ms});
    QBLabelTemplate* small = size(u"2x1"_s, 2, 1);
    QBPrintQueueEntry* kept = entry(u"server:abc:Zebra"_s, small);
    QBPrintQueueEntry* removed = entry(u"server:abc:Zebra"_s, small);
    ASSERT_TRUE(store.context().save());

    queue.printEntries({kept, removed}, {});
    // The entry is removed only after the request has arrived, so it was part of the job and the
    // answer still concerns it.
    ASSERT_TRUE(waitUntil([&] { return !jobs().isEmpty(); }));
    store.context().remove(removed);

    ASSERT_TRUE(waitUntil([&] { return allPrinted({kept}); }));
    // The success of the batch marks the kept entry alone; the removed one keeps the status it
    // had.
    EXPECT_EQ(removed->status(), PrintQueueStatus::Pending);
}

TEST_F(PrintQueueDispatchTest, TheAutosaveTakesThePrintedMarksToTheStore)
{
    QBLabelTemplate* small = size(u"2x1"_s, 2, 1);
    const QList<QBPrintQueueEntry*> printed{entry(u"Dymo"_s, small), entry(u"server:abc:Zebra"_s, small)};
    ASSERT_TRUE(store.context().save());
    // The entries are saved before the autosave is turned on, so the printed marks are the changes
    // left for it to store.
    store.context().setAutosaveEnabled(true);

    EXPECT_TRUE(queue.printEntries(printed, {}).documentReached());

    // Printed in memory is not enough: reopening before the changes are stored would lose the
    // marks. The remote entry is marked only after the server's answer, so both conditions are
    // awaited together.
    ASSERT_TRUE(waitUntil([&] { return allPrinted(printed) && !store.context().hasChanges(); }));
    store.reopen();
    const QList<QBPrintQueueEntry*> reopened = store.context().fetch<QBPrintQueueEntry>().value();
    // The size is checked first because allPrinted() is also true of an empty list.
    EXPECT_EQ(reopened.size(), 2);
    EXPECT_TRUE(allPrinted(reopened));
}

TEST_F(PrintQueueDispatchTest, AnEntryOnItsWayToAServerIsNotSentAgainUntilItsJobEnds)
{
    // The answer is held back for 600 ms, which leaves time to click and call again while the
    // first job is still open.
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s, {200, R"({"job_id":"J1","status":"queued"})", 600ms});
    QBPrintQueueEntry* held = entry(u"server:abc:Zebra"_s, size(u"2x1"_s, 2, 1));
    ASSERT_TRUE(store.context().save());
    ToastManager toasts;
    PrintQueueView view(store.context(), queue, toasts);
    view.resize(600, 400);
    view.show();
    // Lets the view be shown and laid out, so the row rectangles used for the clicks are real.
    QCoreApplication::processEvents();
    PrintQueueModel& screen = view.model();
    // Looks up the row at each click and reads "held" by reference, so assigning another entry to
    // it later redirects the same helper to that entry.
    const auto clickPrint = [&] {
        const QRect row = view.rowRect(view.rows().rowOf(held));
        QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, PrintQueueRowDelegate::printRect(row).center());
    };
    QSignalSpy flights(&queue, &PrintQueueService::inFlightChanged);

    clickPrint();
    ASSERT_TRUE(waitUntil([&] { return jobs().size() == 1; }));
    EXPECT_TRUE(screen.isInFlight(held));
    EXPECT_FALSE(screen.canPrintGroup(screen.groups().first()));
    // Both ways to print again are tried during the flight, the button and a direct call; the
    // direct call takes no entry and so returns a count of 0.
    clickPrint();
    EXPECT_EQ(queue.printEntries({held}, {}).count, 0);
    ASSERT_TRUE(waitUntil([&] { return held->status() == PrintQueueStatus::Printed; }));
    EXPECT_FALSE(screen.isInFlight(held));
    EXPECT_EQ(jobs().size(), 1);
    // The signal comes twice for one job: when the entry sets out and when its job ends. The
    // attempts in between must not raise it.
    EXPECT_EQ(flights.size(), 2);

    // A refused job leaves the entry pending and printable again.
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s, {500, R"({"error":"jammed"})", 300ms});
    QBPrintQueueEntry* refused = entry(u"server:abc:Zebra"_s, size(u"2x1"_s, 2, 1));
    ASSERT_TRUE(store.context().save());
    // The view takes up the new entry some time after the save; until then there is no row to
    // click.
    ASSERT_TRUE(waitUntil([&] { return view.rows().rowOf(refused) >= 0; }));
    held = refused;
    clickPrint();
    ASSERT_TRUE(waitUntil([&] { return jobs().size() == 2; }));
    EXPECT_TRUE(screen.isInFlight(refused));
    // The entry must leave the flight after a refusal too, or it could not be printed again until
    // a new queue is made.
    ASSERT_TRUE(waitUntil([&] { return !screen.isInFlight(refused); }));
    EXPECT_EQ(refused->status(), PrintQueueStatus::Pending);
    EXPECT_EQ(reporter.reports.size(), 1);
    EXPECT_TRUE(screen.canPrintGroup(screen.groups().first()));
    clickPrint();
    // The third job shows that the button really works again after the refusal, and not only that
    // the group is said to be printable.
    EXPECT_TRUE(waitUntil([&] { return jobs().size() == 3; }));
}

TEST_F(PrintQueueDispatchTest, TheQueueScreenToastsTheServersAnswerOnceItComes)
{
    // A toast lasts long enough to be read after the answer has come.
    ToastManager toasts(std::chrono::minutes(1));
    QBPrintQueueEntry* refused = entry(u"server:abc:Zebra"_s, size(u"2x1"_s, 2, 1));
    ASSERT_TRUE(store.context().save());
    PrintQueueView view(store.context(), queue, toasts);
    PrintQueueModel& screen = view.model();
    const auto toast = [&] { return toasts.currentToast() ? toasts.currentToast()->message : QString(); };

    // Here the suggestion also names its label, so the toast can say what the other printer holds.
    // The 200 ms delay makes room for the check that nothing is told too early.
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s,
                {409,
                 R"({"error":"size_mismatch","message":"Label is 2x1 but printer holds 4x6",
                     "job_size":{"width_points":144,"height_points":72},
                     "printer_size":{"width_points":288,"height_points":432,"label_name":"4x6 Shipping"},
                     "suggestion":{"name":"Brother","label_name":"2x1 Address","label_width":144,"label_height":72}})",
                 200ms});
    screen.printGroup(u"server:abc:Zebra"_s);
    EXPECT_EQ(toast(), QString()) << "nothing is told before the server answers";
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
    // The toast joins the printer's name, the server's message and the suggestion into sentences,
    // adding the full stop that the message lacks.
    EXPECT_EQ(toast(), u"Could not print on Zebra: Label is 2x1 but printer holds 4x6. Try Brother, which holds 2x1 Address."_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    EXPECT_EQ(refused->status(), PrintQueueStatus::Pending);
    EXPECT_GE(view.rows().rowOf(refused), 0) << "still listed, and printable again";
    EXPECT_TRUE(screen.canPrintGroup(screen.groups().first()));

    // A server error carries no message of the server's own.
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s, {500, R"({"error":"jammed"})"});
    screen.printEntry(refused);
    // The job is counted when it arrives, which is before its answer, so the end of the flight is
    // awaited too. Waiting for any toast would not do, since the first one is still showing.
    ASSERT_TRUE(waitUntil([&] { return jobs().size() == 2 && !screen.isInFlight(refused); }));
    EXPECT_EQ(toast(), u"Could not print on Zebra: Invalid response from print server"_s);

    // Accepted: the success toast follows the answer, not the button.
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s, {200, R"({"job_id":"J1","status":"queued"})", 300ms});
    screen.printGroup(u"server:abc:Zebra"_s);
    // The earlier failure is still on screen at this point, so the check is for the success text
    // and not for an empty toast.
    EXPECT_NE(toast(), u"Printing 1 labels"_s);
    ASSERT_TRUE(waitUntil([&] { return refused->status() == PrintQueueStatus::Printed; }));
    EXPECT_EQ(toast(), u"Printing 1 labels"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Success);
}

TEST_F(PrintQueueDispatchTest, AServerThatDoesNotAnswerInTimeIsToldAsATimeOut)
{
    ToastManager toasts(std::chrono::minutes(1));
    // This service gives up after 400 ms, while the answer below takes 3000 ms, so the timeout
    // always comes first. It is a service of its own, so the fixture's keeps its usual limit.
    PrintServerService impatient{std::make_unique<NoDiscovery>(), 50ms, 400ms};
    // The same fake server is added under a second id, so "server:slow:Zebra" reaches it through
    // the impatient service.
    impatient.addServer({u"slow"_s, u"Slow"_s, u"127.0.0.1"_s, fake.port(), false});
    ASSERT_TRUE(waitUntil([&] { return impatient.printersByServer().contains(u"slow"_s); }));
    TestQueue slowQueue(impatient, reporter);
    QBPrintQueueEntry* waiting = entry(u"server:slow:Zebra"_s, size(u"2x1"_s, 2, 1));
    ASSERT_TRUE(store.context().save());
    PrintQueueModel screen(store.context(), slowQueue, toasts);
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s, {200, R"({"job_id":"J1","status":"queued"})", 3000ms});

    screen.printGroup(u"server:slow:Zebra"_s);
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->message, u"Could not print on Zebra: The request timed out."_s);
    EXPECT_EQ(waiting->status(), PrintQueueStatus::Pending);
}

TEST_F(PrintQueueDispatchTest, AJobWhoseConnectionDropsAfterTheServerTookItIsSentOnceAndLeftPending)
{
    ToastManager toasts(std::chrono::minutes(1));
    QBLabelTemplate* small = size(u"2x1"_s, 2, 1);
    const QList<QBPrintQueueEntry*> batch{entry(u"server:abc:Zebra"_s, small), entry(u"server:abc:Zebra"_s, small)};
    ASSERT_TRUE(store.context().save());
    PrintQueueModel screen(store.context(), queue, toasts);
    FakePrintServer::Answer taken;
    // The server takes the request and then closes the connection without an answer, so whether
    // the labels were printed cannot be known from here.
    taken.dropped = true;
    fake.answer(u"POST"_s, u"/api/v1/print/batch"_s, taken);

    screen.printGroup(u"server:abc:Zebra"_s);
    // Both are awaited, because the toast and the end of the flight are separate effects of the
    // lost connection, and the checks below need both.
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value() && !screen.isInFlight(batch.first()); }));
    // A job sent again on its own could print the labels twice, so the request must arrive once
    // and the decision to repeat it is left to the user.
    EXPECT_EQ(jobs().size(), 1) << "the job went to the printer twice";
    EXPECT_EQ(toasts.currentToast()->message,
              u"Could not print on Zebra: The connection to the print server was lost before it answered. It may "
              u"have printed these labels: check the printer before printing them again."_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    EXPECT_TRUE(nonePrinted(batch));
    EXPECT_TRUE(screen.canPrintGroup(screen.groups().first())) << "the user may print them again";
}
