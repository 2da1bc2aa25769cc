/*
 * Drives the e-mail settings page through its fields, switches and buttons, and checks where its
 * data lands: in the profile or template record, in the token store and in the SQLite file on
 * disk. Each test puts its records into a temporary store before it opens the view, which fills
 * its controls from them. Outgoing requests go to a local fake peer, which is given its answer
 * before the click that sends. Results are read from the live record and, in places, straight from
 * the database by SQL.
 */
#include "FakeHttpPeer.h"
#include "FakeSecretStore.h"
#include "GuiTestSupport.h"
#include "SignInFixture.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBEmailTemplate.h"
#include "Services/Account/KeychainService.h"
#include "Services/Email/EmailService.h"
#include "Views/Settings/Email/EmailFunctionRow.h"
#include "Views/Settings/Email/EmailSettingsView.h"
#include "Views/Settings/Email/EmailTemplateEditorView.h"
#include "Views/Shared/SegmentedPicker.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

// Holds what a view works with: the store, the toasts, the token service and the session all
// outlive it, because a test owns its view in a local pointer that is gone before the fixture is
// destroyed. The keyring is new for each test, so no key carries over.
class EmailSettingsTest : public ::testing::Test {
protected:
    EmailSettingsTest()
    {
        // The endpoint is static state of EmailService, so the destructor has to replace it;
        // otherwise a later test in the same process would still point at this test's peer, which
        // is gone by then.
        EmailService::setResendEndpointForTesting(resend.baseUrl() + u"/emails"_s);
        signIn.start();
    }
    ~EmailSettingsTest() override { EmailService::setResendEndpointForTesting(QString()); }

    // With no argument the profile has an address, which becomes the recipient of the test
    // message; std::nullopt makes a profile without one.
    QBBusinessSettings* addProfile(std::optional<QString> email = u"shop@example.com"_s)
    {
        auto* profile = store.context().create<QBBusinessSettings>();
        profile->setEmail(email);
        EXPECT_TRUE(store.context().save());
        return profile;
    }
    QBEmailTemplate* addTemplate(EmailFunction function)
    {
        auto* added = store.context().create<QBEmailTemplate>(function);
        EXPECT_TRUE(store.context().save());
        return added;
    }
    std::unique_ptr<EmailSettingsView> openView()
    {
        auto view = std::make_unique<EmailSettingsView>(store.context(), toasts, tokens, *signIn.session);
        view->resize(1000, 900);
        view->show();
        return view;
    }
    // As the user would: select everything, delete it, type the text.
    static void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    std::optional<QString> storedKey() const { return tokens.getProviderToken(u"resend"_s, u"apiKey"_s); }
    // Gives null when the page has no row for the function, and callers dereference the result
    // directly, so ask only for functions the page lists.
    static EmailFunctionRow* row(EmailSettingsView& view, EmailFunction function)
    {
        for (EmailFunctionRow* candidate : view.rows()) {
            if (candidate->function() == function)
                return candidate;
        }
        return nullptr;
    }

    TempStore store;
    ToastManager toasts;
    QTemporaryDir tokenFolder;
    // The initialiser reads tokenFolder.path(), so tokenFolder has to stay declared above: members
    // are built in declaration order.
    KeychainService tokens{std::make_unique<FakeSecretStore>(std::make_shared<FakeKeyring>()), tokenFolder.path()};
    FakeHttpPeer resend;
    SignInFixture signIn;
};

}

