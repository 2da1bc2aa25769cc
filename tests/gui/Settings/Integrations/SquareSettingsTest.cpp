/*
 * Checks the Square settings page from its first opening to a restored store: which sections show,
 * how connecting and disconnecting end, and when the settings row is written. The page shows three
 * sources together: the connection reported by the service, the stored row, and defaults while
 * there is no row. Tests prepare the row and the relay's answers, open the page, and then operate
 * its widgets. Changes to the row are immediate and checked directly, while those that depend on a
 * network reply are awaited. The row is created by a change and not by opening the page.
 */
#include "GuiTestSupport.h"
#include "IntegrationPageFixture.h"

#include "Models/QBSyncConfig.h"
#include "Views/Settings/Integrations/AutoSyncSection.h"
#include "Views/Settings/Integrations/ProviderConnectionCard.h"
#include "Views/Settings/Integrations/ProviderLocationSection.h"
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"
#include "Views/Settings/Integrations/SquareSettingsModel.h"
#include "Views/Settings/Integrations/SquareSettingsView.h"
#include "Views/Settings/Integrations/SyncFieldsSection.h"
#include "Views/Settings/SettingsView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

class SquareSettingsTest : public ::testing::Test, protected IntegrationPageFixture {
protected:
    void SetUp() override { ASSERT_TRUE(signIn()); }

    // Returns without waiting for the status, for a test that looks at the page while that answer
    // is still held back.
    std::unique_ptr<SquareSettingsView> openPage()
    {
        auto page = std::make_unique<SquareSettingsView>(store.context(), service, syncManager, toasts);
        // Counts the restarts and leaves the sync manager alone, so a test can tell which switches
        // ask for one. The counter belongs to the fixture, which outlives the page.
        page->model().setAutoSyncRestarter([this] { ++restarts; });
        page->resize(900, 700);
        page->show();
        return page;
    }

    // Opens the page and waits for its status refresh to end.
    std::unique_ptr<SquareSettingsView> openRefreshedPage()
    {
        std::unique_ptr<SquareSettingsView> page = openPage();
        EXPECT_TRUE(waitUntil([&] { return !page->model().isRefreshingStatus(); }));
        return page;
    }

    // Fills the row before the one save, so a page opened afterwards finds it complete. The
    // returned row stays in the page's own context, so a test can go on changing it or see the
    // page's changes in it.
    QBSyncConfig* storeRow(const std::function<void(QBSyncConfig&)>& fill)
    {
        auto* row = store.context().create<QBSyncConfig>(u"square"_s);
        fill(*row);
        EXPECT_TRUE(store.context().save());
        return row;
    }

    // Fetches again at each call and so shows how many rows there are now; more than one for
    // Square would mean a change created a row and did not reuse the existing one.
    QList<QBSyncConfig*> squareRows()
    {
        return store.context()
            .fetch(FetchDescriptor<QBSyncConfig>::where({FieldCondition::equal(QBSyncConfig::IntegrationName, u"square"_s)}))
            .value();
    }

    // The sections below the header that are on screen, in their order.
    static QStringList shownSections(const SquareSettingsView& page)
    {
        QStringList shown;
        ProviderSettingsFrame* frame = page.frame();
        // The notice is listed under a fixed name, as it stands in for the sections when the
        // integration is switched off.
        if (frame->disabledNotice()->isVisibleTo(frame))
            shown.append(u"disabled"_s);
        const QList<QWidget*> sections{page.connectionCard(), page.sections().location, page.sections().syncFields,
                                       page.sections().autoSync};
        for (QWidget* section : sections) {
            // Asks whether the section would show if the frame did, so the result does not depend
            // on the window itself being on screen.
            if (section->isVisibleTo(frame))
                shown.append(section->objectName());
        }
        return shown;
    }

    int restarts = 0;
};

}

