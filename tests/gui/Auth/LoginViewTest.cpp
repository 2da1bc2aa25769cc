#include "SignInFixture.h"
#include "WaitUntil.h"

#include "Views/Auth/LoginView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

const QString kPasswordGrantPath = u"/auth/v1/token?grant_type=password"_s;

class LoginViewTest : public ::testing::Test {
protected:
    LoginViewTest() { fixture.start(); }

    std::unique_ptr<LoginView> show()
    {
        auto view = std::make_unique<LoginView>(true, *fixture.session);
        view->resize(500, 500);
        view->show();
        return view;
    }
    static QWidget* form(LoginView& view) { return view.forms()->currentWidget(); }
    static QLineEdit* field(LoginView& view, const char* name)
    {
        return form(view)->findChild<QLineEdit*>(QLatin1String(name));
    }
    static QPushButton* button(LoginView& view, const char* name)
    {
        return form(view)->findChild<QPushButton*>(QLatin1String(name));
    }
    static QString bannerText(QWidget* banner)
    {
        return banner && banner->isVisible() ? banner->findChild<QLabel*>(u"bannerText"_s)->text() : QString();
    }
    static bool noBanner(LoginView& view)
    {
        return !view.errorBanner()->isVisible() && (!view.successBanner() || !view.successBanner()->isVisible());
    }
    void createAccountAs(LoginView& view, const QString& email, const QString& password)
    {
        button(view, "createAccountLink")->click();
        QTest::keyClicks(field(view, "displayNameField"), u"Ann"_s);
        QTest::keyClicks(field(view, "emailField"), email);
        QTest::keyClicks(field(view, "passwordField"), password);
        button(view, "primaryButton")->click();
    }
    void signInAs(LoginView& view, const QString& email, const QString& password)
    {
        QTest::keyClicks(field(view, "emailField"), email);
        QTest::keyClicks(field(view, "passwordField"), password);
        button(view, "primaryButton")->click();
    }

    SignInFixture fixture;
};

}

TEST_F(LoginViewTest, ANewCardIsEmptyAndCarriesTheTypedAddressIntoCreateAccount)
{
    auto view = show();
    EXPECT_EQ(form(*view)->objectName(), u"signInForm"_s);
    EXPECT_TRUE(field(*view, "emailField")->text().isEmpty());
    EXPECT_TRUE(field(*view, "passwordField")->text().isEmpty());
    EXPECT_EQ(field(*view, "passwordField")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(noBanner(*view));
    EXPECT_EQ(button(*view, "primaryButton")->text(), u"Sign In"_s);
    EXPECT_EQ(view->title()->text(), u"Sign In"_s);
    EXPECT_FALSE(button(*view, "primaryButton")->isEnabled());
    EXPECT_FALSE(button(*view, "primaryButton")->isDefault() || button(*view, "primaryButton")->autoDefault());
    EXPECT_LE(view->findChild<QWidget*>(u"loginCard"_s)->width(), LoginView::kCardMaximumWidth);

    QTest::keyClicks(field(*view, "emailField"), u"ann@shop.test"_s);
    button(*view, "createAccountLink")->click();
    EXPECT_EQ(form(*view)->objectName(), u"registerForm"_s);
    EXPECT_EQ(field(*view, "emailField")->text(), u"ann@shop.test"_s);
    EXPECT_TRUE(noBanner(*view));
    EXPECT_EQ(button(*view, "primaryButton")->text(), u"Create Account"_s);
    EXPECT_EQ(view->title()->text(), u"Create Account"_s) << "the card is titled for registration";
    EXPECT_FALSE(button(*view, "primaryButton")->isEnabled()) << "no name, no password yet";
}

TEST_F(LoginViewTest, ReturnInAFieldSendsNothing)
{
    auto view = show();
    QTest::keyClicks(field(*view, "emailField"), u"ann@shop.test"_s);
    QTest::keyClicks(field(*view, "passwordField"), u"password1"_s);
    ASSERT_TRUE(button(*view, "primaryButton")->isEnabled());
    QTest::keyClick(field(*view, "passwordField"), Qt::Key_Return);
    QTest::keyClick(field(*view, "emailField"), Qt::Key_Enter);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->model().isLoading());
    EXPECT_TRUE(fixture.supabase.requests().isEmpty());
}