TEST_F(EmailSettingsTest, SaveMovesTheProfileKeyIntoTheTokenStoreAndStoresAnEmptiedSenderAsAbsent)
{
    QBBusinessSettings* profile = addProfile();
    // The key sits only in the profile and the token store has none yet, so the field can get
    // re_old from nowhere but the profile.
    profile->setResendApiKey(u"re_old"_s);
    profile->setSenderEmail(u"billing@example.com"_s);
    ASSERT_TRUE(store.context().save());

    auto view = openView();
    auto* key = view->findChild<QLineEdit*>(u"apiKeyField"_s);
    auto* sender = view->findChild<QLineEdit*>(u"senderField"_s);
    EXPECT_EQ(key->text(), u"re_old"_s);
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_EQ(sender->text(), u"billing@example.com"_s);

    type(sender, QString());
    view->findChild<QPushButton*>(u"saveButton"_s)->click();
    // The key field was not touched, yet saving writes its loaded value to the token store and
    // clears the profile's copy.
    EXPECT_EQ(storedKey(), u"re_old"_s);
    EXPECT_EQ(profile->resendApiKey(), std::nullopt);
    EXPECT_EQ(profile->senderEmail(), std::nullopt);
    // ifnull() replaces only SQL NULL, so two markers in a row prove that both columns hold NULL;
    // a column with an empty string would add nothing to the result.
    EXPECT_EQ(StoreFiles::readStrings(store.path(),
                                      u"SELECT ifnull(resendApiKey, '<absent>') || ifnull(senderEmail, '<absent>') "
                                      "FROM QBBusinessSettings"_s,
                                      0),
              QStringList{u"<absent><absent>"_s});
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"Email settings saved"_s);

    // An empty key is stored as typed and loads empty, not from the profile.
    type(key, QString());
    view->findChild<QPushButton*>(u"saveButton"_s)->click();
    EXPECT_EQ(storedKey(), u""_s);
    // A key put back into the profile must not show: the token store has an entry, though an empty
    // one, and that entry wins over the profile.
    profile->setResendApiKey(u"re_stale"_s);
    ASSERT_TRUE(store.context().save());
    auto again = openView();
    EXPECT_EQ(again->findChild<QLineEdit*>(u"apiKeyField"_s)->text(), QString());
}

TEST_F(EmailSettingsTest, ARefusedProfileWriteShowsTheFailureAndKeepsWhatWasTyped)
{
    addProfile();
    auto view = openView();
    type(view->findChild<QLineEdit*>(u"senderField"_s), u"orders@example.com"_s);
    StoreFiles::failWrites(store.path(), u"QBBusinessSettings"_s);
    EXPECT_FALSE(view->model().save());
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(view->findChild<QLineEdit*>(u"senderField"_s)->text(), u"orders@example.com"_s);
    EXPECT_EQ(view->model().business()->senderEmail(), std::nullopt) << "the profile is as stored";
}

TEST_F(EmailSettingsTest, TheTestRowNeedsKeyAndSenderAndIsDisabledWithoutAProfileAddress)
{
    QBBusinessSettings* profile = addProfile(std::nullopt);
    auto view = openView();
    auto* testRow = view->findChild<QWidget*>(u"testEmailRow"_s);
    auto* sendTest = view->findChild<QPushButton*>(u"sendTestButton"_s);
    EXPECT_FALSE(testRow->isVisible());
    type(view->findChild<QLineEdit*>(u"apiKeyField"_s), u"re_1"_s);
    EXPECT_FALSE(testRow->isVisible());
    type(view->findChild<QLineEdit*>(u"senderField"_s), u"a"_s);
    EXPECT_TRUE(testRow->isVisible());
    EXPECT_FALSE(sendTest->isEnabled()) << "no recipient";

    // The record is changed while the page is open, and the page catches up as the event loop
    // runs, hence waitUntil. An empty address disables the button just as a missing one does.
    profile->setEmail(u"shop@example.com"_s);
    ASSERT_TRUE(store.context().save());
    EXPECT_TRUE(waitUntil([&] { return sendTest->isEnabled(); })) << "the live profile is read again";
    profile->setEmail(u""_s);
    ASSERT_TRUE(store.context().save());
    EXPECT_TRUE(waitUntil([&] { return !sendTest->isEnabled(); }));
}

