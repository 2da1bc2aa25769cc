/*
 * Checks the ways a direct post can end without an answer: it times out, it is refused before it
 * is sent, or the connection drops. A fake peer plays the server, and the tests look at which part
 * of the outcome is filled.
 */
#include "Services/DirectPost.h"

#include "FakeHttpPeer.h"

#include <gtest/gtest.h>

#include <QCoroTask>

using namespace Qt::StringLiterals;

TEST(DirectPostTest, APostThatGetsNoAnswerInTimeSaysItTimedOut)
{
    FakeHttpPeer relay;
    // The peer holds this answer until release(), so the post runs into its limit of 200.
    relay.answer(u"POST"_s, u"/api/v1/email/send"_s, {200, "{}", {}, 0, false, "application/json", {}, true});

    const DirectPostOutcome outcome = QCoro::waitFor(
        DirectPost::send(QUrl(relay.baseUrl() + u"/api/v1/email/send"_s), u"tok"_s, "{}", 200));

    EXPECT_FALSE(outcome.status);
    ASSERT_TRUE(outcome.transportFailure);
    EXPECT_EQ(outcome.transportFailure->code, QNetworkReply::TimeoutError);
    EXPECT_EQ(outcome.transportFailure->description, u"The request timed out."_s);
    relay.release();
}

TEST(DirectPostTest, ABearerGoesNowhereItMayNotAndNothingIsSent)
{
    const DirectPostOutcome outcome =
        QCoro::waitFor(DirectPost::send(QUrl(u"http://example.com/api/v1/errors"_s), u"tok"_s, "{}", 1'000));
    ASSERT_TRUE(outcome.refusal);
    // The refusal text may be shown or logged, so it must not repeat the token.
    EXPECT_FALSE(outcome.refusal->contains(u"tok"_s));
    EXPECT_FALSE(outcome.status);
    EXPECT_FALSE(outcome.transportFailure);
}

TEST(DirectPostTest, AMessageWhoseConnectionDropsAfterItWasTakenGoesOnceAndIsToldAsALostReply)
{
    FakeHttpPeer relay;
    FakeHttpPeer::Answer taken;
    taken.dropped = true;
    relay.answer(u"POST"_s, u"/api/v1/email/send"_s, taken);

    const DirectPostOutcome outcome = QCoro::waitFor(
        DirectPost::send(QUrl(relay.baseUrl() + u"/api/v1/email/send"_s), u"tok"_s, R"({"to":"a@b.c"})", 5'000));

    EXPECT_FALSE(outcome.status);
    ASSERT_TRUE(outcome.transportFailure);
    EXPECT_TRUE(NetworkFailure(*outcome.transportFailure).isReplyLost());
    // The peer had already taken the message, so a second attempt could deliver it twice.
    ASSERT_EQ(relay.requests().size(), 1) << "the message went out again";
    EXPECT_EQ(relay.requests().constFirst().body, R"({"to":"a@b.c"})");
}