TEST_F(SquareSettingsTest, WithoutARowThePageShowsTheDefaultsAndTheFirstToggleCreatesOneRow)
{
    // Connected but without a row: what the page shows here can only be its defaults.
    answerStatus(true);
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    SyncFieldsSection* fields = page->sections().syncFields;
    EXPECT_TRUE(page->frame()->enabledSwitch()->isChecked());
    EXPECT_EQ(page->frame()->enabledStatus()->text(), u"Enabled"_s);
    EXPECT_FALSE(page->sections().autoSync->enableSwitch()->isChecked());
    EXPECT_FALSE(page->sections().autoSync->frequencyRow()->isVisibleTo(page.get()));
    EXPECT_EQ(fields->nameSwitch()->text(), u"Name"_s);
    for (QCheckBox* on : {fields->nameSwitch(), fields->priceSwitch(), fields->quantitySwitch()})
        EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
    EXPECT_TRUE(squareRows().isEmpty()) << "opening the page creates nothing";

    // Turning the price off creates the row with that one difference. The other fields get the
    // defaults the page was already showing, such as the name on and 30 minutes, and the
    // connection is taken from the status.
    fields->priceSwitch()->click();
    const QList<QBSyncConfig*> rows = squareRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0]->syncPrice());
    EXPECT_FALSE(rows[0]->syncDescription());
    EXPECT_TRUE(rows[0]->syncName());
    EXPECT_TRUE(rows[0]->isEnabled());
    EXPECT_TRUE(rows[0]->isConnected());
    EXPECT_EQ(rows[0]->autoSyncFrequencyMinutes(), 30);

    // A second change has to find the row made by the first, so the count stays at one.
    page->sections().autoSync->enableSwitch()->click();
    EXPECT_EQ(squareRows().size(), 1);
    EXPECT_EQ(page->sections().autoSync->frequencyPicker()->currentText(), u"Every 30 min"_s);
}

TEST_F(SquareSettingsTest, TheSectionsFollowTheSwitchAndTheConnection)
{
    // The enable switch comes before the connection: a switched-off integration shows only the
    // notice, even though it is connected. Switched on, it shows the connection card alone until
    // it is connected, and then all four sections.
    const struct {
        bool enabled;
        bool connected;
        QStringList shown;
    } cases[] = {
        {false, true, {u"disabled"_s}},
        {true, false, {u"connectionSection"_s}},
        {true, true, {u"connectionSection"_s, u"locationSection"_s, u"syncFieldsSection"_s, u"autoSyncSection"_s}},
    };
    // One row serves the three cases. Each round changes its switch and saves before a new page
    // reads it.
    QBSyncConfig* row = storeRow([](QBSyncConfig&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.join(u", "_s).toStdString());
        row->setIsEnabled(c.enabled);
        ASSERT_TRUE(store.context().save());
        answerStatus(c.connected);
        std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
        EXPECT_EQ(shownSections(*page), c.shown);
        EXPECT_EQ(page->frame()->enabledStatus()->text(), c.enabled ? u"Enabled"_s : u"Disabled"_s);
        if (!c.enabled) {
            // Collects the notice's texts from its child labels, so the check depends neither on
            // their order nor on how many there are.
            const QStringList texts = [&] {
                QStringList found;
                for (QLabel* label : page->frame()->disabledNotice()->findChildren<QLabel*>())
                    found.append(label->text());
                return found;
            }();
            EXPECT_TRUE(texts.contains(u"Square integration is disabled"_s));
            EXPECT_TRUE(texts.contains(u"Enable the toggle above to configure and sync with Square"_s));
        }
    }

    // The last case left the row switched on, so the first click below switches it off and the
    // second on again.
    answerStatus(true);
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    page->frame()->enabledSwitch()->click();
    EXPECT_EQ(shownSections(*page), QStringList{u"disabled"_s});
    EXPECT_FALSE(row->isEnabled());
    page->frame()->enabledSwitch()->click();
    EXPECT_EQ(shownSections(*page).size(), 4) << "switching back touches no connection";
    // The switch hides the sections but must not end the connection, so switching back needs no
    // new consent.
    EXPECT_TRUE(service.squareConnected());
}

TEST_F(SquareSettingsTest, TheCardShowsTheMerchantAndConnectHandsTheConsentPageToTheBrowserOnce)
{
    // A null detail means that the label must be hidden. With the merchant "M1" the label reads
    // "(M1)", even though the status says not connected.
    const struct {
        QByteArray config;
        const char* detail;
    } merchants[] = {{R"({"merchant_id":"M1"})", "(M1)"}, {R"({"merchant_id":""})", "()"}, {"{}", nullptr}};
    for (const auto& merchant : merchants) {
        answerStatus(false, merchant.config);
        std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
        QLabel* detail = page->connectionCard()->detailLabel();
        EXPECT_EQ(detail->isVisibleTo(page.get()), merchant.detail != nullptr) << merchant.config.toStdString();
        // Only a visible label has a text to compare; the null pointer of the last case is not
        // used as a string.
        if (merchant.detail) {
            EXPECT_EQ(detail->text(), QLatin1String(merchant.detail));
        }
        EXPECT_EQ(page->connectionCard()->statusLabel()->text(), u"Not Connected"_s);
    }

    answerStatus(false);
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    const QString consent = u"https://connect.squareup.com/oauth2/authorize?client_id=sq0idp-1&state=s"_s;
    answerRelay(u"GET"_s, u"square/authorize"_s, 200, R"({"url":")" + consent.toUtf8() + "\"}");
    page->connectionCard()->connectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !opener.opened.isEmpty(); }));
    // The wait above ends at the first opening; this pause gives a second one time to show up.
    QTest::qWait(50);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(consent)});

    // The same path now fails, so the second click has to end in the card's error and leave the
    // opener's list at one entry.
    answerRelay(u"GET"_s, u"square/authorize"_s, 503, R"({"detail":"Provider unavailable"})");
    page->connectionCard()->connectButton()->click();
    QLabel* error = page->connectionCard()->errorLabel();
    ASSERT_TRUE(waitUntil([&] { return error->isVisibleTo(page.get()); }));
    EXPECT_TRUE(error->text().startsWith(u"Backend error for square: HTTP 503"_s)) << error->text().toStdString();
    // Part of this text comes from a server's answer. As plain text it is shown as it stands,
    // whereas QLabel's automatic format would render markup in it.
    EXPECT_EQ(error->textFormat(), Qt::PlainText);
    EXPECT_EQ(opener.opened.size(), 1) << "a failure opens nothing";
}

