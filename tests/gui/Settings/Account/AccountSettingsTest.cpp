#include "SignInFixture.h"
#include "TempStore.h"
#include "WaitUntil.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Decimal.h"
#include "Platform/FixedClock.h"
#include "Views/Auth/LoginView.h"
#include "Views/Settings/Account/AccountSettingsView.h"
#include "Views/Settings/SettingsSections.h"
#include "Views/Shared/TokenStoreNotice.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

// 1 January 2026, 00:00 UTC.
const QDateTime kAccountTestNow = QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC);
const qint64 kInAnHour = 1'767'229'200;
const qint64 kAnHourAgo = 1'767'222'000;

class AccountSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<AccountSettingsView> show()
    {
        if (!fixture.session)
            fixture.start();
        auto view = std::make_unique<AccountSettingsView>(
            store.context(), AccountSettingsView::Services{*fixture.authService, *fixture.session, fixture.keychain});
        view->resize(900, 700);
        view->show();
        return view;
    }
    static bool showsCard(AccountSettingsView& view)
    {
        return view.accountCard()->isVisible() && view.signOutButton()->isVisible() && !view.loginView();
    }
    static bool showsSignIn(AccountSettingsView& view)
    {
        return !view.accountCard()->isVisible() && view.loginView() && view.loginView()->isVisible();
    }

    FixedClock clock{kAccountTestNow};
    TempStore store;
    SignInFixture fixture;
};

}

TEST_F(AccountSettingsTest, TheSectionComesFirstOutsideAnyGroup)
{
    const SettingsSection& first = SettingsSections::all().first();
    EXPECT_EQ(first.id, u"account"_s);
    EXPECT_EQ(SettingsSections::title(first), u"Account"_s);
    EXPECT_TRUE(SettingsSections::groupTitle(first).isEmpty());
}

TEST_F(AccountSettingsTest, SignedInShowsTheAddressAndSigningOutShowsTheSignInCard)
{
    fixture.storeSession(u"access-1"_s, u"refresh-1"_s, kInAnHour, u"<i>ann</i>@shop.test"_s);
    fixture.supabase.answer(u"POST"_s, u"/auth/v1/logout"_s, {204, ""});
    auto view = show();
    ASSERT_TRUE(showsCard(*view));
    EXPECT_EQ(view->emailLabel()->text(), u"<i>ann</i>@shop.test"_s);
    EXPECT_EQ(view->emailLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(view->emailLabel()->isVisible());
    const QLabel* connected = view->accountCard()->findChild<QWidget*>(u"connectedPill"_s)->findChild<QLabel*>();
    EXPECT_EQ(connected->text(), u"Connected"_s);

    view->signOutButton()->click();
    EXPECT_TRUE(showsSignIn(*view)) << "no confirmation";
    EXPECT_TRUE(view->loginView()->isEmbedded());
    EXPECT_FALSE(fixture.session->accessToken());
    ASSERT_TRUE(waitUntil([&] { return fixture.supabase.requestLines().contains(u"POST /auth/v1/logout"_s); }));
}

TEST_F(AccountSettingsTest, SignedInWithoutAStoredAddressShowsOnlyThePill)
{
    fixture.storeSession(u"access-1"_s, u"refresh-1"_s, kInAnHour, std::nullopt);
    auto view = show();
    ASSERT_TRUE(showsCard(*view));
    EXPECT_FALSE(view->emailLabel()->isVisible());
    EXPECT_TRUE(view->accountCard()->findChild<QWidget*>(u"connectedPill"_s)->isVisible());
}

TEST_F(AccountSettingsTest, ALapsedSessionIsRenewedOnceBeforeTheSignInCardIsOffered)
{
    fixture.storeSession(u"access-1"_s, std::nullopt, kAnHourAgo, u"ann@shop.test"_s);
    {
        auto withoutRefresh = show();
        EXPECT_TRUE(showsSignIn(*withoutRefresh));
        EXPECT_TRUE(fixture.supabase.requests().isEmpty());
    }

    fixture.storeSession(u"access-1"_s, u"refresh-1"_s, kAnHourAgo, u"ann@shop.test"_s);
    fixture.start();
    fixture.supabase.answer(u"POST"_s, u"/auth/v1/token?grant_type=refresh_token"_s,
                            {200, SignInFixture::tokenReply(), {}, 0, false, "application/json", {}, true});
    {
        auto view = show();
        ASSERT_TRUE(waitUntil([&] { return fixture.supabase.heldCount() == 1; }));
        EXPECT_FALSE(view->accountCard()->isVisible());
        EXPECT_FALSE(view->loginView()) << "no sign-in card while the renewal may still succeed";
        fixture.supabase.release();
        ASSERT_TRUE(waitUntil([&] { return showsCard(*view); }));
        EXPECT_EQ(view->emailLabel()->text(), u"ann@shop.test"_s);
    }

    // A refused renewal ends the session: the sign-in card, and no second try.
    fixture.storeSession(u"access-1"_s, u"refresh-1"_s, kAnHourAgo, u"ann@shop.test"_s);
    fixture.start();
    fixture.supabase.answer(u"POST"_s, u"/auth/v1/token?grant_type=refresh_token"_s, {400, R"({"error":"x"})"});
    const qsizetype before = fixture.supabase.requests().size();
    auto refused = show();
    ASSERT_TRUE(waitUntil([&] { return showsSignIn(*refused); }));
    refused->hide();
    refused->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.supabase.requests().size(), before + 1);
}

