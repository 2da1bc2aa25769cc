#pragma once

#include <QObject>

class SupabaseAuthService;

// What the screens ask of the sign-in session: whether someone is signed in,
// and a signal when that changes.
class AuthService : public QObject {
    Q_OBJECT

public:
    static AuthService& shared();

    // Forwards the given session; the application's is SupabaseAuthService::shared().
    explicit AuthService(SupabaseAuthService& session, QObject* parent = nullptr);

    bool isAuthenticated() const;

Q_SIGNALS:
    void isAuthenticatedChanged(bool authenticated);

private:
    SupabaseAuthService& m_session;
    bool m_lastAuthenticated = false;
};
