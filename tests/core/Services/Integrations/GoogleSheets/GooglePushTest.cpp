#include "GooglePushFixture.h"

#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSyncConfig.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Sync/Manager/SyncManager.h"

#include "DefaultLocale.h"
#include "FakeGoogleOAuth.h"
#include "WaitUntil.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GooglePushTest : public ::testing::Test, public GooglePushFixture {
protected:
    static QStringList header() { return IntegrationService::googleSheetHeader(); }
    static QStringList rowOf(const QBInventoryItem& item) { return IntegrationService::buildGoogleSheetRow(item); }

    // A serialized item flagged for Google Sheets with units of these serial numbers.
    QBInventoryItem* serialized(const QString& name, const QStringList& serials)
    {
        QBInventoryItem* item = flagged(name, name.toUpper());
        item->setIsSerialized(true);
        for (const QString& serial : serials)
            db.context().create<QBSerializedUnit>(serial, item);
        save();
        return item;
    }
    QBSerializedUnit* unit(const QBInventoryItem& item, const QString& serial)
    {
        for (QBSerializedUnit* candidate : item.serializedUnits()) {
            if (candidate->serialNumber() == serial)
                return candidate;
        }
        return nullptr;
    }
};

// A direct connection whose access token Google refuses although its stored
// expiry is an hour away; the stored refresh token is good at the fake
// token endpoint, whose first renewal Sheets takes.
class GoogleTokenRenewalTest : public GooglePushTest {
protected:
    GoogleTokenRenewalTest()
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.googleSheetsURL = sheets.baseUrl();
        endpoints.googleTokenURL = oauth.tokenURL();
        connect(std::move(endpoints));
        service->setModelContainer(&db.container());
        ProviderConfigDTO config;
        config.sheetId = spreadsheet;
        service->setGoogleConfig(config);
        DevCredentials::googleClientIdSetting().setValue(QLatin1String(FakeGoogleOAuth::kClientId));
        keychain.setProviderToken(u"dev.google"_s, u"clientSecret"_s, QLatin1String(FakeGoogleOAuth::kClientSecret));
        oauth.grant(refreshToken);
        keychain.setProviderToken(u"google"_s, u"refreshToken"_s, refreshToken);
        keychain.setProviderToken(u"google"_s, u"expiresAt"_s,
                                  QString::number(Clock::now().toSecsSinceEpoch() + 3600));
        sheets.acceptOnly(renewed);
        sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    }

    std::optional<QString> storedToken() const
    {
        return keychain.getProviderToken(u"google"_s, u"accessToken"_s);
    }
    // The bearer tokens of the Sheets requests, in order.
    QStringList bearers() const
    {
        QStringList sent;
        for (const auto& request : sheets.requests())
            sent.append(QString::fromLatin1(request.headerValues("Authorization").value(0)).mid(7));
        return sent;
    }

    const QString refreshToken = u"1//sheets-refresh"_s;
    const QString renewed = u"ya29.renewed-1"_s;
    FakeGoogleOAuth oauth;
};

struct SheetsProgress {
    QString name;
    int current = 0;
    int total = 0;
    bool operator==(const SheetsProgress&) const = default;
};

}

// The checks come in order, each ending the run before anything is sent; a
// pull stops after them.
TEST_F(GooglePushTest, TheChecksComeFirstAndAPullSendsNothing)
{
    flagged(u"Mug"_s, u"MUG-1"_s);
    keychain.clearProviderTokens(u"google"_s);
    const SyncResult noToken = push();
    EXPECT_FALSE(noToken.success);
    EXPECT_EQ(noToken.integration, u"Google"_s);
    EXPECT_EQ(noToken.errors, QStringList{u"Not connected — no access token"_s});

    keychain.setProviderToken(u"google"_s, u"accessToken"_s, token);
    service->setGoogleConfig(std::nullopt);
    for (const SyncDirection direction : {SyncDirection::Pull, SyncDirection::Push}) {
        const SyncResult noSheet = push(direction);
        EXPECT_FALSE(noSheet.success);
        EXPECT_EQ(noSheet.errors, QStringList{u"No Sheet ID configured — enter it in Google Sheets settings"_s});
    }

    ProviderConfigDTO config;
    config.sheetId = spreadsheet;
    service->setGoogleConfig(config);
    const SyncResult pulled = push(SyncDirection::Pull);
    EXPECT_TRUE(pulled.success);
    EXPECT_EQ(pulled.itemsPushed, 0);
    EXPECT_EQ(pulled.itemsPulled, 0);
    EXPECT_TRUE(sheets.requests().isEmpty());
    EXPECT_EQ(stored(u"Mug"_s)->internalSku(), std::nullopt) << "a pull assigns nothing";
}

