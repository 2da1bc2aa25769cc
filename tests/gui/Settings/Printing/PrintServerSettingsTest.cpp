/*
 * Exercises the print server settings from the user's side: adding, testing, discovering,
 * selecting and removing servers, and sending a test page to a printer. A real PrintServerService
 * talks over loopback to fake HTTP servers, and discovery results are emitted by hand through a
 * fake backend. Canned answers must be set before the action that asks for them, since keep()
 * already triggers a health check. Effects that pass through the network or the event loop are
 * awaited with waitUntil, while the state a click sets immediately is checked without waiting. The
 * service is shared by the fixture and outlives the screen built in each test.
 */
#include "FakeDiscovery.h"
#include "FakePrintServer.h"
#include "GuiTestSupport.h"

#include "Platform/UserDefaults.h"
#include "Services/Printing/PrintServerService.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Printing/AddPrintServerSheet.h"
#include "Views/Settings/Printing/PrintServerPrinterRow.h"
#include "Views/Settings/Printing/PrintServerRow.h"
#include "Views/Settings/Printing/PrintServerSettingsModel.h"
#include "Views/Settings/Printing/PrintServerSettingsView.h"
#include "Views/Settings/Printing/PrinterTestPage.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/IconActionButton.h"

#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using GuiTestSupport::waitUntil;

namespace {


// A port on this machine where nothing listens.
int closedPort()
{
    // Listening without a port number lets the system choose a free one. The return value is read
    // before the probe is destroyed, and its destruction closes the port again, so a connection to
    // it finds no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Builds the health answer of a server with the given number of printers. The count and the
// version are what the server rows display, the version with a "v" in front.
QByteArray healthBody(int printers)
{
    return QStringLiteral(R"({"status":"ok","hostname":"labels","printers":%1,"version":"1.4.0"})")
        .arg(printers)
        .toUtf8();
}

class PrintServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefaults::store().remove(kStoredServersKey); }
    // Runs while the fixture's members still exist, and clears the key so that nothing stored
    // under it by one test is left for the next.
    void TearDown() override { UserDefaults::store().remove(kStoredServersKey); }

    // The host defaults to loopback, where the fakes listen, so most callers pass just a port. Ids
    // are given by hand to let a test recognise a server later.
    PrintServerConfig server(const QString& id, const QString& name, int port, const QString& host = u"127.0.0.1"_s)
    {
        return {id, name, host, port, false};
    }
    // Kept, with its first health check answered or failed.
    void keep(const PrintServerConfig& config, bool reachable = true)
    {
        // The spy has to exist before the server is added, or a quick first check could be missed.
        // A reachable server is recognised by its entry in the printer map; one that cannot be
        // reached is waited for through the signal instead. A failed assertion here leaves this
        // helper but not the calling test.
        QSignalSpy checked(&service, &PrintServerService::serverHealthChanged);
        service.addServer(config);
        if (reachable)
            ASSERT_TRUE(waitUntil([&] { return service.printersByServer().contains(config.id); }));
        else
            ASSERT_TRUE(waitUntil([&] { return !checked.isEmpty(); }));
    }
    // Looks the row up by display name on every call, so tests do not hold row pointers across
    // clicks that may change the list. The first match wins, and nullptr means there is none.
    PrintServerRow* row(const PrintServerSettingsView& screen, const QString& name) const
    {
        for (PrintServerRow* candidate : screen.serverRows()) {
            if (candidate->server().displayName == name)
                return candidate;
        }
        return nullptr;
    }
    // A discovered server offers a button while it can be added and a plain label once it has
    // been, so both kinds are read here. Anything that is not a button must be a label, because
    // the second cast is dereferenced directly.
    static QString actionText(const QWidget* action)
    {
        if (const auto* button = qobject_cast<const QPushButton*>(action))
            return button->text();
        return qobject_cast<const QLabel*>(action)->text();
    }

