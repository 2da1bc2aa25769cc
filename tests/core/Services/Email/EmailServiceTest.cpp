/*
 * Drives EmailService along the routes a work order's message can take: the relay with a session
 * token, the e-mail API with a stored key, and the mail program through a mailto URL. The fixture
 * puts a fake in place of each outside party. A test sets the template, the sign-in and the
 * answers, runs one send to its end, and then checks the result, what each fake received, the log
 * and the stamp on the work order. Separate tests cover the address check and the conversion of
 * HTML to text.
 */
#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Email/EmailDocuments.h"
#include "Services/Email/EmailService.h"
#include "Services/ErrorReportingService.h"

#include "CategoryLog.h"
#include "DeviceKeychain.h"
#include "FakeBackend.h"
#include "FakeSecretStore.h"
#include "RecordingOpener.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "WaitUntil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

// Gives the PDF as a test sets it: a readable file, none, or a path that
// cannot be read; and a report page that names itself.
class FakeEmailDocuments : public EmailDocuments {
public:
    enum class Pdf { File, None, Unreadable };
    Pdf pdf = Pdf::File;
    // Lets a test show that no PDF was asked for, which the sent message alone would not tell.
    int pdfCalls = 0;
    QTemporaryDir folder;

    // The two dots are deliberate input: the file name sent with a message reads Amp_repair.
    QString pdfPath() const { return folder.filePath(u"WO-NEW_Amp..repair.pdf"_s); }

    QCoro::Task<std::optional<QString>> workOrderPDF(const QBWorkOrder&, const QBBusinessSettings*) override
    {
        ++pdfCalls;
        switch (pdf) {
        // Written afresh on each call, because the service removes the file once the message is
        // done.
        case Pdf::File: {
            QFile file(pdfPath());
            file.open(QIODevice::WriteOnly);
            file.write("%PDF-1.4 fake");
            co_return pdfPath();
        }
        case Pdf::None:
            co_return std::nullopt;
        case Pdf::Unreadable:
            // The folder does not exist, so the caller gets a path that then fails to open. That
            // is a different case from getting no path.
            co_return folder.filePath(u"missing/WO-NEW_Amp.pdf"_s);
        }
        co_return std::nullopt;
    }
    QString workOrderReportHTML(const QBWorkOrder& workOrder, const QBBusinessSettings*) override
    {
        return u"<html><body>Report of "_s + workOrder.title() + u"</body></html>"_s;
    }
};

// The relay's bearer as the application takes it from a sign-in session.
QCoro::Task<std::optional<QString>> sessionBearer(SupabaseAuthService& session)
{
    // A failed token request becomes an empty optional, the same value the fixture uses for not
    // being signed in.
    const NetworkResult<QString> token = co_await session.bearerToken();
    co_return token ? std::optional<QString>(token.value()) : std::nullopt;
}

class EmailServiceTest : public ::testing::Test {
protected:
    EmailServiceTest()
    {
        // The endpoint is static and outlives the fixture. The destructor resets it, or later
        // tests would post to a peer that no longer exists.
        EmailService::setResendEndpointForTesting(resend.baseUrl() + u"/emails"_s);
        business = store.context().create<QBBusinessSettings>();
        business->setBusinessName(u"Fret Shop"_s);
        business->setEmail(u"shop@fret.example"_s);
        business->setSenderEmail(u"mail@fret.example"_s);
        workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
        workOrder->setCustomerEmail(u"ann@example.com"_s);
        // Starts as synced, so a test can see that the stamp turns it into modified.
        workOrder->setSyncStatusRaw(u"synced"_s);
        // ASSERT cannot be used in a constructor, since it returns a value.
        EXPECT_TRUE(store.context().save());
    }
    ~EmailServiceTest() override
    {
        EmailService::setResendEndpointForTesting({});
    }

    QBEmailTemplate* emailTemplate(EmailFunction function, const QString& method, bool attachPDF = false)
    {
        // The template is left unsaved in the context. A test that depends on what is stored calls
        // save() itself.
        auto* created = store.context().create<QBEmailTemplate>(function);
        created->setDeliveryMethodRaw(method);
        created->setAttachPDF(attachPDF);
        created->setSubjectTemplate(u"Your {{wo_title}}"_s);
        created->setBodyTemplate(u"Hello {{customer_name}}"_s);
        return created;
    }