// An absent spreadsheet id gives way to the Google settings, as stores
// written before ids were cleared hold it; a tab name stored empty gives way
// too, and a tab named nowhere is "Inventory".
TEST_F(GooglePushTest, AnAbsentSpreadsheetOrAnEmptyTabGivesWayToTheSettings)
{
    const QString configured = u"abc"_s;
    sheets.addWorksheet(configured, u"Inventory"_s);
    sheets.addWorksheet(configured, u"Stock"_s);
    ProviderConfigDTO config;
    config.sheetId = configured;
    service->setGoogleConfig(config);
    UserDefaults::store().setValue(u"direct.google.sheetName"_s, QString());
    flagged(u"Mug"_s, u"MUG-1"_s);

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(sheets.shownRows(configured, u"Inventory"_s), (SheetGrid{header(), rowOf(*stored(u"Mug"_s))}));

    config.sheetName = u"Stock"_s;
    service->setGoogleConfig(config);
    ASSERT_TRUE(push().success);
    EXPECT_EQ(sheets.shownRows(configured, u"Stock"_s).size(), 2);
}

// A spreadsheet id cleared in the settings is stored empty: the next
// scheduled push, a single item's push and the auto-apply all stop with
// the same words and send nothing, whatever the Google settings held.
TEST_F(GooglePushTest, AClearedSpreadsheetStopsEveryPushAndTheAutoApplyUnsent)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s);
    auto* settings = db.context().create<QBSyncConfig>(u"google_sheets"_s);
    settings->setIsConnected(true);
    settings->setAutoSyncEnabled(true);
    settings->setAutoSyncFrequencyMinutes(15);
    settings->setAutoApplyGoogleChanges(true);
    save();
    ASSERT_TRUE(push().success);
    const QList<QStringList> pushed = tab();
    const qsizetype sent = sheets.requests().size();

    ProviderConfigDTO cleared;
    cleared.sheetId = QString();
    QCoro::waitFor(service->updateConfig(u"google"_s, cleared));
    EXPECT_EQ(UserDefaults::store().value(u"direct.google.sheetId"_s), QVariant(QString()));

    SyncManager manager(*service);
    manager.setErrorReporter(reporter);
    manager.setModelContainer(&db.container());
    manager.setAutoSyncInterval(std::chrono::milliseconds(20));
    manager.restartAutoSyncIfNeeded(db.context());
    const auto ticked = [this] {
        ModelContext fresh(db.container());
        const auto rows = fresh.fetch<QBSyncConfig>();
        return rows && rows.value().size() == 1 && rows.value().constFirst()->lastAutoSyncAt().has_value();
    };
    ASSERT_TRUE(TestWaiting::waitUntil(ticked));
    manager.stopAutoSync();
    ASSERT_TRUE(manager.lastGoogleResult().has_value());
    EXPECT_EQ(manager.lastGoogleResult()->errors, QStringList{IntegrationService::noSheetIdMessage()});
    EXPECT_EQ(IntegrationService::noSheetIdMessage(), u"No Sheet ID configured — enter it in Google Sheets settings"_s);

    const SyncResult applied = QCoro::waitFor(service->autoApplyGoogleChanges());
    EXPECT_EQ(applied.errors, QStringList{IntegrationService::noSheetIdMessage()});
    const SyncResult single = QCoro::waitFor(service->pushSingleItem(mug, u"google"_s));
    EXPECT_EQ(single.errors, QStringList{IntegrationService::noSheetIdMessage()});
    EXPECT_EQ(sheets.requests().size(), sent);
    EXPECT_EQ(tab(), pushed);

    // The Google settings as the relay merged them clear it the same way.
    UserDefaults::store().remove(u"direct.google.sheetId"_s);
    service->setGoogleConfig(cleared);
    EXPECT_EQ(push().errors, QStringList{IntegrationService::noSheetIdMessage()});
    EXPECT_EQ(sheets.requests().size(), sent);
}