    // Members are destroyed in reverse order, so the service goes first and both fakes are still
    // there while it closes its connections. Moving the service above them would break that.
    FakePrintServer fake;
    // Gone only after the service has closed its connections to it.
    FakePrintServer second;
    // The service takes ownership through the unique_ptr below, so this pointer must not be
    // deleted here and is valid just as long as the backend the service holds. It has to be
    // declared before the service, whose initialiser reads it.
    FakeDiscovery* discovery = new FakeDiscovery;
    PrintServerService service{std::unique_ptr<DiscoveryBackend>(discovery), 1h};
};

}

TEST_F(PrintServerSettingsTest, TheSheetPortIsTheWholeTextAsANumberOrElse9100)
{
    // The text must be a signed integer from the first character to the last; a space at either
    // end or inside is enough to fall back to 9100. There is no range check: -1 and 70000 come
    // back unchanged. The last case has twenty digits, which is more than a 64-bit integer can
    // hold, so it falls back as well.
    const std::pair<QString, qint64> cases[] = {
        {u"9100"_s, 9100}, {u"+8080"_s, 8080}, {u"-1"_s, -1}, {u"70000"_s, 70000}, {u""_s, 9100},
        {u"80 80"_s, 9100}, {u" 9000"_s, 9100}, {u"9000 "_s, 9100}, {u"+"_s, 9100}, {u"abc"_s, 9100},
        {u"99999999999999999999"_s, 9100},
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(PrintServerSettingsModel::portOf(text), port) << text.toStdString();
    // One is singular; zero takes the plural like three.
    EXPECT_EQ(PrintServerSettingsModel::printerCountText(0), u"0 printers"_s);
    EXPECT_EQ(PrintServerSettingsModel::printerCountText(1), u"1 printer"_s);
    EXPECT_EQ(PrintServerSettingsModel::printerCountText(3), u"3 printers"_s);
}

TEST_F(PrintServerSettingsTest, TheSheetTestsTheConnectionAndAddsAServerAsTyped)
{
    PrintServerSettingsView screen(service, 100ms);
    screen.resize(1200, 800);
    screen.show();
    EXPECT_EQ(screen.serversHeading()->text(), u"Print Servers (0)"_s);
    EXPECT_TRUE(screen.noServersState()->isVisible());
    EXPECT_EQ(screen.noServersState()->findChild<QLabel*>(u"emptyStateMessage"_s)->text(),
              u"No print servers configured."_s);

    screen.addServerButton()->click();
    ASSERT_TRUE(screen.addServerSheet());
    auto* sheet = screen.addServerSheet()->findChild<AddPrintServerSheet*>();
    EXPECT_EQ(sheet->portField()->text(), u"9100"_s);
    // Neither testing nor adding is possible while the host is empty, although the port already
    // has its default.
    EXPECT_FALSE(sheet->testButton()->isEnabled()) << "no host yet";
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    EXPECT_TRUE(sheet->resultRow()->isHidden());

    QTest::keyClicks(sheet->hostField(), u"127.0.0.1"_s);
    sheet->portField()->clear();
    QTest::keyClicks(sheet->portField(), QString::number(fake.port()));
    // The button is disabled within the click itself, so the next check needs no wait. It is
    // enabled again once the outcome is shown.
    sheet->testButton()->click();
    EXPECT_FALSE(sheet->testButton()->isEnabled()) << "one test at a time";
    ASSERT_TRUE(waitUntil([&] { return sheet->resultRow()->isVisible(); }));
    EXPECT_EQ(sheet->resultText()->text(), u"Connection successful!"_s);
    EXPECT_TRUE(sheet->testButton()->isEnabled());
    EXPECT_TRUE(service.servers().isEmpty()) << "a test keeps nothing";

    sheet->portField()->clear();
    QTest::keyClicks(sheet->portField(), QString::number(closedPort()));
    sheet->testButton()->click();
    // Checked right after the click, before the event loop runs, so the hidden row cannot be the
    // result of the second test.
    EXPECT_TRUE(sheet->resultRow()->isHidden()) << "a new test clears the last outcome";
    ASSERT_TRUE(waitUntil([&] { return sheet->resultRow()->isVisible(); }));
    EXPECT_EQ(sheet->resultText()->text(), u"Could not connect to server."_s);

    // An empty name keeps the host as the name.
    sheet->portField()->clear();
    // The plus sign is deliberate input: portOf() accepts it, so "+" followed by the fake's port
    // still gives that port, as the check on added.port confirms.
    QTest::keyClicks(sheet->portField(), u"+"_s + QString::number(fake.port()));
    sheet->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.addServerSheet(); }));
    ASSERT_EQ(service.servers().size(), 1);
    // A copy, so the id can still be compared after the second server has been added to the list.
    const PrintServerConfig added = service.servers().first();
    EXPECT_EQ(added.displayName, u"127.0.0.1"_s);
    EXPECT_EQ(added.port, fake.port());
    // The id is an upper-case UUID without braces, in groups of 8, 4, 4, 4 and 12 hexadecimal
    // digits.
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"_s).match(added.id).hasMatch());
    EXPECT_EQ(screen.serversHeading()->text(), u"Print Servers (1)"_s);

    // Opening again starts empty; the same address twice makes two servers.
    screen.addServerButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.addServerSheet() != nullptr; }));
    // The first sheet has been closed, so the pointer must be fetched again from the new window
    // before its fields are used.
    sheet = screen.addServerSheet()->findChild<AddPrintServerSheet*>();
    EXPECT_TRUE(sheet->hostField()->text().isEmpty());
    EXPECT_TRUE(sheet->resultRow()->isHidden());
    QTest::keyClicks(sheet->nameField(), u"Workshop Pi"_s);
    QTest::keyClicks(sheet->hostField(), u"127.0.0.1"_s);
    sheet->portField()->clear();
    QTest::keyClicks(sheet->portField(), QString::number(fake.port()));
    sheet->addButton()->click();
    ASSERT_EQ(service.servers().size(), 2);
    EXPECT_EQ(service.servers().last().displayName, u"Workshop Pi"_s);
    // The id alone tells the two servers apart, as host and port are the same.
    EXPECT_NE(service.servers().last().id, added.id);
}

