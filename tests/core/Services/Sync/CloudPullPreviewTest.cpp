#include "Services/Sync/APISyncService.h"

#include "SyncBackend.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QByteArray previewChange(const char* action, const char* serverId, const char* data)
{
    return QStringLiteral(R"({"entity":"customers","action":"%1","server_id":"%2","data":%3,)"
                          R"("modified_at":"2025-03-01T14:05:09Z"})")
        .arg(QLatin1String(action), QLatin1String(serverId), QLatin1String(data))
        .toUtf8();
}

QJsonObject previewRequestBody(const FakeHttpPeer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

}

TEST(CloudPullPreview, ListsTheServersChangesByNameAndCountsTheThreeActions)
{
    SyncBackend backend;
    ASSERT_TRUE(backend.signIn());
    backend.answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath),
                   {200, SyncBackend::syncReply("[" + previewChange("create", "S-1", R"({"first_name":"Ann"})") + ","
                                                + previewChange("update", "S-2", R"({"name":"","first_name":"Bo"})")
                                                + "," + previewChange("delete", "0123456789", "{}") + ","
                                                + previewChange("merge", "ab", "{}") + "]")});

    const NetworkResult<CloudPullPreview> preview = QCoro::waitFor(backend.sync.fetchCloudPullPreview());

    ASSERT_TRUE(preview.ok()) << preview.failure().description().toStdString();
    QStringList names;
    for (const CloudPullPreviewItem& item : preview.value().items)
        names.append(item.displayName);
    EXPECT_EQ(names, (QStringList{u"Ann "_s, u""_s, u"01234567"_s, u"ab"_s}));
    EXPECT_EQ(preview.value().items[1].changedFields, (QStringList{u"first_name"_s, u"name"_s}));
    EXPECT_EQ(preview.value().items[3].action, u"merge"_s);
    EXPECT_NE(preview.value().items[0].id, preview.value().items[1].id);
    EXPECT_EQ(preview.value().newCount(), 1);
    EXPECT_EQ(preview.value().updatedCount(), 1);
    EXPECT_EQ(preview.value().deletedCount(), 1);
}

TEST(CloudPullPreview, NamesTakeTheFirstKeyPresentInTheirOrder)
{
    const struct {
        QMap<QString, QString> data;
        QString name;
    } cases[] = {
        {{{u"name"_s, u"Bolt"_s}, {u"first_name"_s, u"Ann"_s}}, u"Bolt"_s},
        {{{u"title"_s, u"Fix"_s}, {u"business_name"_s, u"Shop"_s}}, u"Fix"_s},
        {{{u"business_name"_s, u"Shop"_s}, {u"first_name"_s, u"Ann"_s}}, u"Shop"_s},
        {{{u"first_name"_s, u"Ann"_s}, {u"last_name"_s, u"Lee"_s}}, u"Ann Lee"_s},
        {{{u"serial_number"_s, u"SN-1"_s}}, u"SN-1"_s},
        {{{u"sku"_s, u"B-1"_s}}, u"ABCDEFGH"_s},
    };
    for (const auto& c : cases) {
        const CloudServerChange change{u"inventory_items"_s, u"create"_s, u"ABCDEFGHIJ"_s, c.data, {}, {}};
        EXPECT_EQ(CloudPullPreviewItem::from(change).displayName, c.name) << c.name.toStdString();
    }
    const CloudPullPreview empty = CloudPullPreview::of({});
    EXPECT_EQ(empty.newCount() + empty.updatedCount() + empty.deletedCount(), 0);
}

TEST(CloudPullPreview, AsksFromTheWatermarkWithoutChangesAndLeavesItAsItWas)
{
    SyncBackend backend;
    ASSERT_TRUE(backend.signIn());
    const QDateTime watermark(QDate(2025, 3, 1), QTime(9, 0, 0, 400), Qt::UTC);
    ASSERT_TRUE(APISyncService::setLastSyncedAt(watermark));

    ASSERT_TRUE(QCoro::waitFor(backend.sync.fetchCloudPullPreview()).ok());
    ASSERT_TRUE(QCoro::waitFor(backend.sync.fetchCloudPullPreview()).ok());

    const QList<FakeHttpPeer::Request> sent = backend.requestsTo(u"POST"_s, APISyncService::kSyncPath);
    ASSERT_EQ(sent.size(), 2);
    const QJsonObject body = previewRequestBody(sent[0]);
    EXPECT_EQ(body.value(u"changes"_s), QJsonArray());
    EXPECT_EQ(body.value(u"last_synced_at"_s), u"2025-03-01T09:00:00Z"_s);
    EXPECT_FALSE(body.contains(u"request_id"_s));
    EXPECT_FALSE(body.contains(u"skip_server_changes"_s));
    EXPECT_EQ(body.value(u"device_info"_s).toObject().value(u"device_type"_s), u"Linux"_s);
    EXPECT_EQ(sent[1].body, sent[0].body);
    EXPECT_EQ(sent[0].headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});
    EXPECT_EQ(APISyncService::lastSyncedAt(), watermark) << "the reply's server time is not kept";
}

TEST(CloudPullPreview, FailuresReachTheCallerAsTheyCame)
{
    SyncBackend backend;
    const NetworkResult<CloudPullPreview> signedOut = QCoro::waitFor(backend.sync.fetchCloudPullPreview());
    ASSERT_FALSE(signedOut.ok());
    EXPECT_TRUE(signedOut.failure().is(NetworkError::Kind::Unauthorized));
    EXPECT_TRUE(backend.requests().isEmpty()) << "nothing sent without a token";

    ASSERT_TRUE(backend.signIn());
    for (const QByteArray& broken : {QByteArray(R"({"server_time":"2025-03-01T14:05:09Z","results":[]})"),
                                     QByteArray(R"({"server_time":"yesterday","results":[],"server_changes":[]})")}) {
        backend.answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath), {200, broken});
        const NetworkResult<CloudPullPreview> preview = QCoro::waitFor(backend.sync.fetchCloudPullPreview());
        ASSERT_FALSE(preview.ok());
        EXPECT_TRUE(preview.failure().description().startsWith(u"Decoding error: "_s))
            << preview.failure().description().toStdString();
    }

    // The stored address is used as it stands; Qt's HTTP layer folds the
    // doubled "/" when it writes the request line.
    APISyncService::serverURLSetting().setValue(backend.baseUrl() + u'/');
    backend.answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath), {200, SyncBackend::syncReply("[]")});
    EXPECT_TRUE(QCoro::waitFor(backend.sync.fetchCloudPullPreview()).ok());
    EXPECT_EQ(backend.requestLines().last(), u"POST /api/v1/sync"_s);
}
