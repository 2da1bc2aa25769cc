#include "Services/Account/AdminService.h"

#include "TeamBackend.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

const QString kAdminAnnId = u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s;

QString adminFailureText(const NetworkFailure& failure)
{
    return failure.description();
}

}

TEST(AdminServiceTest, FetchSendsTheBearerAndReadsUsersInTheBackendsOrder)
{
    TeamBackend backend;
    ASSERT_TRUE(backend.signIn());
    backend.answer(u"GET"_s, u"/api/v1/admin/users"_s,
                   {200, "[" + TeamBackend::userJson(kAdminAnnId, u"Ann"_s, u"viewer"_s) +
                             R"(,{"id":"b","email":"bo@x","display_name":"Bo","role":"owner","is_active":false,)"
                             R"("extra":1}])"});

    const NetworkResult<QList<AdminUser>> users = QCoro::waitFor(backend.admin.fetchUsers());

    ASSERT_TRUE(users.ok()) << adminFailureText(users.failure()).toStdString();
    ASSERT_EQ(users.value().size(), 2);
    const AdminUser& ann = users.value()[0];
    EXPECT_EQ(ann.id, kAdminAnnId);
    EXPECT_EQ(ann.email, u"ann@shop.test"_s);
    EXPECT_EQ(ann.displayName, u"Ann"_s);
    EXPECT_EQ(ann.role, u"viewer"_s);
    EXPECT_TRUE(ann.isActive);
    EXPECT_EQ(ann.createdAt, QDateTime(QDate(2026, 1, 5), QTime(9, 30, 0, 123), Qt::UTC)) << "fractional seconds";
    EXPECT_EQ(ann.updatedAt, QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(users.value()[1].role, u"owner"_s);
    EXPECT_FALSE(users.value()[1].isActive);
    EXPECT_FALSE(users.value()[1].createdAt);

    const QList<FakeHttpPeer::Request> sent = backend.adminRequests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, u"GET"_s);
    EXPECT_TRUE(sent[0].body.isEmpty());
    EXPECT_EQ(sent[0].headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});
}

TEST(AdminServiceTest, AUserMissingARequiredMemberFailsTheWholeReply)
{
    TeamBackend backend;
    ASSERT_TRUE(backend.signIn());
    for (const char* reply : {R"([{"id":"a","email":"a@x","display_name":"A","role":"user"}])",
                              R"([{"id":"a","email":"a@x","display_name":null,"role":"user","is_active":true}])",
                              R"({"id":"a"})"}) {
        backend.answer(u"GET"_s, u"/api/v1/admin/users"_s, {200, reply});
        const NetworkResult<QList<AdminUser>> users = QCoro::waitFor(backend.admin.fetchUsers());
        ASSERT_FALSE(users.ok()) << reply;
        EXPECT_TRUE(users.failure().is(NetworkError::Kind::DecodingError)) << reply;
    }
}

TEST(AdminServiceTest, WithoutASessionEveryCallFailsUnauthorizedAndSendsNothing)
{
    TeamBackend backend;

    const NetworkResult<QList<AdminUser>> listed = QCoro::waitFor(backend.admin.fetchUsers());
    const NetworkResult<AdminUser> created =
        QCoro::waitFor(backend.admin.createUser(u"a@x"_s, u"A"_s, u"user"_s));
    const NetworkResult<AdminUser> updated = QCoro::waitFor(backend.admin.updateUser(kAdminAnnId, u"admin"_s));

    for (const NetworkFailure* failure : {&listed.failure(), &created.failure(), &updated.failure()}) {
        EXPECT_TRUE(failure->is(NetworkError::Kind::Unauthorized));
        EXPECT_EQ(failure->description(), u"Unauthorized — session expired or credentials invalid"_s);
    }
    EXPECT_TRUE(backend.adminRequests().isEmpty());
    EXPECT_TRUE(backend.supabase.requests().isEmpty());
}

