/*
 * Drives the Google Sheets settings page through its widgets and its model, against a relay and a
 * spreadsheet service that run inside the test. An edit on the page goes into the QBSyncConfig row
 * of the store, is saved there, and then travels to the relay as a configuration PUT, after which
 * the service holds the merged settings that a sync uses. The tests look at that path at each
 * station: the widgets, the fetched row, the PUT bodies and service.googleConfig(). Where order or
 * waiting matters, the relay is told to hold its answer until release(), so the state in between
 * can be checked before the test goes on.
 */
#include "GuiTestSupport.h"
#include "IntegrationPageFixture.h"
#include "StoreFiles.h"

#include "Models/QBSyncConfig.h"
#include "Views/Settings/Integrations/AutoSyncSection.h"
#include "Views/Settings/Integrations/GoogleConfigSender.h"
#include "Views/Settings/Integrations/GoogleSheetSection.h"
#include "Views/Settings/Integrations/GoogleSheetsSettingsModel.h"
#include "Views/Settings/Integrations/GoogleSheetsSettingsView.h"
#include "Views/Settings/Integrations/GoogleSheetsSetupGuide.h"
#include "Views/Settings/Integrations/LastSyncSection.h"
#include "Views/Settings/Integrations/ProviderConnectionCard.h"
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Settings/Integrations/SyncActionsSection.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/ImportPreviewModel.h"
#include "Views/Shared/ImportPreviewView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

class GoogleSheetsSettingsTest : public ::testing::Test, protected IntegrationPageFixture {
protected:
    // Runs before each test and gives the normal case: signed in, Google connected, configuration
    // PUTs answered at once. A test that needs another answer calls answerRelay or
    // answerGoogleStatus again before the request is made.
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // session.
        ASSERT_TRUE(signIn());
        answerGoogleStatus(true);
        answerRelay(u"PUT"_s, u"google/config"_s, 200, "{}");
        service.setModelContainer(&store.container());
    }

    // The page works on store.context(), the same context googleRows() reads, so an edit can be
    // checked without opening a second one. The restarter captures the fixture, so a page must not
    // outlive its test; holding it in a local unique_ptr ensures that.
    std::unique_ptr<GoogleSheetsSettingsView> openPage()
    {
        auto page = std::make_unique<GoogleSheetsSettingsView>(store.context(), service, syncManager, toasts);
        page->model().setAutoSyncRestarter([this] { ++restarts; });
        page->resize(900, 900);
        page->show();
        return page;
    }

    // Returns once the status request has been answered, so later checks see the connected state
    // instead of a page still refreshing. The wait uses EXPECT because the ASSERT macros cannot be
    // used in a function that returns a value.
    std::unique_ptr<GoogleSheetsSettingsView> openRefreshedPage()
    {
        std::unique_ptr<GoogleSheetsSettingsView> page = openPage();
        EXPECT_TRUE(waitUntil([&] { return !page->model().isRefreshingStatus(); }));
        return page;
    }

    // Returns a list and not a single row so that tests can tell none, one and duplicates apart.
    // Callers that index with [0] rely on an earlier edit or on test setup having created the row.
    QList<QBSyncConfig*> googleRows()
    {
        return store.context()
            .fetch(FetchDescriptor<QBSyncConfig>::where(
                {FieldCondition::equal(QBSyncConfig::IntegrationName, u"google_sheets"_s)}))
            .value();
    }

    // The bodies of the configuration PUTs, in the order received.
    QList<QJsonObject> configPuts() const
    {
        // Requests whose answer is still being held are included, since they have been received.
        // That is how a test can count what was sent before release().
        QList<QJsonObject> bodies;
        for (const Request& request : requests()) {
            if (request.method == u"PUT" && request.path == u"/api/v1/integrations/google/config")
                bodies.append(QJsonDocument::fromJson(request.body).object());
        }
        return bodies;
    }

    // Replaces the text as a user would, one key at a time, so the page sees every intermediate
    // value as an edit of its own. Typing "Stock" over "Inventory" passes through the empty text,
    // "S", "St" and so on. With an empty text only the Backspace acts, which clears the field.
    static void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    static ImportPreviewView* previewSheet(const GoogleSheetsSettingsView& page)
    {
        // A closed sheet can still be a child of the page, so being visible, not merely existing,
        // decides whether a preview is open.
        for (ImportPreviewView* sheet : page.findChildren<ImportPreviewView*>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // Counts calls of the automatic-sync restarter that openPage() installs.
    int restarts = 0;
};

}