// Each item's row lands over the row holding its internal SKU or after the
// last; a row nobody owns is sent as "no change", so its formula stays a
// formula; the header is written again over its own titles.
TEST_F(GooglePushTest, ItemsReplaceTheirOwnRowsAndAppendTheRestLeavingForeignRowsUntouched)
{
    QBInventoryItem* first = flagged(u"Anvil"_s, u"A-1"_s, 4);
    first->setInternalSku(u"QB-0000AAAA"_s);
    QBInventoryItem* second = flagged(u"Bench"_s, u"B-1"_s, 6);
    second->confirmSynced(u"srv-2"_s, 1);
    save();
    db.context().create<QBSyncConfig>(u"google_sheets"_s);
    save();
    sheets.addWorksheet(spreadsheet, u"Inventory"_s,
                        {IntegrationService::googleSheetHeader(),
                         {u"Anvil (old)"_s, u"QB-0000AAAA"_s, u"A-0"_s, u"1"_s},
                         {u"Note"_s, u"kept by hand"_s, u""_s, u"3"_s}});
    sheets.setFormula(spreadsheet, u"Inventory"_s, 2, 2, u"=D3*2"_s, u"6"_s);

    QList<SheetsProgress> seen;
    const SyncResult result = push(SyncDirection::TwoWay, [&seen](const QString& name, const std::optional<QByteArray>&,
                                                                  int current, int total) {
        seen.append({name, current, total});
    });

    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.itemsPushed, 2);
    EXPECT_EQ(seen, (QList<SheetsProgress>{{u"Anvil"_s, 1, 2}, {u"Bench"_s, 2, 2}}));
    reread();
    QBInventoryItem* anvil = named(u"Anvil"_s);
    QBInventoryItem* bench = named(u"Bench"_s);
    EXPECT_EQ(tab(),
              (SheetGrid{header(), rowOf(*anvil), {u"Note"_s, u"kept by hand"_s, u"6"_s, u"3"_s}, rowOf(*bench)}));
    EXPECT_EQ(sheets.cell(spreadsheet, u"Inventory"_s, 2, 2).formula, u"=D3*2"_s);
    EXPECT_TRUE(QRegularExpression(u"^QB-[0-9A-F]{8}$"_s).match(bench->internalSku().value_or(QString())).hasMatch())
        << bench->internalSku().value_or(QString()).toStdString();
    EXPECT_EQ(bench->syncStatusRaw(), u"modified"_s) << "the new key goes out with the next cloud sync";
    EXPECT_EQ(anvil->internalSku(), u"QB-0000AAAA"_s);

    const auto rows = db.context().fetch<QBSyncConfig>();
    ASSERT_TRUE(rows && rows.value().size() == 1);
    EXPECT_TRUE(rows.value().constFirst()->lastPushAt().has_value());
}

// A later item carrying the key of a row this run appended takes that row;
// an item marked deleted is not written.
TEST_F(GooglePushTest, ARowAppendedThisRunIsTheOneALaterItemWithItsKeyReplaces)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    QBInventoryItem* first = flagged(u"Anvil"_s, u"A-1"_s);
    QBInventoryItem* twin = flagged(u"Anvil twin"_s, u"A-2"_s);
    QBInventoryItem* gone = flagged(u"Gone"_s, u"G-1"_s);
    first->setInternalSku(u"QB-0000AAAA"_s);
    twin->setInternalSku(u"QB-0000AAAA"_s);
    gone->markDeleted();
    save();

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.itemsPushed, 2);
    reread();
    EXPECT_EQ(tab(), (SheetGrid{header(), rowOf(*named(u"Anvil twin"_s))}));
}

// The key is in the store before anything is sent, so a stopped run finds
// the same row next time.
TEST_F(GooglePushTest, ARefusedTokenStopsTheRunWithTheKeysAlreadyStored)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    flagged(u"Mug"_s, u"MUG-1"_s);
    sheets.fail({SheetsFault::Kind::Unauthorized});

    const SyncResult result = push();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(result.errors,
              QStringList{u"Push failed: Google token expired — disconnect and reconnect in Google Sheets settings"_s});
    EXPECT_TRUE(stored(u"Mug"_s)->internalSku().has_value());
    EXPECT_EQ(sheets.requests().size(), 1);
}