TEST_F(PrintServerSettingsTest, RowsShowReachabilityPrinterCountAndVersion)
{
    // Set before keep(), whose health check must already receive the count of two. The second fake
    // keeps its built-in answer, which the row shows as one printer.
    fake.answer(u"GET"_s, u"/api/v1/health"_s, {200, healthBody(2), {}});
    keep(server(u"A"_s, u"Two"_s, fake.port()));
    keep(server(u"B"_s, u"One"_s, second.port()));
    // Passing false makes keep() wait for the health signal, because this server will not get an
    // entry in the printer map.
    keep(server(u"C"_s, u"Gone"_s, closedPort()), false);
    PrintServerSettingsView screen(service, 100ms);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return screen.serverRows().size() == 3; }));
    EXPECT_EQ(screen.serversHeading()->text(), u"Print Servers (3)"_s);

    EXPECT_EQ(row(screen, u"Two"_s)->printerCountLabel()->text(), u"2 printers"_s);
    EXPECT_EQ(row(screen, u"Two"_s)->versionLabel()->text(), u"v1.4.0"_s);
    EXPECT_EQ(row(screen, u"Two"_s)->findChild<QLabel*>(u"serverAddress"_s)->text(),
              u"127.0.0.1:"_s + QString::number(fake.port()));
    EXPECT_EQ(row(screen, u"One"_s)->printerCountLabel()->text(), u"1 printer"_s);
    EXPECT_EQ(row(screen, u"Two"_s)->findChild<ColorDot*>()->color(), AppTheme::success());
    PrintServerRow* gone = row(screen, u"Gone"_s);
    EXPECT_FALSE(gone->printerCountLabel()) << "an unreachable server shows only its dot";
    EXPECT_FALSE(gone->versionLabel());
    EXPECT_NE(gone->findChild<ColorDot*>()->color(), AppTheme::success());

    const auto healthChecks = [&] { return fake.requestLines().count(u"GET /api/v1/health"_s); };
    // keep() has already caused at least one check, so the refresh is measured against a baseline
    // and not against zero.
    const qsizetype before = healthChecks();
    screen.refreshButton()->click();
    ASSERT_TRUE(waitUntil([&] { return healthChecks() == before + 1; }));
}