TEST(AdminServiceTest, AnExpiredAccessTokenIsRefreshedBeforeTheRequest)
{
    TeamBackend backend;
    ASSERT_TRUE(backend.signIn(30));
    ASSERT_FALSE(backend.session.isAuthenticated());
    backend.answer(u"GET"_s, u"/api/v1/admin/users"_s, {200, "[]"});

    const NetworkResult<QList<AdminUser>> users = QCoro::waitFor(backend.admin.fetchUsers());

    ASSERT_TRUE(users.ok()) << adminFailureText(users.failure()).toStdString();
    EXPECT_TRUE(users.value().isEmpty());
    ASSERT_EQ(backend.adminRequests().size(), 1);
    EXPECT_EQ(backend.adminRequests()[0].headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});
}

TEST(AdminServiceTest, ATokenTheBackendStopsTakingIsRenewedOnceForAllCallersAndEachCallSentAgain)
{
    TeamBackend backend;
    ASSERT_TRUE(backend.signIn());
    backend.answer(u"GET"_s, u"/api/v1/admin/users"_s,
                   {200, "[" + TeamBackend::userJson(kAdminAnnId, u"Ann"_s, u"user"_s) + "]"});
    ASSERT_TRUE(QCoro::waitFor(backend.admin.fetchUsers()).ok());

    // Still an hour to go here, but the backend has stopped taking it.
    backend.revokeBearer("access-1");
    backend.supabase.answer(u"POST"_s, u"/auth/v1/token?grant_type=refresh_token"_s,
                            {200, TeamBackend::tokenReply("access-2", 3600), {}, 0, false, "application/json", {},
                             true});
    std::vector<QCoro::Task<NetworkResult<QList<AdminUser>>>> callers;
    for (int caller = 0; caller < 3; ++caller)
        callers.push_back(backend.admin.fetchUsers());
    ASSERT_TRUE(waitUntil([&] { return backend.supabase.heldCount() == 1; }));
    backend.supabase.release();
    for (auto& caller : callers) {
        const NetworkResult<QList<AdminUser>> users = QCoro::waitFor(std::move(caller));
        ASSERT_TRUE(users.ok()) << adminFailureText(users.failure()).toStdString();
        EXPECT_EQ(users.value().size(), 1);
    }
    EXPECT_EQ(backend.refreshCount(), 1);
    const QList<FakeHttpPeer::Request> sent = backend.adminRequests();
    ASSERT_EQ(sent.size(), 7) << "the first load, three refused and three sent again";
    for (qsizetype index = 4; index < 7; ++index)
        EXPECT_EQ(sent[index].headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});

    // A refresh that is refused too ends the session, in the user's words.
    backend.revokeBearer("access-2");
    backend.supabase.answer(u"POST"_s, u"/auth/v1/token?grant_type=refresh_token"_s,
                            {400, R"({"error":"invalid_grant","error_description":"Invalid Refresh Token: Used"})"});
    const NetworkResult<AdminUser> refused = QCoro::waitFor(backend.admin.createUser(u"a@x"_s, u"A"_s, u"user"_s));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().description(), u"Unauthorized — session expired or credentials invalid"_s);
    EXPECT_FALSE(backend.session.accessToken());
    EXPECT_FALSE(backend.session.refreshToken());
    EXPECT_EQ(backend.adminRequests().size(), 8) << "not sent again without a token";
}