TEST_F(GoogleSheetsSettingsTest, WithoutARowThePageShowsTheDefaultsAndTheFirstEditCreatesOneRow)
{
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    EXPECT_TRUE(page->frame()->enabledSwitch()->isChecked());
    EXPECT_EQ(page->frame()->enabledStatus()->text(), u"Enabled"_s);
    EXPECT_EQ(page->sheetSection()->tabNameField()->text(), u"Inventory"_s);
    EXPECT_TRUE(page->sheetSection()->sheetField()->text().isEmpty());
    EXPECT_FALSE(page->autoSyncSection()->enableSwitch()->isChecked());
    EXPECT_FALSE(page->autoApplySwitch()->isChecked());
    EXPECT_FALSE(page->setupGuide()->isExpanded());
    // isVisibleTo asks whether the widget would show if the page did, so the result does not
    // depend on the window system having mapped the window.
    EXPECT_FALSE(page->setupGuide()->steps()->isVisibleTo(page.get()));
    EXPECT_EQ(page->connectionCard()->statusLabel()->text(), u"Connected via OAuth"_s);
    EXPECT_FALSE(page->lastSyncSection()->lastPushLabel()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->lastSyncSection()->resultSymbol().isEmpty()) << "no Google sync ran yet";
    EXPECT_TRUE(googleRows().isEmpty()) << "opening the page creates nothing";

    // The first edit of the test, and so the one that has to create the row. The two later edits
    // must find that row again, which the size check of 1 proves.
    page->autoSyncSection()->enableSwitch()->click();
    EXPECT_EQ(page->autoSyncSection()->frequencyPicker()->currentText(), u"Every 30 min"_s);
    EXPECT_EQ(restarts, 1);
    type(page->sheetSection()->tabNameField(), u"Stock"_s);
    page->autoApplySwitch()->click();
    const QList<QBSyncConfig*> rows = googleRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->sheetName(), u"Stock"_s);
    // No value at all is different from an empty one: nullopt means no id was ever entered, while
    // a cleared field is stored as an empty id.
    EXPECT_FALSE(rows[0]->sheetId().has_value());
    EXPECT_TRUE(rows[0]->autoSyncEnabled());
    EXPECT_EQ(rows[0]->autoSyncFrequencyMinutes(), 30);
    EXPECT_TRUE(rows[0]->autoApplyGoogleChanges());
    EXPECT_TRUE(rows[0]->isConnected());
    // PUTs may go out with half-typed names such as "S", so the wait is for the last body to carry
    // the full name, not for a first PUT to arrive.
    ASSERT_TRUE(waitUntil([&] {
        const QList<QJsonObject> puts = configPuts();
        return !puts.isEmpty() && puts.last().value(u"sheetName"_s) == u"Stock"_s;
    }));
    for (const QJsonObject& put : configPuts())
        EXPECT_FALSE(put.contains(u"sheetId"_s)) << "no id was ever set: none is sent";
    EXPECT_TRUE(rows[0]->isEnabled());
    EXPECT_EQ(restarts, 1) << "only the automatic-sync controls restart the timer";
}