TEST_F(PrintServerSettingsTest, AConnectionTestEndingAfterTheScreenIsGoneWritesNothing)
{
    // The delay of 300 ms keeps the connection test unfinished while the screen is destroyed
    // below.
    fake.answer(u"GET"_s, u"/api/v1/health"_s, {200, healthBody(1), 300ms});
    auto screen = std::make_unique<PrintServerSettingsView>(service, 100ms);
    PrintServerSettingsModel& model = screen->model();
    model.openAddServer();
    model.setManualHost(u"127.0.0.1"_s);
    model.setManualPort(QString::number(fake.port()));
    model.testConnection();
    ASSERT_TRUE(model.isTesting());
    // Destroys the screen in the middle of the test; the model reference taken from it is not used
    // after this point.
    screen.reset();
    ASSERT_TRUE(waitUntil([&] { return !fake.requests().isEmpty(); }));
    // The request has arrived by now, and 500 ms is longer than the answer's delay of 300 ms. The
    // late answer therefore comes within this wait, when there is no screen left to receive it,
    // and must neither crash nor add a server.
    QTest::qWait(500);
    EXPECT_TRUE(service.servers().isEmpty());
}

TEST_F(PrintServerSettingsTest, DiscoveredServersCanBeAdoptedOnceByExactHostAndPort)
{
    PrintServerSettingsView screen(service, 100ms);
    screen.show();
    EXPECT_TRUE(screen.noDiscoveredServers()->isVisible());
    service.startDiscovery();
    EXPECT_TRUE(screen.scanningLabel()->isVisible());
    EXPECT_EQ(screen.scanningLabel()->text(), u"Scanning..."_s);

    // Emitted directly on the backend, and the list is checked on the next line without a wait, so
    // the whole path from signal to screen has to run synchronously.
    Q_EMIT discovery->resolved(u"Workshop Pi"_s, DiscoveryBackend::HostKind::IPv4, u"127.0.0.1"_s, fake.port());
    ASSERT_EQ(screen.discoveredActions().size(), 1);
    EXPECT_FALSE(screen.noDiscoveredServers()->isVisible());
    EXPECT_EQ(actionText(screen.discoveredActions().first()), u"Add"_s);
    qobject_cast<QPushButton*>(screen.discoveredActions().first())->click();
    // The action is fetched again on each try because the button gives way to a label; a pointer
    // kept from before the click could be stale.
    ASSERT_TRUE(waitUntil([&] { return actionText(screen.discoveredActions().first()) == u"Added"_s; }));
    EXPECT_EQ(screen.serversHeading()->text(), u"Print Servers (1)"_s);
    EXPECT_EQ(service.discoveredServers().size(), 1) << "the found server stays listed";

    // A host that differs only in letter case is another server.
    service.addServer(server(u"K"_s, u"Kept"_s, fake.port(), u"LOCALHOST"_s));
    // "LOCALHOST" is already kept on the same port, yet "localhost" is still offered, so hosts are
    // compared as exact text and not by what they resolve to.
    Q_EMIT discovery->resolved(u"Loopback"_s, DiscoveryBackend::HostKind::HostName, u"localhost"_s, fake.port());
    ASSERT_EQ(screen.discoveredActions().size(), 2);
    EXPECT_EQ(actionText(screen.discoveredActions().last()), u"Add"_s);
}