TEST_F(EmailSettingsTest, TheTestMessageGoesToTheEmailApiWithTheKeyAsTyped)
{
    addProfile();
    auto view = openView();
    // The leading space and the inner one must survive: the header checked below has two spaces
    // after Bearer, one the separator and one typed. Nothing is saved before sending, so the
    // request is built from the fields as they stand.
    type(view->findChild<QLineEdit*>(u"apiKeyField"_s), u" re key"_s);
    type(view->findChild<QLineEdit*>(u"senderField"_s), u"Shop <orders@example.com>"_s);
    auto* sendTest = view->findChild<QPushButton*>(u"sendTestButton"_s);
    auto* result = view->findChild<QLabel*>(u"testResult"_s);

    // 299 is the last status that counts as sent and 300 the first that does not, so the pair pins
    // the upper edge of the 2xx range.
    const QList<std::pair<int, QString>> cases = {
        {299, u"Sent!"_s}, {300, u"Failed — check API key"_s}, {401, u"Failed — check API key"_s}};
    for (const auto& [status, shown] : cases) {
        resend.answer(u"POST"_s, u"/emails"_s, {.status = status, .body = "{}"});
        sendTest->click();
        // The click only starts the request; the answer cannot be handled until waitUntil runs the
        // event loop, so the busy state is still there to check.
        EXPECT_TRUE(view->model().isSendingTest());
        EXPECT_FALSE(sendTest->isVisible()) << "the busy indicator stands in its place";
        ASSERT_TRUE(waitUntil([&] { return !view->model().isSendingTest(); }));
        EXPECT_EQ(result->text(), shown) << status;
    }

    const QList<FakeHttpPeer::Request> sent = resend.requests();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].headerValues("Authorization"), QList<QByteArray>{"Bearer  re key"});
    EXPECT_EQ(sent[0].contentType, u"application/json"_s);
    const QJsonObject body = QJsonDocument::fromJson(sent[0].body).object();
    // QJsonObject::keys() returns names sorted, so this list is alphabetical, not the order of
    // sending, and it also proves that the body has no further fields.
    EXPECT_EQ(body.keys(), (QStringList{u"from"_s, u"html"_s, u"subject"_s, u"to"_s}));
    EXPECT_EQ(body[u"from"_s].toString(), u"Shop <orders@example.com>"_s);
    EXPECT_EQ(body[u"to"_s].toArray(), QJsonArray{u"shop@example.com"_s});
    EXPECT_EQ(body[u"subject"_s].toString(), u"Quenbridge Test Email"_s);
    EXPECT_EQ(body[u"html"_s].toString(),
              u"<p>This is a test email from Quenbridge.</p><p>If you received this, your Resend integration is "
              "working correctly.</p>"_s);
}

TEST_F(EmailSettingsTest, FunctionControlsWriteAtOnceAndTheMethodNeedsTheApiSettings)
{
    addProfile();
    QBEmailTemplate* status = addTemplate(EmailFunction::StatusUpdate);
    QBEmailTemplate* created = addTemplate(EmailFunction::WorkOrderCreated);
    created->setDeliveryMethodRaw(u"resend"_s);
    ASSERT_TRUE(store.context().save());
    auto view = openView();

    EXPECT_EQ(row(*view, EmailFunction::WorkOrderEmail)->enabledSwitch(), nullptr) << "manual e-mail has no switch";
    EmailFunctionRow* statusRow = row(*view, EmailFunction::StatusUpdate);
    EmailFunctionRow* createdRow = row(*view, EmailFunction::WorkOrderCreated);
    EXPECT_FALSE(statusRow->methodPicker()->isEnabled());
    ASSERT_TRUE(createdRow->methodPicker()->isEnabled()) << "a template on the API can go back to the mail app";
    createdRow->methodPicker()->segment(0)->click();
    EXPECT_EQ(created->deliveryMethodRaw(), u"mailto"_s);
    EXPECT_FALSE(createdRow->methodPicker()->isEnabled());

    statusRow->enabledSwitch()->click();
    statusRow->formatPicker()->segment(1)->click();
    EXPECT_FALSE(status->isEnabled());
    EXPECT_EQ(status->contentFormatRaw(), u"plain"_s);
    // SQLite joins the values as text, so a switch turned off and the plain format read as 0plain.
    // No save button was pressed: each control writes by itself.
    EXPECT_EQ(StoreFiles::readStrings(store.path(),
                                      u"SELECT isEnabled || contentFormatRaw FROM QBEmailTemplate "
                                      "WHERE functionKey = 'statusUpdate'"_s,
                                      0),
              QStringList{u"0plain"_s});

    // A refused write shows the stored value again.
    StoreFiles::failWrites(store.path(), u"QBEmailTemplate"_s);
    statusRow->formatPicker()->segment(0)->click();
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(statusRow->formatPicker()->currentIndex(), 1);
    EXPECT_EQ(status->contentFormatRaw(), u"plain"_s);
    StoreFiles::allowWrites(store.path(), u"QBEmailTemplate"_s);

    type(view->findChild<QLineEdit*>(u"apiKeyField"_s), u"k"_s);
    type(view->findChild<QLineEdit*>(u"senderField"_s), u"s"_s);
    EXPECT_TRUE(statusRow->methodPicker()->isEnabled());

    // A function without a record shows the defaults and changes nothing.
    EmailFunctionRow* completion = row(*view, EmailFunction::CompletionNotification);
    EXPECT_TRUE(completion->enabledSwitch()->isChecked());
    EXPECT_EQ(completion->methodPicker()->currentIndex(), 0);
    EXPECT_EQ(completion->formatPicker()->currentIndex(), 0);
    EXPECT_FALSE(completion->editTemplateButton()->isEnabled());
    // Neither click has a record to write to, so the controls spring back to their defaults, and
    // the count stays at the two templates made above: no record is created on demand.
    completion->enabledSwitch()->click();
    completion->methodPicker()->segment(1)->click();
    EXPECT_TRUE(completion->enabledSwitch()->isChecked());
    EXPECT_EQ(completion->methodPicker()->currentIndex(), 0);
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT count(*) FROM QBEmailTemplate"_s, 0),
              QStringList{u"2"_s});
}