TEST_F(AccountSettingsTest, ASectionLeftOpenRenewsTheSessionWhenItsTokenLapsesOrIsRefused)
{
    // The token reaches its 60-second margin a second from now.
    fixture.storeSession(u"access-1"_s, u"refresh-1"_s, kAccountTestNow.toSecsSinceEpoch() + 61, u"ann@shop.test"_s);
    const QString refreshPath = u"/auth/v1/token?grant_type=refresh_token"_s;
    fixture.supabase.answer(u"POST"_s, refreshPath,
                            {200, SignInFixture::tokenReply(), {}, 0, false, "application/json", {}, true});
    auto view = show();
    ASSERT_TRUE(showsCard(*view));

    clock.advance(1'000);
    ASSERT_TRUE(waitUntil([&] { return fixture.supabase.heldCount() == 1; }, 5'000));
    EXPECT_FALSE(view->accountCard()->isVisible());
    EXPECT_FALSE(view->loginView()) << "no empty sign-in card while the renewal may still succeed";
    fixture.supabase.release();
    ASSERT_TRUE(waitUntil([&] { return showsCard(*view); }));

    // The backend refuses the renewed token before its expiry: renewed again.
    fixture.supabase.answer(u"POST"_s, refreshPath, {200, SignInFixture::tokenReply()});
    EXPECT_TRUE(QCoro::waitFor(fixture.session->renewRefusedToken(u"access-2"_s)).ok());
    EXPECT_TRUE(showsCard(*view));
    EXPECT_FALSE(view->loginView());
    EXPECT_EQ(fixture.supabase.requestLines().count(u"POST /auth/v1/token"_s), 2);
}

TEST_F(AccountSettingsTest, TheStripCountsLiveRecordsAndFollowsChanges)
{
    ModelContext& context = store.context();
    QBInventoryItem* washer = nullptr;
    for (const QString& name : {u"Bolt"_s, u"Nut"_s, u"Washer"_s})
        washer = context.create<QBInventoryItem>(name, name, 0, Decimal(1), 0, 0);
    context.create<QBWorkOrder>(u"Amp"_s)->markDeleted();
    context.create<QBCustomer>(u"Dana"_s, u"Cole"_s);
    ASSERT_TRUE(context.save());
    washer->markDeleted();
    ASSERT_TRUE(context.save());

    auto view = show();
    EXPECT_EQ(view->stripValue(u"Version"_s), AccountSettingsModel::appVersion());
    EXPECT_EQ(view->stripValue(u"Items"_s), u"2"_s);
    EXPECT_EQ(view->stripValue(u"Orders"_s), u"0"_s);
    EXPECT_EQ(view->stripValue(u"Customers"_s), u"1"_s);
    EXPECT_EQ(view->findChild<QWidget*>(u"accountInfoStrip"_s)->findChildren<QLabel*>().first()->text(),
              u"VERSION"_s);

    context.create<QBInventoryItem>(u"Gear"_s, u"Gear"_s, 0, Decimal(1), 0, 0);
    context.create<QBWorkOrder>(u"Radio"_s);
    ASSERT_TRUE(waitUntil([&] { return view->stripValue(u"Items"_s) == u"3"_s; }));
    EXPECT_EQ(view->stripValue(u"Orders"_s), u"1"_s);
}

TEST(AccountVersionTest, FallsBackPieceByPiece)
{
    EXPECT_EQ(AccountSettingsModel::appVersion(u"2.4.1"_s, u"87"_s), u"2.4.1 (87)"_s);
    EXPECT_EQ(AccountSettingsModel::appVersion(u"2.4.1"_s, QString()), u"2.4.1 (1)"_s);
    EXPECT_EQ(AccountSettingsModel::appVersion(QString(), QString()), u"1.0.0 (1)"_s);
}

TEST_F(AccountSettingsTest, WarnsAboveTheCardWhileTheTokenStoreIsNotPersistent)
{
    fixture.keyring->readStatus = SecretStore::ReadStatus::Unavailable;
    KeychainService memoryOnly(std::make_unique<FakeSecretStore>(fixture.keyring), fixture.home.filePath(u"Other"_s));
    fixture.start();
    AccountSettingsView view(store.context(),
                             AccountSettingsView::Services{*fixture.authService, *fixture.session, memoryOnly});
    view.show();
    auto* notice = view.findChild<TokenStoreNotice*>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_LT(notice->mapTo(&view, QPoint()).y(), view.loginView()->mapTo(&view, QPoint()).y());
}