    EmailResult send(EmailFunction function = EmailFunction::WorkOrderEmail)
    {
        // Runs the event loop until the coroutine has finished, so the fakes can answer within the
        // same thread.
        return QCoro::waitFor(service.sendEmail(function, workOrder, business, store.context()));
    }

    QList<FakeHttpPeer::Request> relayRequests() const
    {
        QList<FakeHttpPeer::Request> found;
        for (const FakeHttpPeer::Request& request : backend.requests()) {
            // The backend also receives error reports, so requests are picked by their path.
            if (request.path == u"/api/v1/email/send")
                found.append(request);
        }
        return found;
    }
    static QJsonObject bodyOf(const FakeHttpPeer::Request& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }
    // The query items of the one mailto URL opened, decoded.
    QUrlQuery openedQuery() const
    {
        EXPECT_EQ(opener.opened.size(), 1);
        // A failed EXPECT does not stop the function, so an empty list must not reach first().
        return opener.opened.isEmpty() ? QUrlQuery() : QUrlQuery(opener.opened.first());
    }

    // The order of these members matters. They are destroyed in reverse, so the service goes
    // before the reporter, key store, documents and sign-in values that it refers to.
    TempStore store;
    FakeBackend backend;
    FakeHttpPeer resend;
    RecordingOpener opener;
    ScopedOpener mailProgram{opener};
    QTemporaryDir tokenFolder;
    KeychainService tokens{std::make_unique<FakeSecretStore>(std::make_shared<FakeKeyring>()), tokenFolder.path()};
    // Has a token of its own, so reports go out whether or not the test is signed in for the
    // relay.
    ErrorReportingService reporter{[] { return std::optional<QString>(u"report-token"_s); }};
    FakeEmailDocuments documents;
    // Empty means not signed in, which closes the relay route.
    std::optional<QString> signedIn;
    int bearerCalls = 0;
    // Reads signedIn at the time of the call, so a test can sign out between two sends. The count
    // shows whether the token was asked for at all.
    EmailService service{{[this]() -> QCoro::Task<std::optional<QString>> {
                              ++bearerCalls;
                              co_return signedIn;
                          },
                          &reporter, &tokens, &documents, AuthorizedCall::Renewal()}};
    QBBusinessSettings* business = nullptr;
    QBWorkOrder* workOrder = nullptr;
    CategoryLog log{"com.marrowindgear.quenbridge.EmailService"};
};

}