TEST_F(GoogleSheetsSettingsTest, TheSheetIdIsReadFromAPastedAddressOrTakenTrimmed)
{
    // Each case gives the entered text, the id expected from it, and whether the "Sheet ID" line
    // shows. In the first case the id is what stands between "/d/" and the next slash, so
    // "/edit#gid=0" is dropped and ABC remains. The line and the extraction follow different
    // rules: the document address shows the line although its whole text is taken as the id, and
    // the address on another host is only trimmed and shows no line.
    const struct {
        QString typed;
        QString id;
        bool idLine;
    } cases[] = {
        {u"https://docs.google.com/spreadsheets/d/ABC/edit#gid=0"_s, u"ABC"_s, true},
        {u"https://docs.google.com/spreadsheets/d/ABC"_s, u"ABC"_s, true},
        {u"https://docs.google.com/spreadsheets/d/ABC?usp=sharing"_s, u"ABC?usp=sharing"_s, true},
        {u"  ABC \n"_s, u"ABC"_s, false},
        {u" https://example.com/spreadsheets/d/ABC/edit "_s, u"https://example.com/spreadsheets/d/ABC/edit"_s, false},
        {u"https://docs.google.com/document/d/XYZ/edit"_s, u"https://docs.google.com/document/d/XYZ/edit"_s, true},
    };
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    GoogleSheetSection* sheet = page->sheetSection();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Set through the model so that the whole text arrives as one edit, like a paste, instead
        // of a series of partial addresses.
        page->model().setSheetIdOrURL(c.typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(page->model().resolvedSheetId(), c.id);
        EXPECT_EQ(googleRows()[0]->sheetId(), c.id);
        EXPECT_EQ(sheet->sheetField()->text(), c.typed) << "the field keeps what was pasted";
        EXPECT_EQ(sheet->sheetIdLabel()->isVisibleTo(page.get()), c.idLine);
        if (c.idLine) {
            EXPECT_EQ(sheet->sheetIdLabel()->text(), u"Sheet ID: "_s + c.id);
        }
        EXPECT_TRUE(page->syncActionsSection()->pushButton()->isEnabled());
    }
    EXPECT_EQ(page->syncActionsSection()->pushButton()->text(), u"Push to Sheet"_s);
    EXPECT_EQ(page->syncActionsSection()->pullButton()->text(), u"Pull from Sheet"_s);

    type(sheet->sheetField(), u"   "_s);
    // sheetId() is optional, and a comparison with a QString fails for nullopt. This therefore
    // demands that clearing stores a value and does not remove the id.
    EXPECT_EQ(googleRows()[0]->sheetId(), QString()) << "a cleared id is kept as cleared";
    EXPECT_FALSE(sheet->sheetIdLabel()->isVisibleTo(page.get()));
    EXPECT_FALSE(sheet->openInBrowserButton()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->syncActionsSection()->pushButton()->isEnabled());
    EXPECT_FALSE(page->syncActionsSection()->pullButton()->isEnabled());
    EXPECT_FALSE(page->syncActionsSection()->activity()->isVisibleTo(page.get())) << "nothing runs";
    // A key missing from a QJsonObject reads as undefined, which equals no string, so the
    // condition holds only if the PUT really contains "sheetId". Leaving the key out would not
    // tell the relay to clear it.
    ASSERT_TRUE(waitUntil([&] {
        const QList<QJsonObject> puts = configPuts();
        return !puts.isEmpty() && puts.last().value(u"sheetId"_s) == u""_s
               && puts.last().value(u"sheetName"_s) == u"Inventory"_s;
    })) << "and sent as cleared";
    ASSERT_TRUE(waitUntil([&] { return service.googleConfig() && service.googleConfig()->sheetId == QString(); }));
}

// Cleared on the page, the spreadsheet is gone from the relay's settings as
// the service merged them: the next push stops with the message and nothing
// reaches the old spreadsheet.
TEST_F(GoogleSheetsSettingsTest, AClearedSheetIdStopsTheNextPushInBackendMode)
{
    // The old spreadsheet exists on purpose: a push that still used ABC would find its target and
    // show up in sheets.requests().
    sheets.addWorksheet(u"ABC"_s, u"Inventory"_s);
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    type(page->sheetSection()->sheetField(), u"ABC"_s);
    // The service has to know ABC before the field is cleared. Otherwise the later check could
    // pass without any id ever having been replaced.
    ASSERT_TRUE(waitUntil([&] { return service.googleConfig() && service.googleConfig()->sheetId == u"ABC"_s; }));
    type(page->sheetSection()->sheetField(), QString());
    ASSERT_TRUE(waitUntil([&] { return service.googleConfig() && service.googleConfig()->sheetId == QString(); }));

    // Goes straight to the service because the page disables its push button without an id; the
    // refusal under test is the service's own.
    const SyncResult pushed = QCoro::waitFor(service.sync(u"google"_s, SyncDirection::Push));
    EXPECT_EQ(pushed.summary(), u"Google sync failed: No Sheet ID configured — enter it in Google Sheets settings"_s);
    EXPECT_TRUE(sheets.requests().isEmpty());
}