TEST_F(SquareSettingsTest, OnlyADisconnectThatEndedTheConnectionSaysSo)
{
    answerStatus(true, R"({"merchant_id":"M1"})");
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    ProviderConnectionCard* card = page->connectionCard();
    EXPECT_EQ(card->statusLabel()->text(), u"Connected"_s);
    ASSERT_TRUE(card->disconnectButton()->isVisibleTo(page.get()));

    // The server refuses, so the connection still exists: the card must show the error, keep its
    // four sections and raise no toast.
    answerRelay(u"DELETE"_s, u"square/disconnect"_s, 500, R"({"detail":"Internal error"})");
    card->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return card->errorLabel()->isVisibleTo(page.get()); }));
    EXPECT_TRUE(card->errorLabel()->text().startsWith(u"Disconnect failed: HTTP 500"_s));
    EXPECT_FALSE(toasts.currentToast());
    EXPECT_EQ(shownSections(*page).size(), 4) << "still connected";

    // No toast is up at this point, so the wait below can only end with the one for this
    // disconnect. By then the status and the sections have already changed.
    answerRelay(u"DELETE"_s, u"square/disconnect"_s, 204, {});
    card->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->message, u"Square disconnected"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Info);
    EXPECT_EQ(card->statusLabel()->text(), u"Not Connected"_s);
    EXPECT_EQ(shownSections(*page), QStringList{u"connectionSection"_s});
}

TEST_F(SquareSettingsTest, ChoosingALocationStoresOnlyItsIdThenTheRow)
{
    square.addLocation({{"id", "L1"}, {"name", "Main"}, {"status", "ACTIVE"}});
    // Has no name, so the picker has to fall back to its id and shows "L2".
    square.addLocation({{"id", "L2"}, {"status", "ACTIVE"}});
    answerStatus(true, R"({"merchant_id":"M1"})");
    answerRelay(u"PUT"_s, u"square/config"_s, 200, "{}");
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    QComboBox* picker = page->sections().location->picker();
    // Two locations and the "Select..." entry make three, so a location's place in the picker is
    // one more than its place in the list.
    ASSERT_TRUE(waitUntil([&] { return picker->count() == 3; })) << "loaded once the status is in";
    EXPECT_FALSE(page->sections().location->noLocationsLabel()->isVisibleTo(page.get()));
    EXPECT_EQ(picker->itemText(0), u"Select..."_s);
    EXPECT_EQ(picker->itemText(1), u"Main"_s);
    EXPECT_EQ(picker->itemText(2), u"L2"_s);
    EXPECT_EQ(picker->currentIndex(), 0) << "no location chosen yet";

    picker->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice and not for setCurrentIndex, so the test
    // sends it itself.
    Q_EMIT picker->activated(1);
    // The row is written after the backend has taken the choice. Once it exists, the PUT is
    // already among the recorded requests.
    ASSERT_TRUE(waitUntil([&] { return !squareRows().isEmpty(); }));
    QList<Request> puts;
    for (const Request& request : requests()) {
        if (request.method == u"PUT")
            puts.append(request);
    }
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts[0].path, u"/api/v1/integrations/square/config"_s);
    // The raw body is compared, so the request must carry the location's id and nothing else. The
    // merchant id is not sent, yet it must still be in the service's settings afterwards.
    EXPECT_EQ(puts[0].body, R"({"locationId":"L1"})");
    EXPECT_EQ(squareRows()[0]->squareLocationId(), u"L1"_s);
    EXPECT_EQ(service.squareConfig()->merchantId, u"M1"_s) << "the other settings stay";
    EXPECT_EQ(picker->currentIndex(), 1);
}