TEST(EmailAddressCheck, AcceptsExactlyOneWholeAddress)
{
    // The rejected forms include those that would change a mailto URL or add a recipient: a comma
    // list, a ?cc= part and a mailto: prefix. Blanks and line ends around an address are refused,
    // not trimmed.
    const std::pair<QString, bool> cases[] = {
        {u"a@b.co"_s, true},
        {u"first.last+tag@shop.example.com"_s, true},
        {u"o'neil+w@ex.com"_s, true},
        {u""_s, false},
        {u" a@b.co"_s, false},
        {u"a@b.co "_s, false},
        {u"a@b.co\n"_s, false},
        {u"a@b.co,c@d.co"_s, false},
        {u"a@b"_s, false},
        {u"a@b.co?cc=x@y.z"_s, false},
        {u"mailto:a@b.co"_s, false},
        {u".a@b.co"_s, false},
        {u"a..b@b.co"_s, false},
        {u"a@b..co"_s, false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(EmailService::isValidEmail(address), valid) << address.toStdString();
}

TEST_F(EmailServiceTest, SignedInTheRelaySendsAndTheWorkOrderIsStampedForSync)
{
    signedIn = u"session-abc"_s;
    emailTemplate(EmailFunction::WorkOrderEmail, u"resend"_s);
    backend.answer(u"POST"_s, u"/api/v1/email/send"_s, {200, {}});

    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaBackend);

    const QList<FakeHttpPeer::Request> relayed = relayRequests();
    ASSERT_EQ(relayed.size(), 1);
    // Comparing the whole list also shows that the header is there just once.
    EXPECT_EQ(relayed[0].headerValues("Authorization"), QList<QByteArray>{"Bearer session-abc"});
    EXPECT_EQ(relayed[0].contentType, u"application/json"_s);
    const QJsonObject body = bodyOf(relayed[0]);
    EXPECT_EQ(body.value(u"to"_s), u"ann@example.com"_s);
    EXPECT_EQ(body.value(u"subject"_s), u"Your Amp"_s);
    EXPECT_TRUE(body.value(u"html"_s).toString().contains(u"Hello"_s));
    // Replies go to the shop's own address and not to the sender address.
    EXPECT_EQ(body.value(u"reply_to"_s), u"shop@fret.example"_s);
    EXPECT_FALSE(body.contains(u"pdf_filename"_s));
    EXPECT_EQ(documents.pdfCalls, 0);
    EXPECT_TRUE(resend.requests().isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
    // Looks through allLines() and not just lines(), so a token written at another level would be
    // found too.
    for (const QString& line : log.allLines())
        EXPECT_FALSE(line.contains(u"session-abc"_s));

    // Reads the stamp back from the store, since the object in memory would show it even if
    // nothing had been saved.
    store.reopen();
    const auto stored = store.context().fetch<QBWorkOrder>();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored.value().size(), 1);
    EXPECT_TRUE(stored.value().first()->emailSentAt().has_value());
    EXPECT_EQ(stored.value().first()->syncStatusRaw(), u"modified"_s);
}

TEST_F(EmailServiceTest, ATokenTheRelayRefusesIsRenewedAndTheMessageSentOnceMore)
{
    DeviceKeychain device;
    device.keyring->readStatus = SecretStore::ReadStatus::Found;
    device.keyring->secret = "0123456789abcdef0123456789ABCDEF"_ba;
    FakeHttpPeer supabase;
    // A lifetime of 3600 seconds keeps access-1 valid by the clock, so what starts the renewal is
    // the relay's refusal.
    const auto tokenReply = [](const char* access) {
        return u"{\"access_token\":\"%1\",\"refresh_token\":\"r-%1\",\"expires_in\":3600}"_s.arg(
                   QLatin1String(access)).toUtf8();
    };
    supabase.answer(u"POST"_s, u"/auth/v1/token?grant_type=password"_s, {200, tokenReply("access-1")});
    supabase.answer(u"POST"_s, u"/auth/v1/token?grant_type=refresh_token"_s, {200, tokenReply("access-2")});
    SupabaseAuthService session({supabase.baseUrl(), u"anon"_s}, device.network, device.keychain);
    ASSERT_TRUE(QCoro::waitFor(session.signIn(u"shop@fret.example"_s, u"password"_s)).ok());
    // The bearer and the renewal come from the same session, so the second attempt picks up the
    // token that the renewal stored.
    EmailService relaying{{[&session] { return sessionBearer(session); }, &reporter, &tokens, &documents,
                           AuthorizedCall::renewalOf(session)}};
    emailTemplate(EmailFunction::WorkOrderEmail, u"resend"_s);
    backend.answer(u"POST"_s, u"/api/v1/email/send"_s, {200, {}});
    // From here on the backend turns access-1 away while the session still holds it as good.
    backend.revokeBearer("access-1");

    const EmailResult result =
        QCoro::waitFor(relaying.sendEmail(EmailFunction::WorkOrderEmail, workOrder, business, store.context()));

    EXPECT_EQ(result.kind, EmailResult::Kind::SentViaBackend);
    const QList<FakeHttpPeer::Request> relayed = relayRequests();
    ASSERT_EQ(relayed.size(), 2);
    EXPECT_EQ(relayed[1].headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});
    // The repeated message is the same, byte for byte. Just the token differs.
    EXPECT_EQ(relayed[1].body, relayed[0].body);
    EXPECT_EQ(supabase.requestLines().count(u"POST /auth/v1/token"_s), 2) << "the sign-in and one refresh";
    EXPECT_TRUE(log.lines().isEmpty()) << "a refusal that a renewal mends is no failure";
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(EmailServiceTest, AFailingRelayIsReportedThenTheEmailApiAndThenTheMailProgramTakeOver)
{
    signedIn = u"session-abc"_s;
    tokens.setProviderToken(u"resend"_s, u"apiKey"_s, u"re_secret"_s);
    // The PDF is asked for here, so both message formats can be checked for their attachment.
    emailTemplate(EmailFunction::WorkOrderEmail, u"resend"_s, true);
    // Both services fail in turn, which leads through the three routes in one send: relay, e-mail
    // API, mail program.
    backend.answer(u"POST"_s, u"/api/v1/email/send"_s, {500, "relay down"});
    resend.answer(u"POST"_s, u"/emails"_s,
                  {422, R"({"statusCode":422,"message":"Invalid `from` field.","name":"validation_error"})"});

    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);

    // The report travels on its own and may arrive after the send has finished, so the test waits
    // for it.
    ASSERT_TRUE(waitUntil([&] { return backend.errorReports().size() == 1; }));
    const QJsonObject report = backend.errorReports().first();
    EXPECT_EQ(report.value(u"context"_s), u"Email.send"_s);
    EXPECT_EQ(report.value(u"severity"_s), u"error"_s);
    EXPECT_EQ(report.value(u"message"_s), u"Backend error 500: relay down"_s);
    // The metadata is a string holding JSON, not a nested object, and the status code inside it is
    // text.
    EXPECT_EQ(report.value(u"metadata"_s), uR"({"status_code":"500"})"_s);
    EXPECT_EQ(log.lines(), QStringList{u"Backend error 500: relay down"_s}) << "the e-mail API's refusal is not logged";

    ASSERT_EQ(resend.requests().size(), 1);
    const FakeHttpPeer::Request api = resend.requests().first();
    EXPECT_EQ(api.path, u"/emails"_s);
    EXPECT_EQ(api.headerValues("Authorization"), QList<QByteArray>{"Bearer re_secret"});
    const QJsonObject message = bodyOf(api);
    EXPECT_EQ(message.value(u"from"_s), u"mail@fret.example"_s);
    // The e-mail API takes the recipients as an array, whereas the relay gets a plain string.
    EXPECT_EQ(message.value(u"to"_s).toArray(), QJsonArray{u"ann@example.com"_s});
    const QJsonArray attachments = message.value(u"attachments"_s).toArray();
    ASSERT_EQ(attachments.size(), 1);
    // The run of dots in Amp..repair becomes one underscore, and the dot before the extension
    // stays.
    EXPECT_EQ(attachments[0].toObject().value(u"filename"_s), u"WO-NEW_Amp_repair.pdf"_s);
    EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject().value(u"content"_s).toString().toLatin1()), "%PDF-1.4 fake");
    EXPECT_EQ(bodyOf(relayRequests().first()).value(u"pdf_filename"_s), u"WO-NEW_Amp_repair.pdf"_s);
    // The file has to last until the e-mail API has had its attachment, and is removed after that.
    EXPECT_FALSE(QFile::exists(documents.pdfPath())) << "the temporary PDF is not left behind";

    EXPECT_EQ(openedQuery().queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Your Amp"_s);
    EXPECT_TRUE(workOrder->emailSentAt().has_value());
}