TEST_F(EmailSettingsTest, SignedInAnyTemplateMayChooseTheEmailApiWhoseMessagesTheRelaySends)
{
    addProfile();
    addTemplate(EmailFunction::StatusUpdate);
    signIn.storeSession(u"access-1"_s, u"refresh-1"_s, QDateTime::currentSecsSinceEpoch() + 3600, u"a@shop.test"_s);
    // The fixture's constructor ran start() before this session was stored, so it has to run again
    // to pick it up.
    signIn.start();
    auto view = openView();
    EmailFunctionRow* statusRow = row(*view, EmailFunction::StatusUpdate);
    ASSERT_TRUE(statusRow->methodPicker()->isEnabled()) << "no key and no sender needed";
    statusRow->methodPicker()->segment(1)->click();
    EXPECT_EQ(view->model().templateFor(EmailFunction::StatusUpdate)->deliveryMethodRaw(), u"resend"_s);
    statusRow->methodPicker()->segment(0)->click();

    signIn.supabase.answer(u"POST"_s, u"/auth/v1/logout"_s, {204, {}});
    // The logout answer has to be set before signOut(), which calls that address. waitFor runs the
    // event loop until the coroutine ends, so the picker can be checked right after.
    QCoro::waitFor(signIn.session->signOut());
    EXPECT_FALSE(statusRow->methodPicker()->isEnabled()) << "signed out, the key and sender are needed again";
}

TEST_F(EmailSettingsTest, EditTemplateShowsTheEditorInPlaceAndGoesBack)
{
    QBEmailTemplate* status = addTemplate(EmailFunction::StatusUpdate);
    auto view = openView();
    row(*view, EmailFunction::StatusUpdate)->editTemplateButton()->click();
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_TRUE(view->editor()->isVisible());
    EXPECT_EQ(&view->editor()->model().record(), status);
    EXPECT_EQ(view->editor()->findChild<QLineEdit*>(u"subjectField"_s)->text(), status->subjectTemplate());

    view->editor()->findChild<QLineEdit*>(u"subjectField"_s)->setText(u"unsaved"_s);
    // Going back drops the editor with its unsaved subject, and editor() is null at once; the next
    // opening takes its text from the record again.
    view->findChild<QToolButton*>(u"backToEmailSettings"_s)->click();
    EXPECT_EQ(view->editor(), nullptr);
    EXPECT_TRUE(view->findChild<QLineEdit*>(u"apiKeyField"_s)->isVisible());
    row(*view, EmailFunction::StatusUpdate)->editTemplateButton()->click();
    EXPECT_EQ(view->editor()->findChild<QLineEdit*>(u"subjectField"_s)->text(), status->subjectTemplate());
}