// Live units only, by serial in code-point order, days as "yyyy-MM-dd"; what
// the worksheet held below them in their columns is written empty.
TEST_F(GooglePushTest, UnitWorksheetsListTheLiveUnitsBySerialInCodePointOrder)
{
    const DefaultLocale english(u"en_US"_s);
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    sheets.addWorksheet(spreadsheet, u"Widget"_s,
                        {{u"Serial Number"_s, u"status"_s, u"Mfg Date"_s, u"Notes"_s, u"Color"_s},
                         {u"x"_s},
                         {u"y"_s},
                         {u"z"_s, {}, {}, {}, {}, {}, {}, {}, u"far right"_s},
                         {u"left over"_s}});
    sheets.setFormula(spreadsheet, u"Widget"_s, 4, 1, u"=A5"_s, u"left over"_s);
    QBInventoryItem* widget = serialized(u"Widget"_s, {u"SN9"_s, u"SN10"_s, u"SN2"_s});
    auto* colorCode = db.context().create<QBProductionField>(u"Color Code"_s, ProductionFieldType::Text, 2);
    auto* batch = db.context().create<QBProductionField>(u"Batch"_s, ProductionFieldType::Text, 1);
    QBSerializedUnit* sn9 = unit(*widget, u"SN9"_s);
    QBSerializedUnit* sn10 = unit(*widget, u"SN10"_s);
    QBSerializedUnit* sn2 = unit(*widget, u"SN2"_s);
    sn9->setStatusRaw(u"in_repair"_s);
    sn9->setManufacturedDate(QDateTime(QDate(2025, 1, 5), QTime(12, 0)));
    sn9->setNotes(u"rattles"_s);
    sn9->setItemColor(u"Red"_s);
    sn10->setStatusRaw(u"scrapped"_s);
    sn2->markDeleted();
    sn10->setManufacturedDate(QDateTime(QDate(2025, 1, 5), QTime(23, 30)));
    for (const auto& [field, text] : {std::pair{batch, u"B-7"_s}, std::pair{colorCode, u"RAL 3000"_s}}) {
        auto* value = db.context().create<QBProductionFieldValue>(text);
        value->setSerializedUnit(sn9);
        value->setField(field);
    }
    auto* later = db.context().create<QBProductionFieldValue>(u"not the first"_s);
    later->setSerializedUnit(sn9);
    later->setField(batch);
    save();

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.itemsPushed, 1) << "units are not counted";
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Widget"_s),
              (SheetGrid{{u"Serial Number"_s, u"Status"_s, u"Mfg Date"_s, u"Notes"_s, u"Color"_s, u"Batch"_s,
                          u"Color Code"_s},
                         {u"SN10"_s, u"Available"_s, u"2025-01-05"_s},
                         {u"SN9"_s, u"In Repair"_s, u"2025-01-05"_s, u"rattles"_s, u"Red"_s, u"B-7"_s, u"RAL 3000"_s},
                         {{}, {}, {}, {}, {}, {}, {}, {}, u"far right"_s}}))
        << "a cell beside the units' columns is the user's";
    EXPECT_EQ(sheets.cell(spreadsheet, u"Widget"_s, 4, 1).formula, std::nullopt);
}

// A worksheet of five units pushed again after two were deleted holds
// three, and one whose units are all gone its header alone.
TEST_F(GooglePushTest, AWorksheetPushedAgainWithFewerUnitsHoldsOnlyThem)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    sheets.addWorksheet(spreadsheet, u"Widget"_s);
    QBInventoryItem* widget = serialized(u"Widget"_s, {u"W1"_s, u"W2"_s, u"W3"_s, u"W4"_s, u"W5"_s});
    ASSERT_TRUE(push().success);
    ASSERT_EQ(sheets.shownRows(spreadsheet, u"Widget"_s).size(), 6);

    unit(*widget, u"W2"_s)->markDeleted();
    unit(*widget, u"W4"_s)->markDeleted();
    save();
    ASSERT_TRUE(push().success);
    const QList<QStringList> rows = sheets.shownRows(spreadsheet, u"Widget"_s);
    ASSERT_EQ(rows.size(), 4);
    QStringList serials;
    for (const QStringList& row : rows.mid(1))
        serials.append(row.value(0));
    EXPECT_EQ(serials, (QStringList{u"W1"_s, u"W3"_s, u"W5"_s}));

    for (const QString& serial : {u"W1"_s, u"W3"_s, u"W5"_s})
        unit(*widget, serial)->markDeleted();
    save();
    ASSERT_TRUE(push().success);
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Widget"_s).size(), 1) << "the header alone";
}

