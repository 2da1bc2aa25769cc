/*
 * Drives the Shopify settings page through its widgets and model, with fake peers in place of the
 * backend and the shop. A test usually registers the relay's answers first, then opens the page,
 * whose status refresh uses them, and then clicks or types. The page, service, toasts and sync
 * manager are wired to the same fixture objects, so an action on the page can be checked at its
 * far end: in a toast, a stored row, the opener or the relay's request log. Network replies come
 * in through the event loop, so their effects are awaited before they are checked.
 */
#include "GuiTestSupport.h"
#include "IntegrationPageFixture.h"

#include "Models/QBSyncConfig.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Integrations/ProviderConnectionCard.h"
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"
#include "Views/Settings/Integrations/ShopifySettingsModel.h"
#include "Views/Settings/Integrations/ShopifySettingsView.h"
#include "Views/Settings/Integrations/SquareSettingsModel.h"
#include "Views/Settings/Integrations/SquareSettingsView.h"
#include "Views/Settings/Integrations/SyncFieldsSection.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/ColorDot.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

class ShopifySettingsTest : public ::testing::Test, protected IntegrationPageFixture {
protected:
    void SetUp() override { ASSERT_TRUE(signIn()); }

    // The status answer has to be registered before this call, because the refresh it waits for
    // starts when the page opens. A refresh that does not end is reported by EXPECT, since gtest's
    // ASSERT macros work only in functions that return void.
    std::unique_ptr<ShopifySettingsView> openRefreshedPage()
    {
        auto page = std::make_unique<ShopifySettingsView>(store.context(), service, syncManager, toasts);
        // With an empty restarter, a change of settings in these tests cannot start the sync
        // manager's timer.
        page->model().setAutoSyncRestarter([] {});
        page->resize(900, 700);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return !page->model().isRefreshingStatus(); }));
        return page;
    }

    // Sends key events one character at a time, so the field's own clean-up of typed text runs.
    // Setting the model's input directly goes past that step.
    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // Fetches anew at each call, so a row created since the last call is found. An empty list
    // means the page has stored nothing yet.
    QList<QBSyncConfig*> shopifyRows()
    {
        return store.context()
            .fetch(FetchDescriptor<QBSyncConfig>::where(
                {FieldCondition::equal(QBSyncConfig::IntegrationName, u"shopify"_s)}))
            .value();
    }
};

}

TEST_F(ShopifySettingsTest, TheShopDomainIsNormalisedCheckedAndStored)
{
    // The entry field is on screen only while the shop still has to be connected, hence the
    // unconnected status.
    answerShopifyStatus(false);
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    QLineEdit* field = page->shopDomainField();
    QPushButton* connectButton = page->connectionCard()->connectButton();
    ASSERT_TRUE(field->isVisibleTo(page.get()));
    EXPECT_EQ(field->placeholderText(), u"my-store"_s);

    type(field, u"   "_s);
    EXPECT_FALSE(connectButton->isEnabled()) << "a blank field cannot connect";

    type(field, u"Shop-1.MYSHOPIFY.COM"_s);
    EXPECT_EQ(field->text(), u"shop-1"_s) << "a pasted host leaves its label";

    // A leading hyphen, an inner dot, an underscore and a scheme each break the label format. None
    // of them is blank, so the button stays enabled and the refusal comes from the check made on
    // the click.
    for (const QString& invalid : {u"-shop"_s, u"a.b"_s, u"a_b"_s, u"https://x"_s}) {
        SCOPED_TRACE(invalid.toStdString());
        // Replaces the error toast of the previous round. Without it, that toast would satisfy the
        // checks below even if this click showed nothing.
        toasts.show(u"before"_s, {}, ToastStyle::Info);
        page->model().setShopDomainInput(invalid);
        ASSERT_TRUE(connectButton->isEnabled());
        connectButton->click();
        ASSERT_TRUE(toasts.currentToast().has_value());
        EXPECT_EQ(toasts.currentToast()->message, u"Invalid Shopify domain format"_s);
        EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
        EXPECT_FALSE(DevCredentials::shopifyShopDomainSetting().isSet());
    }
    // The filter leaves out the status request made on opening, whose path has no "shopify/" in
    // it.
    EXPECT_TRUE(relayLines().filter(u"shopify/"_s).isEmpty()) << "nothing called";

    // The spaces are trimmed, the capitals lowered and the host's ending added: "  My-Store "
    // becomes "my-store.myshopify.com". That full host is what gets stored and sent.
    page->model().setShopDomainInput(u"  My-Store "_s);
    EXPECT_EQ(page->model().normalizedShopDomain(), u"my-store.myshopify.com"_s);
    const QString consent = u"https://my-store.myshopify.com/admin/oauth/authorize?client_id=k&state=s"_s;
    answerRelay(u"PUT"_s, u"shopify/config"_s, 200, "{}");
    answerRelay(u"GET"_s, u"shopify/authorize"_s, 200, R"({"url":")" + consent.toUtf8() + "\"}");
    connectButton->click();
    ASSERT_TRUE(waitUntil([&] { return !opener.opened.isEmpty(); }));
    // Leaves time for a second opening to arrive, which the wait above would miss because it ends
    // at the first.
    QTest::qWait(50);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(consent)}) << "opened once";
    EXPECT_EQ(DevCredentials::shopifyShopDomainSetting().value(), u"my-store.myshopify.com"_s);
    const QStringList calls = relayLines().filter(u"shopify/"_s);
    // Guards the subtraction below: with fewer than two calls the start position would be
    // negative.
    ASSERT_GE(calls.size(), 2);
    // Only the last two calls count, and their order matters: the relay must have the shop's
    // domain before it is asked for that shop's consent page.
    EXPECT_EQ(calls.mid(calls.size() - 2),
              (QStringList{u"PUT /api/v1/integrations/shopify/config"_s, u"GET /api/v1/integrations/shopify/authorize"_s}));
    // The comparison is made on parsed JSON, so spacing does not matter, but an additional key
    // would fail it. The call list above already proved that such a PUT exists, so the loop cannot
    // pass by finding none.
    for (const FakeHttpPeer::Request& request : requests()) {
        if (request.method == u"PUT"_s && request.path.endsWith(u"shopify/config"_s)) {
            EXPECT_EQ(QJsonDocument::fromJson(request.body).object(),
                      (QJsonObject{{u"shopDomain"_s, u"my-store.myshopify.com"_s}}));
        }
    }
}