TEST_F(LoginViewTest, CreateAccountCountsThePasswordInCharactersAsTheUserSeesThem)
{
    auto view = show();
    createAccountAs(*view, u"ann@shop.test"_s, u"1234567"_s);
    EXPECT_EQ(bannerText(view->errorBanner()), u"Password must be at least 8 characters."_s);
    EXPECT_FALSE(view->model().isLoading());
    EXPECT_TRUE(fixture.backend.requests().isEmpty());
    EXPECT_TRUE(fixture.supabase.requests().isEmpty());

    // Eight emoji are sixteen UTF-16 code units and eight characters; one
    // more than seven of them in code units would pass a naive count.
    const QString eightEmoji = u"😀"_s.repeated(8);
    view->model().setPassword(u"😀"_s.repeated(7) + u"\u0301"_s);
    button(*view, "primaryButton")->click();
    EXPECT_TRUE(fixture.backend.requests().isEmpty()) << "a combining mark adds no character";

    view->model().setPassword(eightEmoji);
    EXPECT_EQ(field(*view, "passwordField")->text(), eightEmoji);
    button(*view, "primaryButton")->click();
    EXPECT_TRUE(bannerText(view->errorBanner()).isEmpty()) << "a new request clears the error";
    ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading(); }));
    const QList<FakeHttpPeer::Request> sent = fixture.backend.requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].path, u"/api/v1/auth/register"_s);
    EXPECT_TRUE(QString::fromUtf8(sent[0].body).contains(eightEmoji));
}

TEST_F(LoginViewTest, AFailedSignInShowsOneReadableLineAndKeepsTheTypedTexts)
{
    struct Case {
        int status;
        QByteArray body;
        QString expected;
    };
    const QList<Case> cases{
        {401, R"({"error":"invalid_grant"})", u"Invalid email or password."_s},
        // How the hosted sign-in refuses a wrong password, now and before it named its errors.
        {400, R"({"code":400,"error_code":"invalid_credentials","msg":"Invalid login credentials"})",
         u"Invalid email or password."_s},
        {400, R"({"error":"invalid_grant","error_description":"Invalid login credentials"})",
         u"Invalid email or password."_s},
        // A JSON body is read for its message, never shown raw.
        {400, R"({"code":400,"error_code":"email_not_confirmed","msg":"Email not confirmed"})",
         u"Email not confirmed"_s},
        {500, R"({"message":"Database unavailable"})", u"Database unavailable"_s},
        {422, R"({"code":422,"error_code":"validation_failed"})", u"Invalid credentials."_s},
        {503, R"(["busy"])", u"Server error (503)."_s},
        // Bytes that are no UTF-8 make a failure without a body.
        {400, "\xff\xfe", u"Invalid credentials."_s},
        {422, "\xff\xfe", u"Invalid credentials."_s},
        // An empty body is no body: an empty banner would hide the failure.
        {400, "", u"Invalid credentials."_s},
        {422, "", u"Invalid credentials."_s},
        {500, "\xff\xfe", u"Server error (500)."_s},
        {503, "", u"Server error (503)."_s},
        // As it came: markup shows as its characters.
        {400, "<b>x</b>", u"<b>x</b>"_s},
        {500, "Upstream down", u"Upstream down"_s},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.status);
        fixture.supabase.answer(u"POST"_s, kPasswordGrantPath, {row.status, row.body, {}, 0, false, "text/html"});
        auto view = show();
        signInAs(*view, u"ann@shop.test"_s, u"password1"_s);
        ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading(); }));
        EXPECT_EQ(bannerText(view->errorBanner()), row.expected);
        EXPECT_EQ(view->errorBanner()->findChild<QLabel*>(u"bannerText"_s)->textFormat(), Qt::PlainText);
        EXPECT_EQ(field(*view, "emailField")->text(), u"ann@shop.test"_s);
        EXPECT_EQ(field(*view, "passwordField")->text(), u"password1"_s);
        EXPECT_TRUE(button(*view, "primaryButton")->isEnabled());
        EXPECT_EQ(button(*view, "primaryButton")->text(), u"Sign In"_s);
        EXPECT_FALSE(fixture.session->isAuthenticated());
    }
}