TEST_F(EmailServiceTest, TheEmailApiSendsWhenTheRelayCannotAndOnlyWithKeyAndSender)
{
    emailTemplate(EmailFunction::WorkOrderEmail, u"resend"_s);
    // The e-mail API would accept a message from the start, so it is the missing key or sender
    // that keeps the first two sends away from it.
    resend.answer(u"POST"_s, u"/emails"_s, {200, R"({"id":"1"})"});

    // Not signed in and no key: straight to the mail program.
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    EXPECT_TRUE(relayRequests().isEmpty());
    EXPECT_TRUE(resend.requests().isEmpty());

    tokens.setProviderToken(u"resend"_s, u"apiKey"_s, u"re_secret"_s);
    // A key without a sender address is not enough, since the message needs a from address.
    business->setSenderEmail(u""_s);
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    EXPECT_TRUE(resend.requests().isEmpty());

    business->setSenderEmail(u"mail@fret.example"_s);
    // SentViaBackend covers the e-mail API as well as the relay. The test is not signed in here,
    // so this was the e-mail API.
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaBackend);
    EXPECT_EQ(resend.requests().size(), 1);
    // From the first two sends. The third opened nothing.
    EXPECT_EQ(opener.opened.size(), 2);
    // Passing over a route that is not set up is no error and is not reported.
    EXPECT_TRUE(backend.errorReports().isEmpty());
}