TEST_F(PrintServerSettingsTest, SelectingShowsPrintersAndRemovingAsksFirst)
{
    // Both servers point to the same fake and so report the same printers; the ids are what keeps
    // their selections apart.
    keep(server(u"W"_s, u"Workshop Pi"_s, fake.port()));
    keep(server(u"O"_s, u"Office"_s, fake.port()));
    PrintServerSettingsView screen(service, 100ms);
    screen.show();
    EXPECT_TRUE(screen.printerSection()->isHidden());

    row(screen, u"Workshop Pi"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return row(screen, u"Workshop Pi"_s)->isSelected(); }));
    EXPECT_FALSE(screen.printerSection()->isHidden());
    ASSERT_EQ(screen.printerRows().size(), 1);
    // This "Office" is a printer from the fake's built-in list and has nothing to do with the
    // server row of the same name.
    EXPECT_EQ(screen.printerRows().first()->printer().name, u"Office"_s);
    row(screen, u"Office"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return row(screen, u"Office"_s)->isSelected(); }));
    EXPECT_FALSE(row(screen, u"Workshop Pi"_s)->isSelected()) << "one selection at a time";
    // A click on the selected row takes the selection back and hides the printer section again.
    row(screen, u"Office"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return !row(screen, u"Office"_s)->isSelected(); }));
    EXPECT_TRUE(screen.printerSection()->isHidden());

    // Selected again so that the removals below cover both cases: first another server goes, then
    // the selected one.
    row(screen, u"Workshop Pi"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return row(screen, u"Workshop Pi"_s)->isSelected(); }));
    row(screen, u"Workshop Pi"_s)->removeButton()->click();
    ASSERT_TRUE(screen.removeAlert());
    EXPECT_EQ(screen.removeAlert()->windowTitle(), u"Remove Print Server"_s);
    EXPECT_EQ(screen.removeAlert()->text(), u"Remove \"Workshop Pi\"? You can re-add it later."_s);
    GuiTestSupport::answer(screen.removeAlert(), QMessageBox::RejectRole);
    // The alert has to be gone before the next removal, or removeAlert() could still return the
    // one just answered.
    ASSERT_TRUE(waitUntil([&] { return !screen.removeAlert(); }));
    EXPECT_EQ(service.servers().size(), 2) << "cancelling removes nothing";

    // Removing another server keeps the selection.
    row(screen, u"Office"_s)->removeButton()->click();
    GuiTestSupport::answer(screen.removeAlert(), QMessageBox::DestructiveRole);
    ASSERT_TRUE(waitUntil([&] { return screen.serverRows().size() == 1; }));
    EXPECT_EQ(screen.model().selectedServerId(), u"W"_s);
    EXPECT_FALSE(screen.printerSection()->isHidden());

    ASSERT_TRUE(waitUntil([&] { return !screen.removeAlert(); }));
    row(screen, u"Workshop Pi"_s)->removeButton()->click();
    GuiTestSupport::answer(screen.removeAlert(), QMessageBox::DestructiveRole);
    ASSERT_TRUE(waitUntil([&] { return screen.serverRows().isEmpty(); }));
    // Removing the selected server also clears the selection; an id left behind would point to a
    // server that no longer exists.
    EXPECT_FALSE(screen.model().selectedServerId());
    EXPECT_TRUE(screen.printerSection()->isHidden());
    EXPECT_TRUE(service.servers().isEmpty());
}

namespace {

// The page of a printer that reports no stock: US Letter, every measure at its limit.
const char* const kLetterTestPage = R"(<html><body style="font-family: -apple-system, Helvetica Neue, sans-serif; margin: 0; padding: 7.0px; background: #fff; color: #000; width: 612.0px; height: 792.0px; box-sizing: border-box; overflow: hidden;">
<div style="border: 3.0px solid #000; border-radius: 6.0px; padding: 8.4px; text-align: center; height: calc(100% - 14.0px); box-sizing: border-box; display: flex; flex-direction: column; justify-content: center;">
    <div style="font-size: 28.0px; font-weight: 900; letter-spacing: 1px;">
        &#9835; QB &#9835;
    </div>
    <div style="font-size: 10.0px; letter-spacing: 2px; text-transform: uppercase; color: #444; margin: 3.0px 0;">
        INVENTORY
    </div>
    <div style="border-top: 1.7999999999999998px solid #000; border-bottom: 1.7999999999999998px solid #000; padding: 4.0px 0; margin: 3.0px 0;">
        <div style="font-size: 12.0px; font-weight: 700;">&#10003; TEST OK</div>
    </div>
        <table style="width: 100%; font-size: 9.0px; border-collapse: collapse; margin-top: 5.0px;">
        <tr><td style="text-align: left; padding: 1px 0; font-weight: 600;">Printer</td><td style="text-align: right; font-family: Menlo, monospace;">LP-1</td></tr>
        <tr><td style="text-align: left; padding: 1px 0; font-weight: 600;">Size</td><td style="text-align: right; font-family: Menlo, monospace;">8.5" × 11"</td></tr>
    </table>
    <div style="margin-top: 3.0px; font-size: 7.0px; color: #666; letter-spacing: 1px;">
        PRINT SERVER v1.0
    </div>
</div>
</body></html>)";

