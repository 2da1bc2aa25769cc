#include "Services/Account/AuthService.h"

#include "Services/Account/SupabaseAuthService.h"

AuthService& AuthService::shared()
{
    static AuthService service(SupabaseAuthService::shared());
    return service;
}

AuthService::AuthService(SupabaseAuthService& session, QObject* parent)
    : QObject(parent), m_session(session), m_lastAuthenticated(session.isAuthenticated())
{
    connect(&m_session, &SupabaseAuthService::authenticationChanged, this, [this] {
        const bool authenticated = isAuthenticated();
        if (authenticated == m_lastAuthenticated)
            return;
        m_lastAuthenticated = authenticated;
        Q_EMIT isAuthenticatedChanged(authenticated);
    });
}

bool AuthService::isAuthenticated() const
{
    return m_session.isAuthenticated();
}