TEST_F(LoginViewTest, ASignInThatNeverReachesTheServiceSaysWhy)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString downUrl = u"http://127.0.0.1:%1"_s.arg(closed.serverPort());
    closed.close();
    fixture.start(downUrl);
    auto down = show();
    signInAs(*down, u"ann@shop.test"_s, u"password1"_s);
    ASSERT_TRUE(waitUntil([&] { return !down->model().isLoading(); }));
    EXPECT_TRUE(bannerText(down->errorBanner()).contains(u"refused"_s, Qt::CaseInsensitive))
        << bannerText(down->errorBanner()).toStdString();

    fixture.start(u""_s);
    auto unconfigured = show();
    signInAs(*unconfigured, u"ann@shop.test"_s, u"password1"_s);
    ASSERT_TRUE(waitUntil([&] { return !unconfigured->model().isLoading(); }));
    EXPECT_EQ(bannerText(unconfigured->errorBanner()), u"Sign-in is not configured in this build."_s);
}

TEST_F(LoginViewTest, CreatingAnAccountWithAPlainBackendElsewhereSendsNothingAndSaysWhy)
{
    // Another loopback address stands for a plain-HTTP backend on another machine.
    QTcpServer plainBackend;
    ASSERT_TRUE(plainBackend.listen(QHostAddress(u"127.0.0.2"_s)));
    const QString address = u"http://127.0.0.2:%1"_s.arg(plainBackend.serverPort());
    APISyncService::serverURLSetting().setValue(address);
    auto view = show();
    createAccountAs(*view, u"ann@shop.test"_s, u"password1"_s);
    ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading(); }));

    EXPECT_EQ(bannerText(view->errorBanner()),
              u"Not sent: %1 is not a secure (https://) address, and the request carries a password, token or key."_s
                  .arg(address));
    EXPECT_FALSE(plainBackend.waitForNewConnection(100));
    EXPECT_TRUE(fixture.supabase.requests().isEmpty());
}

TEST_F(LoginViewTest, WhileARequestRunsTheButtonIsBusyAndItsOutcomeLandsInTheFormThenShown)
{
    fixture.supabase.answer(u"POST"_s, u"/auth/v1/recover"_s, {200, "{}", {}, 0, false, "application/json", {}, true});
    auto view = show();
    button(*view, "forgotPasswordLink")->click();
    QTest::keyClicks(field(*view, "emailField"), u"ann@shop.test"_s);
    QPushButton* send = button(*view, "primaryButton");
    EXPECT_EQ(send->text(), u"Send Reset Link"_s);
    send->click();
    EXPECT_EQ(send->text(), u"Sending..."_s);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_TRUE(send->findChild<QProgressBar*>()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return fixture.supabase.heldCount() == 1; }));

    button(*view, "backToSignInLink")->click();
    EXPECT_EQ(button(*view, "primaryButton")->text(), u"Signing in..."_s) << "loading is shared by the forms";
    fixture.supabase.release();
    ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading(); }));
    EXPECT_EQ(form(*view)->objectName(), u"signInForm"_s);
    EXPECT_EQ(bannerText(view->successBanner()), u"Password reset email sent. Check your inbox."_s);
    EXPECT_FALSE(button(*view, "primaryButton")->findChild<QProgressBar*>()->isVisible());
}

TEST_F(LoginViewTest, AResetLinkIsSentOnceUntilTheFormIsOpenedAgain)
{
    fixture.supabase.answer(u"POST"_s, u"/auth/v1/recover"_s, {200, "{}"});
    auto view = show();
    button(*view, "forgotPasswordLink")->click();
    QTest::keyClicks(field(*view, "emailField"), u"ann@shop.test"_s);
    button(*view, "primaryButton")->click();
    ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading(); }));
    EXPECT_EQ(form(*view)->objectName(), u"forgotPasswordForm"_s);
    EXPECT_EQ(bannerText(view->successBanner()), u"Password reset email sent. Check your inbox."_s);
    EXPECT_FALSE(button(*view, "primaryButton")->isEnabled());
    EXPECT_EQ(fixture.supabase.requestLines(), QStringList{u"POST /auth/v1/recover"_s});

    button(*view, "backToSignInLink")->click();
    EXPECT_TRUE(noBanner(*view));
    button(*view, "forgotPasswordLink")->click();
    EXPECT_TRUE(noBanner(*view));
    EXPECT_TRUE(button(*view, "primaryButton")->isEnabled());
    EXPECT_EQ(field(*view, "emailField")->text(), u"ann@shop.test"_s);
}