// Measures are in points, 72 to the inch. Left out, they stand for a printer that reports no
// stock, and the test page then uses US Letter. Display name and name start out equal, so a test
// that must tell them apart changes one afterwards.
PrintServerPrinter labelPrinter(const QString& name, std::optional<double> width = std::nullopt,
                                std::optional<double> height = std::nullopt)
{
    PrintServerPrinter printer;
    printer.name = name;
    printer.displayName = name;
    // Status and brand are in lower case on purpose, as both are matched with regard to case; the
    // print test below shows "Idle" and "Zebra" being treated as unknown.
    printer.status = u"idle"_s;
    printer.brand = u"zebra"_s;
    printer.role = u"general"_s;
    printer.labelWidth = width;
    printer.labelHeight = height;
    return printer;
}

}

TEST_F(PrintServerSettingsTest, TheTestPageFitsTheStockAndEscapesTheName)
{
    const PrinterTestPage letter = PrinterTestPage::of(labelPrinter(u"LP-1"_s));
    // 612 by 792 points is 8.5 by 11 inches, the size printed in the table of the expected page.
    EXPECT_EQ(letter.widthPoints, 612);
    EXPECT_EQ(letter.heightPoints, 792);
    // Compares the whole page character by character, so a change to spacing or number format in
    // the template has to be made in the constant too.
    EXPECT_EQ(letter.html, QString::fromUtf8(kLetterTestPage));

    // 162 by 90 points is 2.25 by 1.25 inches, shown with one decimal as 2.2 and 1.2. The
    // heading's 22.5 px is a quarter of the shorter side, 90, and stays under the 28 px of the
    // Letter page.
    const QString small = PrinterTestPage::of(labelPrinter(u"LP-2"_s, 162, 90)).html;
    EXPECT_TRUE(small.contains(u"font-size: 22.5px"_s));
    EXPECT_TRUE(small.contains(u"2.2\" \u00D7 1.2\""_s));
    EXPECT_TRUE(small.contains(u"border-top: 1.5px"_s));

    // Under an inch on the shorter side: no table, every measure at its floor.
    const QString tiny = PrinterTestPage::of(labelPrinter(u"LP-3"_s, 36, 36)).html;
    EXPECT_FALSE(tiny.contains(u"<table"_s));
    EXPECT_TRUE(tiny.contains(u"padding: 2.0px; background"_s));
    EXPECT_TRUE(tiny.contains(u"font-size: 9.0px; font-weight: 900"_s));
    // The limit is inclusive and looks at the shorter side: 72 points is exactly one inch and
    // keeps the table, while the 36 points above lose it.
    EXPECT_TRUE(PrinterTestPage::of(labelPrinter(u"LP-4"_s, 72, 216)).html.contains(u"<table"_s))
        << "one inch is enough";

    PrintServerPrinter marked = labelPrinter(u"LP-5"_s);
    // Covers the three characters that would otherwise be read as markup. Just the display name is
    // changed, since that is the text the table shows.
    marked.displayName = u"A<b>&"_s;
    const QString escaped = PrinterTestPage::of(marked).html;
    EXPECT_TRUE(escaped.contains(u">A&lt;b&gt;&amp;</td>"_s));
    EXPECT_FALSE(escaped.contains(u"A<b>"_s));
}