TEST_F(EmailServiceTest, AnUnreadablePdfSendsItsNameToTheRelayAndNoAttachmentToTheEmailApi)
{
    signedIn = u"session-abc"_s;
    tokens.setProviderToken(u"resend"_s, u"apiKey"_s, u"re_secret"_s);
    emailTemplate(EmailFunction::WorkOrderEmail, u"resend"_s, true);
    documents.pdf = FakeEmailDocuments::Pdf::Unreadable;
    // The relay must fail so that the e-mail API gets its turn and both bodies can be compared.
    backend.answer(u"POST"_s, u"/api/v1/email/send"_s, {503, {}});
    resend.answer(u"POST"_s, u"/emails"_s, {200, {}});

    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaBackend);

    const QJsonObject relayed = bodyOf(relayRequests().first());
    // The name is taken from the path, so it goes along even though the content could not be read.
    EXPECT_EQ(relayed.value(u"pdf_filename"_s), u"WO-NEW_Amp.pdf"_s);
    EXPECT_FALSE(relayed.contains(u"pdf_base64"_s));
    EXPECT_FALSE(bodyOf(resend.requests().first()).contains(u"attachments"_s));
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(EmailServiceTest, APlainTemplateTravelsEscapedWithItsLineBreaksInTheHtmlMember)
{
    signedIn = u"session-abc"_s;
    QBEmailTemplate* plain = emailTemplate(EmailFunction::WorkOrderEmail, u"resend"_s);
    plain->setContentFormatRaw(u"plain"_s);
    plain->setBodyTemplate(u"Parts <b>in</b>\nPick up at 5 & 6"_s);
    backend.answer(u"POST"_s, u"/api/v1/email/send"_s, {200, {}});

    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaBackend);
    // The tags are escaped so that the reader sees <b> as typed, and the ampersand becomes &amp;.
    // The line break is the one thing turned into markup, because HTML would show a bare line feed
    // as a blank.
    EXPECT_EQ(bodyOf(relayRequests().first()).value(u"html"_s),
              u"Parts &lt;b&gt;in&lt;/b&gt;<br>Pick up at 5 &amp; 6"_s);
}

TEST_F(EmailServiceTest, AMailtoTemplateAsksNeitherPeerNorForAPdf)
{
    signedIn = u"session-abc"_s;
    // Token, key and PDF flag are all in place, so the template's delivery method alone keeps the
    // other routes out.
    tokens.setProviderToken(u"resend"_s, u"apiKey"_s, u"re_secret"_s);
    emailTemplate(EmailFunction::WorkOrderEmail, u"mailto"_s, true);

    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    EXPECT_EQ(bearerCalls, 0);
    // A mailto URL carries no attachment, so the template's PDF flag is passed over.
    EXPECT_EQ(documents.pdfCalls, 0);
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_TRUE(resend.requests().isEmpty());
    EXPECT_EQ(opener.opened.first().scheme(), u"mailto"_s);
    EXPECT_TRUE(workOrder->emailSentAt().has_value());
}

TEST_F(EmailServiceTest, ADisabledTemplateStopsEveryFunctionButTheWorkOrderEmail)
{
    // Both templates are disabled, but the work order e-mail goes out regardless of its flag.
    emailTemplate(EmailFunction::WorkOrderEmail, u"mailto"_s)->setIsEnabled(false);
    emailTemplate(EmailFunction::StatusUpdate, u"mailto"_s)->setIsEnabled(false);

    EXPECT_EQ(send(EmailFunction::WorkOrderEmail).kind, EmailResult::Kind::SentViaMailto);
    const EmailResult stopped = send(EmailFunction::StatusUpdate);
    EXPECT_EQ(stopped.kind, EmailResult::Kind::Failed);
    EXPECT_EQ(stopped.message, u"Email function is disabled"_s);
    EXPECT_EQ(log.lines(), QStringList{u"Email function statusUpdate is disabled"_s});
    // From the work order e-mail. The stopped function opened nothing.
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(EmailServiceTest, WithoutATemplateTheReportGoesToTheRelayAndOtherwiseTheSummaryToTheMailProgram)
{
    signedIn = u"session-abc"_s;
    backend.answer(u"POST"_s, u"/api/v1/email/send"_s, {200, {}});

    // No template exists in this test, so the subject is made of title and number and the report
    // page becomes the body.
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaBackend);
    QJsonObject relayed = bodyOf(relayRequests().first());
    EXPECT_EQ(relayed.value(u"subject"_s), u"Amp - WO-L0001"_s);
    EXPECT_EQ(relayed.value(u"html"_s), u"<html><body>Report of Amp</body></html>"_s);
    // Without a template the PDF goes along, although no flag asks for it.
    EXPECT_EQ(relayed.value(u"pdf_filename"_s), u"WO-NEW_Amp_repair.pdf"_s);
    EXPECT_TRUE(opener.opened.isEmpty());

    backend.answer(u"POST"_s, u"/api/v1/email/send"_s, {500, {}});
    // There is no key for the e-mail API, so a failing relay leads straight to the mail program.
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    // Read before the next send, because openedQuery() expects exactly one opened URL.
    const QUrlQuery query = openedQuery();
    EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Amp - WO-L0001"_s);
    // The mail program gets the plain summary, not the HTML report that went to the relay.
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
              EmailService::buildWorkOrderBody(*workOrder, business));

    signedIn.reset();
    // The fakes keep counting through the test, so the last send is judged by the difference.
    const int requestsBefore = int(backend.requests().size());
    const int pdfsBefore = documents.pdfCalls;
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    EXPECT_EQ(backend.requests().size(), requestsBefore);
    EXPECT_EQ(documents.pdfCalls, pdfsBefore) << "no PDF is made for the mail program alone";
}