TEST_F(GoogleSheetsSettingsTest, EachKeystrokeIsSavedAndTheConfigurationGoesOneRequestAtATimeNewestLast)
{
    // The final true makes the relay keep each answer back until release(), replacing the
    // immediate answer from SetUp.
    answerRelay(u"PUT"_s, u"google/config"_s, 200, "{}", true);
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    // Created after the page has refreshed, so only saves caused by the keystrokes are counted.
    // All four must have happened when keyClicks returns, as nothing waits before the count.
    QSignalSpy saves(&store.context(), &ModelContext::didSave);
    QTest::keyClicks(page->sheetSection()->sheetField(), u"ABCD"_s);
    EXPECT_EQ(saves.size(), 4);
    EXPECT_EQ(googleRows()[0]->sheetId(), u"ABCD"_s);
    ASSERT_TRUE(waitUntil([&] { return heldCount() == 1; }));
    // Gives a second request time to arrive, so the count of one shows that it is being withheld
    // and not just late.
    QTest::qWait(50);
    EXPECT_EQ(configPuts().size(), 1) << "the next waits for the answer";

    // Four keys can give at most four bodies, so four rounds are enough to drain the queue. Values
    // overtaken while a request is out may be skipped: "A" followed directly by "ABCD" is as valid
    // as all four in turn.
    for (int round = 0; round < 4 && heldCount() > 0; ++round) {
        release();
        QTest::qWait(100);
        EXPECT_LE(heldCount(), 1);
    }
    const QList<QJsonObject> puts = configPuts();
    ASSERT_FALSE(puts.isEmpty());
    EXPECT_LE(puts.size(), 4);
    EXPECT_EQ(puts.last().value(u"sheetId"_s).toString(), u"ABCD"_s);
    // Every key adds one character, so the length of the id tells its age. A body no longer than
    // the one before it would mean that an old value was sent late or a value was sent twice.
    for (qsizetype sent = 1; sent < puts.size(); ++sent)
        EXPECT_GT(puts[sent].value(u"sheetId"_s).toString().size(), puts[sent - 1].value(u"sheetId"_s).toString().size())
            << "none goes after a newer one";
    ASSERT_TRUE(waitUntil([&] { return service.googleConfig() && service.googleConfig()->sheetId == u"ABCD"_s; }));
}

TEST_F(GoogleSheetsSettingsTest, APageOpenedAgainQueuesBehindWhatTheClosedOneIsStillSending)
{
    answerRelay(u"PUT"_s, u"google/config"_s, 200, "{}", true);
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    type(page->sheetSection()->sheetField(), u"OLD"_s);
    ASSERT_TRUE(waitUntil([&] { return heldCount() == 1; }));
    // The page is destroyed while its request is unanswered. What sends the configuration must
    // survive it, or the next page would not know that a request is still out.
    page.reset();

    page = openRefreshedPage();
    type(page->sheetSection()->sheetField(), u"NEWER"_s);
    QTest::qWait(50);
    EXPECT_EQ(heldCount(), 1) << "the new page's value waits for the old page's request";
    // Each release can let the next queued value go out, and the pause gives it time to arrive
    // before the count is read again. The loop ends when a pause passes with nothing held.
    while (heldCount() > 0) {
        release();
        QTest::qWait(100);
    }
    const QList<QJsonObject> puts = configPuts();
    ASSERT_FALSE(puts.isEmpty());
    EXPECT_EQ(puts.last().value(u"sheetId"_s).toString(), u"NEWER"_s);
    ASSERT_TRUE(waitUntil([&] { return service.googleConfig() && service.googleConfig()->sheetId == u"NEWER"_s; }));
}