TEST_F(ShopifySettingsTest, DirectModeOpensNothingAfterTheServiceConnects)
{
    answerShopifyStatus(false);
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    // Switched on after the refresh, so the page opens on the relay's status and only the connect
    // attempt takes the direct path.
    IntegrationService::directOAuthSetting().setValue(true);
    page->model().setShopDomainInput(u"my-store"_s);
    page->connectionCard()->connectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->connectionCard()->errorLabel()->isVisibleTo(page.get()); }))
        << "the direct flow fails without the developer's app";
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(relayLines().filter(u"shopify/config"_s).isEmpty()) << "direct mode sends the backend nothing";
}

TEST_F(ShopifySettingsTest, DirectModeWithoutADeveloperShopShowsNoEmptyShopBesideTheStatus)
{
    // Set before the page opens, so the status itself comes from direct mode and no relay answer
    // is needed.
    IntegrationService::directOAuthSetting().setValue(true);
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    // Pins the case under test: the optional holds a domain, but an empty one. A card that checked
    // only for a value would show a pair of empty brackets.
    ASSERT_EQ(service.shopifyConfig().value_or(ProviderConfigDTO{}).shopDomain, std::optional<QString>(QString()));
    EXPECT_FALSE(page->connectionCard()->detailLabel()->isVisibleTo(page.get()))
        << qPrintable(page->connectionCard()->detailLabel()->text());
}

TEST_F(ShopifySettingsTest, AFailedDisconnectKeepsTheConnectedFormAndSaysNothingOfADisconnection)
{
    answerShopifyStatus(true, R"({"shopDomain":"my-store.myshopify.com"})");
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    ProviderConnectionCard* card = page->connectionCard();
    EXPECT_EQ(card->statusLabel()->text(), u"Connected"_s);
    EXPECT_EQ(card->detailLabel()->text(), u"(my-store.myshopify.com)"_s);
    EXPECT_FALSE(page->shopDomainEntry()->isVisibleTo(page.get()));

    // A refused disconnect has to leave the connection standing: the error shows on the card, no
    // toast appears, and the form stays as it was.
    answerRelay(u"DELETE"_s, u"shopify/disconnect"_s, 500, R"({"detail":"Internal error"})");
    card->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return card->errorLabel()->isVisibleTo(page.get()); }));
    EXPECT_TRUE(card->errorLabel()->text().startsWith(u"Disconnect failed: "_s));
    EXPECT_FALSE(toasts.currentToast());
    EXPECT_TRUE(card->disconnectButton()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->sections().syncFields->isVisibleTo(page.get()));

    // Answers the same path anew, so the second click succeeds. No toast was up before it, so the
    // first one to appear belongs to this disconnect.
    answerRelay(u"DELETE"_s, u"shopify/disconnect"_s, 204, {});
    card->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->message, u"Shopify disconnected"_s);
    EXPECT_TRUE(page->shopDomainEntry()->isVisibleTo(page.get()));
}

TEST_F(ShopifySettingsTest, TheShopDomainFieldShowsALongShopsWholeHost)
{
    const QString host = u"quenbridge-werkstatt-sued-filiale.myshopify.com"_s;
    // Stored before the page is built, because the field takes its first text from this setting.
    // Here the whole host stays in the field and is not cut to its label.
    DevCredentials::shopifyShopDomainSetting().setValue(host);
    answerShopifyStatus(false);
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    QLineEdit* field = page->shopDomainField();
    ASSERT_EQ(field->text(), host);
    // The text's own width is not enough, as the frame and margins take some of the field. Two
    // average characters are demanded on top.
    EXPECT_GT(field->width(), field->fontMetrics().horizontalAdvance(host) + 2 * field->fontMetrics().averageCharWidth());
}