TEST_F(EmailServiceTest, AnEmptyOwnAddressIsNotReplacedByTheLinkedCustomers)
{
    auto* customer = store.context().create<QBCustomer>(u"Dana"_s, u"Cole"_s);
    customer->setEmail(u"dana@example.com"_s);
    workOrder->setCustomer(customer);
    // An empty string counts as an address that was set and blocks the customer's. Setting
    // nullopt, as further down, is what lets the linked customer's address step in.
    workOrder->setCustomerEmail(u""_s);
    emailTemplate(EmailFunction::WorkOrderEmail, u"mailto"_s);

    // The check that callers can make beforehand follows the same rule as the send.
    EXPECT_FALSE(EmailService::canEmail(*workOrder));
    const EmailResult result = send();
    EXPECT_EQ(result.kind, EmailResult::Kind::Failed);
    EXPECT_EQ(result.message, u"Invalid email address"_s);
    EXPECT_EQ(log.lines(), QStringList{u"Invalid email address: "_s});
    EXPECT_TRUE(opener.opened.isEmpty());

    workOrder->setCustomerEmail(std::nullopt);
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    EXPECT_EQ(opener.opened.first().path(), u"dana@example.com"_s);
}

TEST_F(EmailServiceTest, TheMailtoUrlEncodesEverythingThatCouldChangeTheMessage)
{
    workOrder->setCustomerEmail(u"o'neil+w@ex.com"_s);
    QBEmailTemplate* plain = emailTemplate(EmailFunction::WorkOrderEmail, u"mailto"_s);
    plain->setContentFormatRaw(u"plain"_s);
    plain->setSubjectTemplate(u"A+B C"_s);
    // Left raw, the ampersand would end the body and start a cc item that adds a recipient.
    plain->setBodyTemplate(u"a&cc=x@y.z"_s);

    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    ASSERT_EQ(opener.opened.size(), 1);
    // In the address the apostrophe becomes %27 and the plus %2B. In the subject the plus is
    // encoded as well, because some programs read a bare one as a blank, and the blank itself is
    // %20.
    EXPECT_EQ(opener.opened.first().toEncoded(), "mailto:o%27neil%2Bw@ex.com?subject=A%2BB%20C&body=a%26cc%3Dx%40y.z");
    const QUrlQuery query(opener.opened.first());
    // Subject and body. A third item would mean that the body had broken out of its place.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), u"a&cc=x@y.z"_s);
}