TEST_F(GoogleSheetsSettingsTest, AServiceEndedWhileSendingLeavesNothingForALaterServiceAtItsAddress)
{
    answerRelay(u"PUT"_s, u"google/config"_s, 200, "{}", true);
    // An optional keeps its object inside itself, so the service emplaced after reset() has the
    // same address as the one before. This is what makes it possible to test that a sender is not
    // found again by address alone.
    std::optional<IntegrationService> ended;
    ended.emplace(network, keychain, session, endpointsAt(square, shopify, sheets), &noWait);
    // Holding this pointer keeps the first sender's memory occupied, so a different pointer later
    // proves that a new sender was made.
    const std::shared_ptr<GoogleConfigSender> cutOff = GoogleConfigSender::of(*ended);
    cutOff->send(ProviderConfigDTO{u"OLD"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return heldCount() == 1; }));
    // Ends the service while its request is held, which leaves the first sender without an answer.
    ended.reset();

    ended.emplace(network, keychain, session, endpointsAt(square, shopify, sheets), &noWait);
    const std::shared_ptr<GoogleConfigSender> later = GoogleConfigSender::of(*ended);
    EXPECT_NE(later.get(), cutOff.get());
    EXPECT_FALSE(later->isSending()) << "a page of the later service would wait forever";
    ended.reset();
}

TEST_F(GoogleSheetsSettingsTest, APushWaitsForTheSheetTheFieldShowsToReachTheService)
{
    sheets.addWorksheet(u"NEW"_s, u"Inventory"_s);
    answerRelay(u"PUT"_s, u"google/config"_s, 200, "{}", true);
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    // Set as one edit and followed at once by the click, so the push starts before the relay has
    // confirmed the new sheet.
    page->model().setSheetIdOrURL(u"https://docs.google.com/spreadsheets/d/NEW/edit"_s);
    page->syncActionsSection()->pushButton()->click();
    ASSERT_TRUE(waitUntil([&] { return heldCount() == 1; }));
    QTest::qWait(100);
    // Fetching the token is used throughout these tests as the sign that a sync has begun.
    EXPECT_FALSE(relayLines().contains(u"GET /api/v1/integrations/google/token"_s)) << "no sync yet";
    EXPECT_FALSE(page->syncActionsSection()->pushButton()->isEnabled()) << "the waiting push counts as started";
    // Called on the model because the disabled button would swallow a click; the refusal has to
    // come from the action itself.
    page->model().syncActions().push();

    // Changed before the release so that a further PUT would be answered immediately. Only the
    // request already held needs release().
    answerRelay(u"PUT"_s, u"google/config"_s, 200, "{}");
    release();
    ASSERT_TRUE(waitUntil([&] { return syncManager.lastGoogleResult().has_value(); }));
    EXPECT_TRUE(syncManager.lastGoogleResult()->success) << syncManager.lastGoogleResult()->summary().toStdString();
    EXPECT_EQ(sheets.shownRows(u"NEW"_s, u"Inventory"_s).value(0), IntegrationService::googleSheetHeader())
        << "the sync wrote to the sheet the field shows";
    ASSERT_TRUE(waitUntil([&] { return page->syncActionsSection()->pushButton()->isEnabled(); }));
    // Leaves time for a wrongly queued second push to start, which the count of token requests
    // would then reveal.
    QTest::qWait(200);
    EXPECT_EQ(relayLines().count(u"GET /api/v1/integrations/google/token"_s), 1)
        << "the second push was refused while the first waited";
    EXPECT_TRUE(syncManager.lastGoogleResult()->success);
}