TEST_F(ShopifySettingsTest, AShopifyErrorShowsOnTheShopifyPageAlone)
{
    answerShopifyStatus(true, R"({"shopDomain":"my-store.myshopify.com"})");
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    // A second page on the same service, as both providers' errors pass through it. Its refresh is
    // awaited first, so that it is settled when Shopify's disconnect fails.
    SquareSettingsView square(store.context(), service, syncManager, toasts);
    square.show();
    ASSERT_TRUE(waitUntil([&] { return !square.model().isRefreshingStatus(); }));

    answerRelay(u"DELETE"_s, u"shopify/disconnect"_s, 500, R"({"detail":"Internal error"})");
    page->connectionCard()->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->connectionCard()->errorLabel()->isVisibleTo(page.get()); }));
    EXPECT_FALSE(square.connectionCard()->errorLabel()->isVisibleTo(&square));
    EXPECT_FALSE(square.model().errorMessage());
}

// The relay still calls Shopify connected, but the shop refused the token
// when the page loaded its locations: the page asks for a new connection.
TEST_F(ShopifySettingsTest, ARefusedTokenShowsTheConnectionAsNeedingAttention)
{
    answerShopifyStatus(true, R"({"shopDomain":"quenbridge-test.myshopify.com"})");
    shopify.addLocation({0, u"Shop Floor"_s, true});
    // The relay goes on handing out this token, so only the shop's own refusal can reveal that the
    // connection is unusable.
    shopify.revokeToken();
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    ProviderConnectionCard* card = page->connectionCard();
    // The end of the status refresh is not enough here, since the refusal comes with the later
    // loading of the locations.
    ASSERT_TRUE(waitUntil([&] { return card->statusLabel()->text() == u"Needs Attention"_s; }));
    EXPECT_EQ(card->errorLabel()->text(),
              u"Failed to load locations: Shopify refused the access token — reconnect Shopify in Settings → Shopify"_s);
    EXPECT_EQ(card->dot()->color(), AppTheme::warning());
    EXPECT_TRUE(card->connectButton()->isVisibleTo(page.get()));
    EXPECT_EQ(card->connectButton()->text(), u"Reconnect"_s);
    EXPECT_TRUE(card->disconnectButton()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->shopDomainEntry()->isVisibleTo(page.get()));
    EXPECT_EQ(page->shopDomainField()->text(), u"quenbridge-test"_s) << "the connected shop, to connect again";
    EXPECT_TRUE(card->connectButton()->isEnabled());

    // Clears the message but not the refusal. The label drops its "Failed to load locations: "
    // part and keeps the advice, so the two are held apart.
    service.setErrorMessage(u"shopify"_s, std::nullopt);
    EXPECT_EQ(card->errorLabel()->text(),
              u"Shopify refused the access token — reconnect Shopify in Settings → Shopify"_s)
        << "what to do stays said";

    // A disconnect ends the refused state as well: the button goes back from "Reconnect" to
    // "Connect" and the advice disappears.
    answerRelay(u"DELETE"_s, u"shopify/disconnect"_s, 204, {});
    card->disconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return card->statusLabel()->text() == u"Not Connected"_s; }));
    EXPECT_EQ(card->connectButton()->text(), u"Connect"_s);
    EXPECT_FALSE(card->errorLabel()->isVisibleTo(page.get()));
}

TEST_F(ShopifySettingsTest, WithoutARowTurningQuantityOffCreatesTheShopifyRow)
{
    answerShopifyStatus(true);
    std::unique_ptr<ShopifySettingsView> page = openRefreshedPage();
    EXPECT_EQ(page->sections().syncFields->nameSwitch()->text(), u"Name / Title"_s);
    EXPECT_TRUE(shopifyRows().isEmpty()) << "opening the page creates nothing";
    // The first change creates the row. It takes the defaults for the other fields and the
    // connection already known from the status, so it is marked connected at once.
    page->sections().syncFields->quantitySwitch()->click();
    const QList<QBSyncConfig*> rows = shopifyRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0]->syncQuantity());
    EXPECT_FALSE(rows[0]->syncDescription());
    EXPECT_TRUE(rows[0]->isConnected());
}

TEST_F(ShopifySettingsTest, TheHubShowsThePageUnderShopify)
{
    answerShopifyStatus(false);
    SettingsView hub(store.context());
    hub.resize(1000, 700);
    hub.show();
    // The hub is given only the store's context and builds the page itself, so the check is
    // limited to which kind of screen the section opens.
    hub.selectSection(u"shopify"_s);
    EXPECT_TRUE(qobject_cast<ShopifySettingsView*>(hub.currentScreen()));
}