// Direct mode keeps the choice in its own settings; the picker goes on
// showing it by name.
TEST_F(SquareSettingsTest, ADirectModeChoiceStaysShown)
{
    // Set before the page opens, so that the refresh takes its status from direct mode and not
    // from the relay.
    IntegrationService::directOAuthSetting().setValue(true);
    // In direct mode the token comes from the keychain and not from the relay. It has to be the
    // one the fake seller accepts, or the locations would not load.
    keychain.setProviderToken(u"square"_s, u"accessToken"_s, QString::fromLatin1(FakeSquare::kToken));
    square.addLocation({{"id", "L1"}, {"name", "Main"}, {"status", "ACTIVE"}});
    square.addLocation({{"id", "L2"}, {"name", "Workshop"}, {"status", "ACTIVE"}});
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    QComboBox* picker = page->sections().location->picker();
    ASSERT_TRUE(waitUntil([&] { return picker->count() == 3; }));

    // Index 0 is "Select..." and index 1 "Main", so 2 is "Workshop", whose id is "L2".
    picker->setCurrentIndex(2);
    Q_EMIT picker->activated(2);
    ASSERT_TRUE(waitUntil([&] { return !squareRows().isEmpty(); }));
    EXPECT_EQ(picker->currentText(), u"Workshop"_s);
    // The choice is kept twice: under the direct mode's own key, which the picker's selection is
    // read from, and in the row. The fixture removes keys that start with "direct." at the end.
    EXPECT_EQ(UserDefaults::store().value(u"direct.square.locationId"_s).toString(), u"L2"_s);
    EXPECT_EQ(squareRows()[0]->squareLocationId(), u"L2"_s);
    EXPECT_TRUE(relayLines().isEmpty()) << "direct mode sends the backend nothing";
}

TEST_F(SquareSettingsTest, AFrequencyNoneOfTheChoicesIsKeptAndAnAutoSyncChangeRestartsTheTimer)
{
    // Auto-sync is already on, so the frequency row shows from the start. 45 is none of the
    // picker's choices.
    storeRow([](QBSyncConfig& row) {
        row.setAutoSyncEnabled(true);
        row.setAutoSyncFrequencyMinutes(45);
    });
    answerStatus(true);
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    AutoSyncSection* autoSync = page->sections().autoSync;
    EXPECT_TRUE(autoSync->frequencyRow()->isVisibleTo(page.get()));
    EXPECT_EQ(autoSync->frequencyPicker()->currentIndex(), -1) << "marks no choice";

    // Created after the page has opened, so it counts only the saves made by the clicks below.
    QSignalSpy saves(&store.context(), &ModelContext::didSave);
    // Off and on again: two clicks make two saves and bring the value back, while the frequency of
    // 45 must come through both unchanged.
    page->sections().syncFields->quantitySwitch()->click();
    page->sections().syncFields->quantitySwitch()->click();
    EXPECT_EQ(saves.size(), 2);
    EXPECT_TRUE(squareRows()[0]->syncQuantity());
    EXPECT_EQ(squareRows()[0]->autoSyncFrequencyMinutes(), 45);
    EXPECT_EQ(restarts, 0) << "the field switches leave the timer alone";

    // Each change to auto-sync asks for one restart, whether it is switched off, switched on or
    // given another frequency. That takes the count from 0 to 3 by the end.
    autoSync->enableSwitch()->click();
    EXPECT_FALSE(squareRows()[0]->autoSyncEnabled());
    EXPECT_EQ(squareRows()[0]->autoSyncFrequencyMinutes(), 45) << "switching off keeps the frequency";
    EXPECT_EQ(restarts, 1);
    autoSync->enableSwitch()->click();
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(autoSync->frequencyPicker()->currentIndex(), -1);

    // The third choice stands for 60 minutes. Only picking one may replace the 45, and the signal
    // is sent by hand because setCurrentIndex does not emit it.
    autoSync->frequencyPicker()->setCurrentIndex(2);
    Q_EMIT autoSync->frequencyPicker()->activated(2);
    EXPECT_EQ(squareRows()[0]->autoSyncFrequencyMinutes(), 60);
    EXPECT_EQ(restarts, 3);
}

