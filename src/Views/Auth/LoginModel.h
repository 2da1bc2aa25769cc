#pragma once

#include <QObject>
#include <QString>

class NetworkFailure;
class SupabaseAuthService;

// The three forms of the sign-in card.
enum class AuthMode { SignIn, Register, ForgotPassword };

// What the sign-in card holds and does: the typed texts, the mode, the one
// request under way and its outcome in a banner. The texts go to the sign-in
// session exactly as typed. Signing in is seen by the host through the
// session; this model never leaves its card.
class LoginModel : public QObject {
    Q_OBJECT

public:
    static constexpr int kMinimumPasswordLength = 8;

    explicit LoginModel(SupabaseAuthService& auth, QObject* parent = nullptr);

    AuthMode mode() const { return m_mode; }
    const QString& email() const { return m_email; }
    const QString& password() const { return m_password; }
    const QString& displayName() const { return m_displayName; }
    bool isLoading() const { return m_isLoading; }
    // Empty while there is nothing to say.
    const QString& errorMessage() const { return m_errorMessage; }
    const QString& successMessage() const { return m_successMessage; }

    void setEmail(const QString& email);
    void setPassword(const QString& password);
    void setDisplayName(const QString& displayName);

    // Clears both banners; the typed texts stay.
    void switchMode(AuthMode mode);

    bool canSignIn() const;
    bool canRegister() const;
    // Not again once the link is on its way, until the mode changes.
    bool canSendResetLink() const;

    void handleSignIn();
    void handleRegister();
    void handleForgotPassword();

    // The banner's text for a failed request.
    static QString parseError(const NetworkFailure& failure);

Q_SIGNALS:
    void changed();

private:
    friend struct LoginRequests;

    void startRequest();
    void finishRequest(const NetworkFailure* failure, const QString& successMessage);

    SupabaseAuthService& m_auth;
    AuthMode m_mode = AuthMode::SignIn;
    QString m_email;
    QString m_password;
    QString m_displayName;
    bool m_isLoading = false;
    QString m_errorMessage;
    QString m_successMessage;
};
