#include "Views/Auth/LoginModel.h"

#include "Platform/Graphemes.h"
#include "Services/Account/SupabaseAuthService.h"

#include <QCoreApplication>
#include <QPointer>

// A request runs on after the card is gone; its outcome then lands nowhere.
struct LoginRequests {
    static QCoro::Task<> run(QPointer<LoginModel> model, QCoro::Task<SupabaseAuthService::Outcome> request,
                             QString successMessage)
    {
        const SupabaseAuthService::Outcome outcome = co_await std::move(request);
        if (!model)
            co_return;
        model->finishRequest(outcome ? nullptr : &outcome.failure(), successMessage);
    }
};

LoginModel::LoginModel(SupabaseAuthService& auth, QObject* parent) : QObject(parent), m_auth(auth) {}

void LoginModel::setEmail(const QString& email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT changed();
}

void LoginModel::setPassword(const QString& password)
{
    if (password == m_password)
        return;
    m_password = password;
    Q_EMIT changed();
}

void LoginModel::setDisplayName(const QString& displayName)
{
    if (displayName == m_displayName)
        return;
    m_displayName = displayName;
    Q_EMIT changed();
}

void LoginModel::switchMode(AuthMode mode)
{
    m_mode = mode;
    m_errorMessage.clear();
    m_successMessage.clear();
    Q_EMIT changed();
}

bool LoginModel::canSignIn() const
{
    return !m_isLoading && !m_email.isEmpty() && !m_password.isEmpty();
}

bool LoginModel::canRegister() const
{
    return !m_isLoading && !m_email.isEmpty() && !m_password.isEmpty() && !m_displayName.isEmpty();
}

bool LoginModel::canSendResetLink() const
{
    return !m_isLoading && !m_email.isEmpty() && m_successMessage.isEmpty();
}

void LoginModel::handleSignIn()
{
    if (m_email.isEmpty() || m_password.isEmpty())
        return;
    startRequest();
    LoginRequests::run(this, m_auth.signIn(m_email, m_password), QString());
}

void LoginModel::handleRegister()
{
    if (m_email.isEmpty() || m_password.isEmpty() || m_displayName.isEmpty())
        return;
    // Counted as the user sees characters: eight emoji are eight.
    if (Graphemes::count(m_password) < kMinimumPasswordLength) {
        m_errorMessage = tr("Password must be at least 8 characters.");
        Q_EMIT changed();
        return;
    }
    startRequest();
    LoginRequests::run(this, m_auth.signUp(m_email, m_password, m_displayName), QString());
}

void LoginModel::handleForgotPassword()
{
    if (m_email.isEmpty())
        return;
    startRequest();
    LoginRequests::run(this, m_auth.resetPassword(m_email), tr("Password reset email sent. Check your inbox."));
}

void LoginModel::startRequest()
{
    m_isLoading = true;
    m_errorMessage.clear();
    Q_EMIT changed();
}

void LoginModel::finishRequest(const NetworkFailure* failure, const QString& successMessage)
{
    if (failure)
        m_errorMessage = parseError(*failure);
    else if (!successMessage.isEmpty())
        m_successMessage = successMessage;
    m_isLoading = false;
    Q_EMIT changed();
}

QString LoginModel::parseError(const NetworkFailure& failure)
{
    const NetworkError* error = failure.networkError();
    if (!error)
        return failure.description();
    if (error->kind() == NetworkError::Kind::Unauthorized)
        return tr("Invalid email or password.");
    if (error->kind() != NetworkError::Kind::HttpError)
        return failure.description();
    // The hosted sign-in refuses a wrong password with 400 and one of these
    // codes (the second since it named its errors).
    const std::optional<QString> code = error->bodyCode();
    if (error->statusCode() == 400 && (code == u"invalid_grant" || code == u"invalid_credentials"))
        return tr("Invalid email or password.");
    // An empty body says no more than a missing one, and an empty banner
    // would hide that the request failed.
    if (const std::optional<QString> message = error->bodyMessage(); message && !message->isEmpty())
        return *message;
    if (error->statusCode() == 400 || error->statusCode() == 422)
        return tr("Invalid credentials.");
    return tr("Server error (%1).").arg(error->statusCode());
}