TEST(EmailHtmlToText, KeepsTheTextAsTheMessageShowedIt)
{
    struct Case {
        const char* name;
        QString html;
        QString text;
    };
    // Entities are decoded in one pass: &amp;lt; gives &lt; and not a bare angle bracket. Three
    // line breaks in a row shrink to one blank line. Table cells are parted by one blank, whether
    // or not the source has one between them, and rows and list items end their line.
    const QList<Case> cases{
        {"style sheet and tags dropped, line breaks kept",
         u"<html><head><STYLE type=\"text/css\">body { color: red; }</STYLE></head>"
         u"<body><p>Line&nbsp;one<br>two<BR>three</p></body></html>"_s,
         u"Line&nbsp;one\ntwothree"_s},
        {"each entity decoded once", u"&amp;lt; &lt;b&gt; &amp;amp; &bull; &quot;x&quot; &#39;y&#39;"_s,
         u"&lt; <b> &amp; \u2022 \"x\" 'y'"_s},
        {"one blank line at most, none around",
         u"\n\n  <div>\n    <h1>Shop</h1>\n</div>\n\n\n\nHello<br><br><br>Bye\n\n"_s,
         u"Shop\n\nHello\n\nBye"_s},
        {"a line after each list item and table row",
         u"<ul style=\"x\"><li style=\"\">\u2610 Strings</li><li>\u2611 Frets<br><em>worn</em></li></ul>"
         u"<table><tr><td>Model:</td><td>Tele</td></tr><tr><td>Serial:</td> <td>42</td></tr></table>Done"_s,
         u"\u2610 Strings\n\u2611 Frets\nworn\nModel: Tele\nSerial: 42\nDone"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmailService::plainTextOfHTML(c.html), c.text) << c.name;
}

TEST_F(EmailServiceTest, LongNotesReachTheMailProgramShortenedAndNeverTheLog)
{
    QString notes;
    // The text holds characters that grow when encoded: an accented e takes one place here but six
    // bytes, %C3%A9, in the URL. A limit counted in characters would therefore not keep the URL
    // short enough.
    while (notes.size() < 100'000)
        notes += u"Fret buzz on the 7th \u00e9t\u00e9 & neck relief + nut <slot> "_s;
    workOrder->setNotes(notes);

    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);

    ASSERT_EQ(opener.opened.size(), 1);
    const QByteArray url = opener.opened.first().toEncoded();
    // 131,072 bytes is 128 KiB, the most Linux accepts for a single program argument with pages of
    // 4 KiB.
    EXPECT_LT(url.size(), 131'072) << "one argument of a desktop opener";
    const QString body = openedQuery().queryItemValue(u"body"_s, QUrl::FullyDecoded);
    EXPECT_TRUE(body.endsWith(u"\n\u2026(shortened)"_s)) << body.right(40).toStdString();
    // The closing mark has 13 characters: the line feed, the ellipsis and the eleven of
    // (shortened). Without it, the rest must be an unchanged beginning of the full summary.
    EXPECT_TRUE(EmailService::buildWorkOrderBody(*workOrder, business).startsWith(body.chopped(13)))
        << "the summary as far as it goes";
    EXPECT_TRUE(workOrder->emailSentAt().has_value());
    // Notes are the customer's business, so neither the shortening nor the send may write them to
    // the log.
    EXPECT_FALSE(log.allLines().join(u'\n').contains(u"Fret buzz"_s));
}

TEST_F(EmailServiceTest, AMailProgramThatDoesNotOpenIsAFailureWithoutStamp)
{
    emailTemplate(EmailFunction::WorkOrderEmail, u"mailto"_s);
    // The opener now reports that it could not open the URL.
    opener.accepts = false;

    const EmailResult result = send();
    EXPECT_EQ(result.kind, EmailResult::Kind::Failed);
    EXPECT_EQ(result.message, u"Could not open mail program"_s);
    // Nothing went out, so the work order must not look as if it had been e-mailed.
    EXPECT_FALSE(workOrder->emailSentAt().has_value());
}

TEST_F(EmailServiceTest, AStampThatCannotBeSavedIsLoggedAndTheSendStillSucceeds)
{
    emailTemplate(EmailFunction::WorkOrderEmail, u"mailto"_s);
    // Saves the template first, so that the stamp is the change left for the send to write.
    ASSERT_TRUE(store.context().save());
    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);

    // The message is already on its way, so a failed save must not be told as a failed send, or
    // the user might send it twice.
    EXPECT_EQ(send().kind, EmailResult::Kind::SentViaMailto);
    ASSERT_EQ(log.lines().size(), 1);
    // Just the beginning is compared, since the rest is the store's own error text.
    EXPECT_TRUE(log.lines().first().startsWith(u"Failed to save emailSentAt: "_s));
    // The stamp stays on the object in memory although the store refused it.
    EXPECT_TRUE(workOrder->emailSentAt().has_value());
    StoreFiles::allowWrites(store.path(), u"QBWorkOrder"_s);
}