TEST_F(PrintServerSettingsTest, ATestPageGoesToTheSelectedServerAndItsOutcomeShowsForAWhile)
{
    // Neither printer reports label measures, so the page sent to "LP-1" is the Letter page and
    // can be compared with the same constant. The second printer's capitalised status and brand
    // are there for the case checks below.
    fake.answer(u"GET"_s, u"/api/v1/printers"_s,
                {200,
                 R"({"printers":[{"name":"LP-1","status":"idle","has_profile":false,"display_name":"LP-1",)"
                 R"("brand":"zebra","role":"shipping","size_check_enabled":true},)"
                 R"({"name":"Back","status":"Idle","has_profile":false,"display_name":"Back Room","brand":"Zebra",)"
                 R"("role":"general","size_check_enabled":false}],"size_check_global":false})",
                 {}});
    keep(server(u"A1"_s, u"Bench"_s, fake.port()));
    PrintServerSettingsView screen(service, 200ms);
    screen.show();
    // Called on the model before a row is selected, so there is no server to send to and no
    // printer is marked as printing.
    screen.model().testPrint(labelPrinter(u"LP-1"_s));
    EXPECT_FALSE(screen.model().testPrintingPrinter()) << "no server selected: nothing happens";
    row(screen, u"Bench"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return screen.printerRows().size() == 2; }));
    PrintServerPrinterRow* back = screen.printerRows().last();
    EXPECT_FALSE(back->testButton()->isEnabled()) << "\"Idle\" is not ready";
    // Unknown spellings fall back to the tertiary text colour, whereas the lower-case brand has a
    // colour of its own.
    EXPECT_EQ(PrintServerPrinterRow::statusColor(u"Idle"_s), AppTheme::textTertiary().current());
    EXPECT_EQ(PrintServerPrinterRow::brandBadgeColor(u"Zebra"_s), AppTheme::textTertiary().current());
    EXPECT_NE(PrintServerPrinterRow::brandBadgeColor(u"zebra"_s), AppTheme::textTertiary().current());

    // The delayed answer holds the job open long enough to see the state in which all test buttons
    // are disabled.
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s, {200, R"({"job_id":"J9","status":"queued"})", 200ms});
    screen.printerRows().first()->testButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.model().testPrintingPrinter() == u"LP-1"_s; }));
    for (const PrintServerPrinterRow* printerRow : screen.printerRows())
        EXPECT_FALSE(printerRow->testButton()->isEnabled()) << "every test waits while one is sent";
    // The rows are read anew on each try, and the check for an empty list protects first() should
    // they be missing for a moment.
    ASSERT_TRUE(waitUntil([&] {
        return !screen.printerRows().isEmpty() && screen.printerRows().first()->resultBadge();
    }));
    EXPECT_EQ(screen.printerRows().first()->resultBadge()->text(), u"Test sent!"_s);
    // The event loop does not run between here and the end of the loop below, so the badge cannot
    // be cleared while it is being compared.
    const QLabel* badge = screen.printerRows().first()->resultBadge();
    for (const QLabel* other : screen.printerRows().first()->findChildren<QLabel*>()) {
        // Hidden labels are skipped, because an overlap with something the user cannot see does
        // not matter.
        if (other != badge && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(badge->geometry())) << "covers " << other->text().toStdString();
        }
    }
    EXPECT_TRUE(screen.printerRows().first()->testButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !screen.printerRows().first()->resultBadge(); }))
        << "the outcome clears after its time";

    // A copy of the latest request, which must be the print job; the method and path are checked
    // before the body is read.
    const FakePrintServer::Request sent = fake.requests().last();
    EXPECT_EQ(sent.method + u' ' + sent.path, u"POST /api/v1/print/label"_s);
    const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
    EXPECT_EQ(body.value(u"html").toString(), QString::fromUtf8(kLetterTestPage));
    EXPECT_EQ(body.value(u"width_points").toDouble(), 612);
    EXPECT_EQ(body.value(u"height_points").toDouble(), 792);
    EXPECT_EQ(body.value(u"job_name").toString(), u"Test Page - LP-1"_s);
    // The screen knows the printer under its own name, and that name has to go out unchanged for
    // the server to find it.
    EXPECT_EQ(body.value(u"printer_name").toString(), u"LP-1"_s) << "the printer's own name, not the server form";

    // Replaces the earlier answer for the same path. A 409 is an answered request and not a lost
    // connection, and it must still show as a failed test.
    fake.answer(u"POST"_s, u"/api/v1/print/label"_s, {409, R"({"error":"size_mismatch"})", {}});
    screen.printerRows().first()->testButton()->click();
    ASSERT_TRUE(waitUntil([&] {
        return !screen.printerRows().isEmpty() && screen.printerRows().first()->resultBadge();
    }));
    EXPECT_EQ(screen.printerRows().first()->resultBadge()->text(), u"Test failed"_s);
}