TEST_F(GoogleSheetsSettingsTest, OpenInBrowserOpensOnlyTheSecureSpreadsheetSite)
{
    // All of these texts contain "docs.google.com", and the button shows for each of them. Opening
    // is stricter and looks at the parsed scheme and host: in "docs.google.com.example.net" the
    // name is only the beginning of another host, and the javascript text has it merely as an
    // argument.
    const struct {
        QString typed;
        bool opens;
    } cases[] = {
        {u"https://docs.google.com/spreadsheets/d/ABC"_s, true},
        {u"http://docs.google.com/x"_s, false},
        {u"file:///docs.google.com/x"_s, false},
        {u"https://docs.google.com.example.net/spreadsheets/d/ABC"_s, false},
        {u"javascript:alert('docs.google.com')"_s, false},
    };
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    QToolButton* open = page->sheetSection()->openInBrowserButton();
    page->model().setSheetIdOrURL(u"ABC"_s);
    EXPECT_FALSE(open->isVisibleTo(page.get())) << "a plain id has no address";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Emptied for each case, so an address opened earlier cannot count for a later one.
        opener.opened.clear();
        page->model().setSheetIdOrURL(c.typed);
        ASSERT_TRUE(open->isVisibleTo(page.get()));
        EXPECT_EQ(open->toolTip(), u"Open in browser"_s);
        open->click();
        EXPECT_EQ(opener.opened, c.opens ? QList<QUrl>{QUrl(c.typed)} : QList<QUrl>{});
    }
}

TEST_F(GoogleSheetsSettingsTest, OnlyADisconnectThatEndedTheConnectionSaysSo)
{
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    ProviderConnectionCard* card = page->connectionCard();
    ASSERT_TRUE(page->sheetSection()->isVisibleTo(page.get()));

    // The failing answer comes first, while the connection still exists, so the test can show that
    // an error leaves the page's sections in place and raises no toast.
    answerRelay(u"DELETE"_s, u"google/disconnect"_s, 500, R"({"detail":"Internal error"})");
    card->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return card->errorLabel()->isVisibleTo(page.get()); }));
    EXPECT_TRUE(card->errorLabel()->text().startsWith(u"Disconnect failed: HTTP 500"_s));
    // The message includes text from the server's answer, and plain text keeps QLabel from
    // interpreting any of it as markup.
    EXPECT_EQ(card->errorLabel()->textFormat(), Qt::PlainText);
    EXPECT_FALSE(toasts.currentToast());
    EXPECT_TRUE(page->sheetSection()->isVisibleTo(page.get())) << "still connected";

    answerRelay(u"DELETE"_s, u"google/disconnect"_s, 204, {});
    card->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(*toasts.currentToast(),
              (ToastMessage{u"Google Sheets disconnected"_s, u"xmark.circle.fill"_s, ToastStyle::Info}));
    EXPECT_EQ(card->statusLabel()->text(), u"Not Connected"_s);
    EXPECT_EQ(card->connectButton()->text(), u"Connect Google Account"_s);
    EXPECT_FALSE(page->sheetSection()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->syncActionsSection()->isVisibleTo(page.get()));
}