TEST_F(SquareSettingsTest, TurningAutoSyncOnStartsTheSyncManagersTickAndOffStopsIt)
{
    answerStatus(true);
    // Built here and not by openPage, whose counting restarter would keep the switch from reaching
    // the sync manager.
    auto page = std::make_unique<SquareSettingsView>(store.context(), service, syncManager, toasts);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return !page->model().isRefreshingStatus(); }));
    ASSERT_FALSE(syncManager.isAutoSyncRunning());

    page->sections().autoSync->enableSwitch()->click();
    EXPECT_TRUE(squareRows()[0]->autoSyncEnabled());
    EXPECT_TRUE(syncManager.isAutoSyncRunning()) << "no restart of the application needed";
    // Switching off must stop the timer too, which also leaves none running at the end of the
    // test.
    page->sections().autoSync->enableSwitch()->click();
    EXPECT_FALSE(syncManager.isAutoSyncRunning());
}

TEST_F(SquareSettingsTest, OpeningThePageWritesNothingAndTheRowFollowsTheConnectionOnceKnown)
{
    // These values differ from the defaults, so the page can only show them by reading the row.
    // Its connection is still unset.
    storeRow([](QBSyncConfig& row) {
        row.setIsEnabled(false);
        row.setSyncName(false);
        row.setAutoSyncEnabled(true);
        row.setAutoSyncFrequencyMinutes(15);
    });
    // The answer is held back, which keeps the page in the state before the connection is known.
    answerStatus(true, "{}", true);
    QSignalSpy saves(&store.context(), &ModelContext::didSave);
    std::unique_ptr<SquareSettingsView> page = openPage();
    // One held answer means that the page's request has arrived and is waiting, so the checks
    // below run in the middle of the refresh.
    ASSERT_TRUE(waitUntil([&] { return heldCount() == 1; }));
    // Gives an unwanted save time to happen; loading values into the switches could trigger one if
    // they were taken for a user's changes.
    QTest::qWait(50);
    EXPECT_EQ(saves.size(), 0) << "the loaded values are not saved";
    EXPECT_FALSE(page->frame()->enabledSwitch()->isChecked());
    EXPECT_FALSE(page->sections().syncFields->nameSwitch()->isChecked());
    EXPECT_EQ(page->sections().autoSync->frequencyPicker()->currentText(), u"Every 15 min"_s);
    EXPECT_FALSE(squareRows()[0]->isConnected());

    // Lets the answer through. The connection it reports is the only thing to be written to the
    // row, in a single save.
    release();
    ASSERT_TRUE(waitUntil([&] { return squareRows()[0]->isConnected(); }));
    EXPECT_EQ(saves.size(), 1);
    EXPECT_FALSE(squareRows()[0]->isEnabled()) << "only the connection was written";
    EXPECT_EQ(squareRows()[0]->autoSyncFrequencyMinutes(), 15);

    answerRelay(u"DELETE"_s, u"square/disconnect"_s, 204, {});
    // Disconnects through the service and not through the card, so the row can only follow if the
    // open page listens to the service. waitFor runs the event loop until the task is done.
    QCoro::waitFor(service.disconnect(u"square"_s));
    ASSERT_TRUE(waitUntil([&] { return !squareRows()[0]->isConnected(); })) << "and follows it while open";
}

TEST_F(SquareSettingsTest, ARestoredRowIsReadAgain)
{
    answerStatus(true);
    // Opened without a row, so the name switch is on by default and its going off later can only
    // come from the restored row.
    std::unique_ptr<SquareSettingsView> page = openRefreshedPage();
    EXPECT_TRUE(page->sections().syncFields->nameSwitch()->isChecked());

    // A second context on the same container, so the row arrives in the store without passing
    // through the page's own context.
    auto worker = std::make_unique<ModelContext>(store.container());
    QBSyncConfig* restored = worker->create<QBSyncConfig>(u"square"_s);
    restored->setSyncName(false);
    restored->setAutoSyncEnabled(true);
    ASSERT_TRUE(worker->save());
    // The page is not told directly, so the change is awaited. Without reading the row again it
    // would go on showing the defaults.
    ASSERT_TRUE(waitUntil([&] { return !page->sections().syncFields->nameSwitch()->isChecked(); }));
    EXPECT_TRUE(page->sections().autoSync->enableSwitch()->isChecked());
}

TEST_F(SquareSettingsTest, TheSettingsHubShowsThePageUnderIntegrations)
{
    // The hub receives only the store's context, so the page it builds is not handed this
    // fixture's service or sync manager.
    SettingsView hub(store.context());
    hub.show();
    hub.selectSection(u"square"_s);
    auto* page = qobject_cast<SquareSettingsView*>(hub.currentScreen());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    // Read without waiting for a refresh: this is what the card says before a connection is known.
    EXPECT_EQ(page->connectionCard()->statusLabel()->text(), u"Not Connected"_s);
}