TEST(AdminServiceTest, AnUpdateSendsOnlyTheMembersGiven)
{
    struct Case {
        std::optional<QString> role;
        std::optional<bool> isActive;
        std::optional<QString> displayName;
        QByteArray body;
    };
    const QList<Case> cases = {
        {u"manager"_s, std::nullopt, std::nullopt, R"({"role":"manager"})"},
        {std::nullopt, false, std::nullopt, R"({"is_active":false})"},
        {std::nullopt, true, std::nullopt, R"({"is_active":true})"},
        {std::nullopt, std::nullopt, u" Ann \"B\" "_s, R"({"display_name":" Ann \"B\" "})"},
        {u"user"_s, true, u"Ann"_s, R"({"role":"user","is_active":true,"display_name":"Ann"})"},
        {std::nullopt, std::nullopt, std::nullopt, "{}"},
    };
    TeamBackend backend;
    ASSERT_TRUE(backend.signIn());
    const QString path = u"/api/v1/admin/users/"_s + kAdminAnnId;
    backend.answer(u"PUT"_s, path, {200, TeamBackend::userJson(kAdminAnnId, u"Ann"_s, u"manager"_s, false)});

    for (const Case& change : cases) {
        const NetworkResult<AdminUser> updated =
            QCoro::waitFor(backend.admin.updateUser(kAdminAnnId, change.role, change.isActive, change.displayName));
        ASSERT_TRUE(updated.ok()) << change.body.toStdString();
        EXPECT_EQ(updated.value().role, u"manager"_s);
        const FakeHttpPeer::Request sent = backend.adminRequests().last();
        EXPECT_EQ(sent.method, u"PUT"_s);
        EXPECT_EQ(sent.path, path);
        EXPECT_EQ(sent.body, change.body);
        EXPECT_EQ(sent.contentType, u"application/json"_s);
        EXPECT_EQ(sent.headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"}) << "on every call";
    }
    EXPECT_EQ(backend.session.accessToken(), u"access-1"_s) << "handing out the token keeps it";
}

TEST(AdminServiceTest, AnIdentifierThatIsNoUuidFailsBeforeAnythingIsSent)
{
    TeamBackend backend;
    ASSERT_TRUE(backend.signIn(30));
    for (const QString& id : {u"abc"_s, u""_s, u"{3f2504e0-4f89-41d3-9a0c-0305e82c3301}"_s, QString(kAdminAnnId + u' '),
                              u"3f2504e0-4f89-41d3-9a0c-0305e82c33/1"_s, u"../../../errors/3f2504e0-4f89-41d3-9a0c"_s,
                              u"3f2504e04f8941d39a0c0305e82c3301"_s}) {
        const NetworkResult<AdminUser> updated = QCoro::waitFor(backend.admin.updateUser(id, u"admin"_s));
        ASSERT_FALSE(updated.ok()) << id.toStdString();
        EXPECT_TRUE(updated.failure().is(NetworkError::Kind::InvalidResponse)) << id.toStdString();
        EXPECT_EQ(updated.failure().description(), u"Invalid response from server"_s);
    }
    EXPECT_TRUE(backend.adminRequests().isEmpty());
    EXPECT_EQ(backend.supabase.requests().size(), 1) << "the sign-in only: no refresh either";
}

TEST(AdminServiceTest, CreateSendsTheThreeTextsUnchangedAndPassesARefusalOn)
{
    TeamBackend backend;
    ASSERT_TRUE(backend.signIn());
    backend.answer(u"POST"_s, u"/api/v1/admin/users"_s, {201, TeamBackend::userJson(kAdminAnnId, u"Ann"_s, u"user"_s)});

    const NetworkResult<AdminUser> created =
        QCoro::waitFor(backend.admin.createUser(u" ann@shop.test "_s, u"Ann Müller"_s, u"user"_s));

    ASSERT_TRUE(created.ok());
    EXPECT_EQ(created.value().id, kAdminAnnId);
    const FakeHttpPeer::Request sent = backend.adminRequests().last();
    EXPECT_EQ(sent.method, u"POST"_s);
    EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(),
              (QJsonObject{{u"email"_s, u" ann@shop.test "_s},
                           {u"display_name"_s, u"Ann Müller"_s},
                           {u"role"_s, u"user"_s}}));
    EXPECT_EQ(sent.headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});

    backend.answer(u"POST"_s, u"/api/v1/admin/users"_s, {422, R"({"detail":"email taken"})"});
    const NetworkResult<AdminUser> refused = QCoro::waitFor(backend.admin.createUser(u"a@x"_s, u"A"_s, u"user"_s));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().networkError()->statusCode(), 422);
    EXPECT_TRUE(refused.failure().description().contains(u"email taken"_s));
}