TEST_F(GoogleSheetsSettingsTest, PullShowsTheEmptyPreviewAndPushSavesSyncsOnceAndToasts)
{
    // The worksheet holds nothing but its header row, and a header is not an item, so the preview
    // opens empty.
    sheets.addWorksheet(u"ABC"_s, u"Inventory"_s, {IntegrationService::googleSheetHeader()});
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    type(page->sheetSection()->sheetField(), u"https://docs.google.com/spreadsheets/d/ABC/edit"_s);
    ASSERT_TRUE(waitUntil([&] { return service.googleConfig() && service.googleConfig()->sheetId == u"ABC"_s; }));

    SyncActionsSection* actions = page->syncActionsSection();
    const QByteArray tokenAnswer = QByteArray(R"({"access_token":")") + FakeGoogleSheets::kToken + "\"}";
    // Holding the token keeps the preview in its loading state long enough to check the label and
    // the disabled button.
    answerRelay(u"GET"_s, u"google/token"_s, 200, tokenAnswer, true);
    actions->pullButton()->click();
    EXPECT_TRUE(actions->loadingPreviewLabel()->isVisibleTo(page.get()));
    EXPECT_EQ(actions->loadingPreviewLabel()->text(), u"Loading preview..."_s);
    EXPECT_FALSE(actions->pushButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return heldCount() == 1; }));
    // The immediate answer is put back before the release, because the push further down fetches a
    // token again and would otherwise hang.
    answerRelay(u"GET"_s, u"google/token"_s, 200, tokenAnswer);
    release();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) != nullptr; }));
    EXPECT_TRUE(previewSheet(*page)->model().items().isEmpty()) << "the sheet opens on no rows";
    EXPECT_FALSE(actions->loadingPreviewLabel()->isVisibleTo(page.get()));
    page->model().syncActions().cancelPreview();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) == nullptr; }));

    const auto tokenFetches = [&] {
        return relayLines().count(u"GET /api/v1/integrations/google/token"_s);
    };
    // The preview has already fetched a token, so the push is measured as a difference from this
    // count.
    const qsizetype fetchesBefore = tokenFetches();
    actions->pushButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    ASSERT_TRUE(syncManager.lastGoogleResult().has_value());
    EXPECT_TRUE(syncManager.lastGoogleResult()->success) << syncManager.lastGoogleResult()->summary().toStdString();
    EXPECT_EQ(*toasts.currentToast(), (ToastMessage{syncManager.lastGoogleResult()->summary(),
                                                    u"checkmark.circle.fill"_s, ToastStyle::Success}));
    EXPECT_EQ(googleRows()[0]->sheetId(), u"ABC"_s);
    EXPECT_EQ(tokenFetches() - fetchesBefore, 1) << "one sync";
    EXPECT_EQ(sheets.shownRows(u"ABC"_s, u"Inventory"_s).value(0), IntegrationService::googleSheetHeader());
    EXPECT_EQ(page->lastSyncSection()->resultSymbol(), u"checkmark.circle.fill"_s);
}

TEST_F(GoogleSheetsSettingsTest, TheChosenPreviewRowsAreImportedAndTheLastPullShows)
{
    sheets.addWorksheet(u"ABC"_s, u"Inventory"_s,
                        {IntegrationService::googleSheetHeader(), {u"Gadget"_s, u"INT-1"_s, u"G-1"_s, u"5"_s, u"2.50"_s}});
    std::unique_ptr<GoogleSheetsSettingsView> page = openRefreshedPage();
    page->model().setSheetIdOrURL(u"ABC"_s);
    ASSERT_TRUE(waitUntil([&] { return service.googleConfig() && service.googleConfig()->sheetId == u"ABC"_s; }));
    page->model().loadPreview();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) != nullptr; }));
    // A copy of the items, which stays valid for importItems() when the sheet closes during the
    // import.
    const QList<ImportPreviewItem> rows = previewSheet(*page)->model().items();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].source, u"google"_s);
    // Loading a preview does not count as a pull; the label may appear only after the import.
    EXPECT_FALSE(page->lastSyncSection()->lastPullLabel()->isVisibleTo(page.get()));

    page->model().importItems(rows);
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) == nullptr; })) << "the sheet closes on import";
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Success) << toasts.currentToast()->message.toStdString();
    ASSERT_TRUE(waitUntil([&] { return page->lastSyncSection()->lastPullLabel()->isVisibleTo(page.get()); }));
    EXPECT_TRUE(page->lastSyncSection()->lastPullLabel()->text().startsWith(u"Last pull: "_s));
}