// Its units would overwrite the inventory tab.
TEST_F(GooglePushTest, AnItemNamedAsTheInventoryTabKeepsItsUnitsOutOfIt)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    serialized(u" inventory"_s, {u"SN1"_s});

    const SyncResult result = push();
    EXPECT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.warnings, QStringList{u"Units of ' inventory' not written: that is the inventory tab"_s});
    EXPECT_EQ(tab(), (SheetGrid{header(), rowOf(*stored(u" inventory"_s))}));
    EXPECT_EQ(sheets.requests().size(), 2) << "one read and one write of the tab";
}

// The worksheet must exist: the refusal ends the run after the tab, with
// every item counted.
TEST_F(GooglePushTest, AMissingWorksheetFailsTheRunAfterTheTab)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    flagged(u"Mug"_s, u"MUG-1"_s);
    serialized(u"Widget"_s, {u"SN1"_s});
    serialized(u"Gadget"_s, {u"SN1"_s});

    const SyncResult result = push();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 3);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.constFirst().startsWith(u"Push failed: HTTP 400: "_s))
        << result.errors.constFirst().toStdString();
    EXPECT_EQ(tab().size(), 4);
    EXPECT_EQ(sheets.requests().size(), 3) << "the missing worksheet's read fails; the later one is not tried";
}

// The run holds the Google lane: a second sync is refused without a request.
TEST_F(GooglePushTest, ASecondSyncWhileOneRunsIsRefusedWithoutARequest)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    flagged(u"Mug"_s, u"MUG-1"_s);
    sheets.fail({SheetsFault::Kind::Held});
    QCoro::Task<SyncResult> running = service->sync(u"google"_s, SyncDirection::Push);
    ASSERT_TRUE(TestWaiting::waitUntil([this] { return sheets.heldCount() == 1; }));

    const SyncResult refused = push();
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.errors, QStringList{u"Sync already in progress"_s});
    EXPECT_EQ(sheets.requests().size(), 1);

    sheets.release();
    const SyncResult finished = QCoro::waitFor(std::move(running));
    EXPECT_TRUE(finished.success) << finished.summary().toStdString();
}

// One renewal, the refused request sent once more, and every later request
// of the run sent with the new token at once.
TEST_F(GoogleTokenRenewalTest, ATokenRefusedBeforeItsExpiryIsRenewedOnceAndThePushGoesOn)
{
    sheets.addWorksheet(spreadsheet, u"Widget"_s);
    flagged(u"Mug"_s, u"MUG-1"_s);
    serialized(u"Widget"_s, {u"W1"_s});

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(oauth.renewals(), 1);
    EXPECT_EQ(storedToken(), renewed);
    EXPECT_EQ(bearers(), (QStringList{token, renewed, renewed, renewed, renewed}));
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Widget"_s).size(), 2);

    // The previews go with the renewed token from the start.
    EXPECT_EQ(QCoro::waitFor(service->fetchGooglePreview()).size(), 2);
    EXPECT_EQ(bearers().last(), renewed);
    EXPECT_EQ(oauth.renewals(), 1);
}

// Only a renewal Google refuses asks to reconnect; one that could not be had
// says why, and neither changes the stored token.
TEST_F(GoogleTokenRenewalTest, ARenewalThatFailsSaysWhetherToReconnect)
{
    flagged(u"Mug"_s, u"MUG-1"_s);
    oauth.revoke(refreshToken);
    const SyncResult refused = push();
    EXPECT_EQ(refused.errors,
              QStringList{u"Push failed: Google token expired — disconnect and reconnect in Google Sheets settings"_s});

    oauth.grant(refreshToken);
    oauth.answer(u"POST"_s, u"/token"_s, {503, R"({"error":"temporarily_unavailable"})"});
    const SyncResult unreachable = push();
    ASSERT_EQ(unreachable.errors.size(), 1);
    EXPECT_TRUE(unreachable.errors.constFirst().startsWith(u"Push failed: HTTP 503"_s))
        << unreachable.errors.constFirst().toStdString();
    EXPECT_EQ(storedToken(), token);
    EXPECT_EQ(oauth.renewals(), 0);
    EXPECT_EQ(bearers(), (QStringList{token, token})) << "nothing sent again without a new token";
}