TEST_F(GoogleSheetsSettingsTest, OpeningThePageWritesNothingAndAFailedSaveSendsNothing)
{
    // The stored values differ from the defaults, for example "Stock" instead of "Inventory" and
    // 15 minutes instead of 30, so a page that ignored the row would be noticed.
    auto* stored = store.context().create<QBSyncConfig>(u"google_sheets"_s);
    stored->setSheetId(u"ABC"_s);
    stored->setSheetName(u"Stock"_s);
    stored->setAutoApplyGoogleChanges(true);
    stored->setAutoSyncEnabled(true);
    stored->setAutoSyncFrequencyMinutes(15);
    stored->setLastPushAt(QDateTime::currentDateTimeUtc().addSecs(-3 * 3600));
    ASSERT_TRUE(store.context().save());
    // The held status answer separates two steps: reading the row into the widgets, which must not
    // save, and the later refresh, which marks the row as connected.
    answerGoogleStatus(true, "{}", true);
    // Created after the setup's own save, which must not be counted.
    QSignalSpy saves(&store.context(), &ModelContext::didSave);
    std::unique_ptr<GoogleSheetsSettingsView> page = openPage();
    ASSERT_TRUE(waitUntil([&] { return heldCount() == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(saves.size(), 0) << "the loaded values are not saved";
    EXPECT_FALSE(googleRows()[0]->isConnected());
    release();
    ASSERT_TRUE(waitUntil([&] { return googleRows()[0]->isConnected(); }));
    EXPECT_EQ(page->sheetSection()->sheetField()->text(), u"ABC"_s);
    EXPECT_EQ(page->sheetSection()->tabNameField()->text(), u"Stock"_s);
    EXPECT_TRUE(page->autoApplySwitch()->isChecked());
    EXPECT_EQ(page->autoSyncSection()->frequencyPicker()->currentText(), u"Every 15 min"_s);
    EXPECT_TRUE(page->lastSyncSection()->lastPushLabel()->text().startsWith(u"Last push: "_s));
    EXPECT_TRUE(configPuts().isEmpty());

    // From here the store refuses writes to this table. The edit must then stop at the failed
    // save, before the step that would send it.
    StoreFiles::failWrites(store.path(), u"QBSyncConfig"_s);
    type(page->sheetSection()->tabNameField(), u"X"_s);
    // Checked without waiting: the failed save is reported before the key event returns.
    ASSERT_TRUE(toasts.currentToast().has_value());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(page->sheetSection()->tabNameField()->text(), u"X"_s) << "the user's text stays";
    QTest::qWait(50);
    EXPECT_TRUE(configPuts().isEmpty()) << "nothing follows a refused save";
    // Must come before the next part, whose worker context writes to the same table.
    StoreFiles::allowWrites(store.path(), u"QBSyncConfig"_s);

    // A second context on the same container plays the part of a change made outside the page. The
    // page's own context has to notice that save and reload the fields from the row.
    auto worker = std::make_unique<ModelContext>(store.container());
    QBSyncConfig* restored = worker
                                 ->fetch(FetchDescriptor<QBSyncConfig>::where(
                                     {FieldCondition::equal(QBSyncConfig::IntegrationName, u"google_sheets"_s)}))
                                 .value()
                                 .value(0);
    ASSERT_TRUE(restored);
    restored->setSheetId(u"RESTORED"_s);
    ASSERT_TRUE(worker->save());
    ASSERT_TRUE(waitUntil([&] { return page->sheetSection()->sheetField()->text() == u"RESTORED"_s; }))
        << "a restored row is read again";
}

TEST_F(GoogleSheetsSettingsTest, TheSettingsHubShowsThePageWithItsGuideFolded)
{
    SettingsView hub(store.context());
    hub.resize(1000, 800);
    hub.show();
    hub.selectSection(u"googleSheets"_s);
    // The hub builds the page itself, so it is taken from the current screen. The cast gives null
    // if the section name led to another view.
    auto* page = qobject_cast<GoogleSheetsSettingsView*>(hub.currentScreen());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    GoogleSheetsSetupGuide* guide = page->setupGuide();
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->steps()->isVisible());

    guide->header()->click();
    EXPECT_TRUE(guide->isExpanded());
    // QWIDGETSIZE_MAX is Qt's value for no height limit. Waiting for it shows that unfolding has
    // finished and no longer cuts the steps off.
    ASSERT_TRUE(waitUntil([&] { return guide->steps()->maximumHeight() == QWIDGETSIZE_MAX; })) << "unfolded in full";
    // value() returns an empty string for an index past the end, so a list that is too short fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(guide->stepTexts().value(0), u"Create or open a Google Sheet"_s);
    EXPECT_EQ(guide->stepTexts().value(4), u"Paste the Sheet ID or URL"_s);
    guide->header()->click();
    // The steps are hidden some time after the click and not necessarily during it, hence the
    // wait.
    ASSERT_TRUE(waitUntil([&] { return !guide->steps()->isVisible(); }));
}
